// The common parent of the interface pieces that follow actors through a battle.
#pragma once

#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class ArenaEntityManager : public SpawningSingletonBehavior<ArenaEntityManager>
{
public:
    // The next battle gets a new one.
    static void Destroy();

private:
    void AwakeDerived() override;
};

} // namespace glimmets
