#pragma once

#include "engine/animation/Animation.h"
#include "game/Prelude.h"

namespace glimmets
{

class ObjectShakeData;

// Plays named shakes on its object, mixed over whatever the object is already playing.
class ObjectShaker : public Component
{
public:
    static void Describe(Type<ObjectShaker>& type);

    void Awake() override { anim = GetObject().GetOrAddComponent<Animation>(); }

    // An unknown name plays nothing. A shake whose clip is not loaded, or is no clip, throws and adds nothing.
    void StartShake(const std::string& name) { PlayShake(name); }
    void StartShake(const ObjectShakeData& data) { PlayShake(data); }
    // Back to the resting motion.
    void EndShake();
    bool IsShaking() const;

    float blendWeight = 1;
    float blendTime = 0;

private:
    void PlayShake(const std::string& name);
    void PlayShake(const ObjectShakeData& data);

    Handle<Animation> anim;
};

// Shakes the battle's camera once each time the effect that carries it is switched on.
class ShakerVFXAgent : public Component
{
public:
    static void Describe(Type<ShakerVFXAgent>& type);

    void Awake() override;
    void OnEnable() override { canShake = true; }
    void Update() override;

    std::string shakeName;

private:
    Handle<ObjectShaker> cameraShaker;
    bool canShake = false;
};

} // namespace glimmets
