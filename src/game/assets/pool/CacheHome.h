// A lasting object under which a pool parks its idle instances.
#pragma once

#include "game/foundation/helpers/ObjectUtils.h"

namespace glimmets
{

using TransformExtensions::ParentMode;

class CacheHome : public Component
{
public:
    static Handle<CacheHome> Create(std::string name);
    void Adopt(const SceneObject& object, ParentMode parentMode) const;
};

} // namespace glimmets
