// The stream of particles behind a launched hero, in the colour of its element, until its turn ends.
#pragma once

#include "engine/particles/TrailRenderer.h"
#include "game/actors/core/BehaviourBase.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

class ActorTrail : public Component
{
public:
    static void Describe(Type<ActorTrail>& type);

    void AttachTo(const Actor& actor);
    void Detach() { isAttached = false; }

private:
    void FixedUpdate() override;

    Handle<ParticleSystem> particleSys;
    Handle<UIColorWidgetCollection> colorWidgets;
    bool isAttached = false;
};

class MovingTrailBehaviour : public BehaviourBase
{
public:
    static constexpr const char* trailPrefabPath = "FX/Prefabs/p_fx_ActorTrail.prefab";

    std::vector<std::string> GetByproductAssets() const override { return {trailPrefabPath}; }

private:
    EBehaviourAttributes AssignAttributes() const override { return EBehaviourAttributes::basic; }
    void SubscribeToExecuteEvents() override;
    void OnExecute(const ActorEvent& event) override;
    void OnShutdown() override { CleanUpTrail(); }
    void ResetPrefabTransform();
    void CleanUpTrail();

    Handle<PrefabCacheInstance> prefabInstance;
};

/// Keeps a trail that is used again from drawing a line from where it last was.
class TrailRendererJanitor : public Component
{
public:
    static void Describe(Type<TrailRendererJanitor>& type);

    void Clear() { trailRenderer->Clear(); }

private:
    void OnEnable() override { Clear(); }

    Handle<TrailRenderer> trailRenderer;
};

} // namespace glimmets
