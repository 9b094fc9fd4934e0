// An actor's clips, and the state machine that plays them.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/fx/animation/AnimGroup.h"
#include "game/fx/animation/AnimationStateMachine.h"

namespace glimmets
{

class AnimationAttributeSet : public AttributeSet<AnimationDataComponent>
{
public:
    // A group here replaces the default set's whole group of that tag. Null when there is none.
    const AnimInfos* TryGetAnimOverrides(AnimTag tag) const { return overrides.TryGetAnimsForTag(tag); }
    const AnimDefaultSet* TryGetDefaultSet() const;
    void CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext& context) const override;

    std::string defaultSet;
    std::string animationStateMachineName;

private:
    void Map(const XmlFields& xml) override;

    AnimGroupTable overrides;
};

class AnimationDataComponent : public XmlDataComponent<AnimationAttributeSet>
{
public:
    AnimationStateMachine& StateMachine() const { return *stateMachine; }

    // Empty for a tag without clips.
    std::span<const AnimInfo> GetAnimInfosByTag(AnimTag tag) const;
    // Throws for a tag without clips.
    const AnimInfo& GetRandomAnimInfoByTag(AnimTag tag) const;
    bool CanPlayAnimClip(AnimTag tag) const { return FindGroup(tag) != nullptr; }

private:
    void OnLoad() override;
    void OnPostInitialize() override;
    void OnShutdown() override { stateMachine->Shutdown(); }
    const AnimInfos* FindGroup(AnimTag tag) const;

    Handle<AnimationStateMachine> stateMachine;
    const AnimDefaultSet* animDefaultSet = nullptr;
};

} // namespace glimmets
