#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/Prelude.h"
#include "game/data/XmlDatabaseItems.h"

namespace glimmets
{

// One clip that a shake's name can stand for.
class ObjectShakeData
{
public:
    static constexpr auto pathFormat = "Animations/Shakes/{0}.anim";

    ObjectShakeData(std::string name, std::string animationClipName)
        : name(std::move(name)), animationClipName(std::move(animationClipName))
    {
    }

    const std::string& Name() const { return name; }
    const std::string& AnimationClipName() const { return animationClipName; }
    std::string GetPath() const { return fmt::format(pathFormat, animationClipName); }
    // Null while its asset is not loaded. Throws InvalidCastError when the asset is something else.
    Handle<AnimationClip> Clip() const;
    std::string ToString() const;

private:
    std::string name;
    std::string animationClipName;
    mutable Handle<AnimationClip> clip;
};

// The clips of each shake, by the shake's name.
class ObjectShakeDatabaseItem : public FixedXmlDatabaseItem
{
public:
    static constexpr auto idleAnim = "idle";

    // Both are null for an unknown name.
    const ObjectShakeData* TryGetRandomShakeData(const std::string& name) const;
    const std::vector<ObjectShakeData>* GetAllShakeData(const std::string& name) const { return shakes.Find(name); }
    std::vector<ObjectShakeData> GetAllShakeData() const;
    void Add(ObjectShakeData data);

protected:
    void LoadFromXML(const XmlNode& node) override;

private:
    OrderedMap<std::string, std::vector<ObjectShakeData>> shakes;
};

} // namespace glimmets
