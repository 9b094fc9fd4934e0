// The skills tab: a hero's skills, each with its level or the evolution that unlocks it.
/// The skill's level against the hero's, which is its limit.
#pragma once

#include "game/heroes/detail/HeroDetailTabPanelBase.h"
#include "game/heroes/skills/HeroSkillData.h"
#include "game/heroes/skills/HeroSkillsPanelUtil.h"

namespace engine
{
class Label;
class ProgressBar;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class ActorData;
class GlimmetLevelProfileData;

class HeroSkillUpgradeMeter : public Component
{
public:
    static void Describe(Type<HeroSkillUpgradeMeter>& type);

    // The hero's display level is the divisor for the bar, so it must not be 0.
    void Load(const GlimmetLevelProfileData& hero, const HeroSkillData& skill) const;

private:
    Handle<ProgressBar> slider;
    Handle<Label> quantity;
};

// One place in the tab, loaded again at each redraw with whichever skill now belongs there, or
// with none.
class HeroSkillListItem : public Component
{
public:
    using OnShowDetail = Delegate<void(const HeroSkillData&)>;

    static void Describe(Type<HeroSkillListItem>& type);

    void Load(OnShowDetail callback, const GlimmetLevelProfileData& hero, std::optional<HeroSkillData> skill);
    // Goes by the state found at the last Load. Before the first one it is false, because the
    // state starts as LockedByError.
    bool HasAvailableAction() const { return state == HeroSkillsPanelUtil::EState::HasUpgradeAvailable; }
    // Throws when the item has no skill. Load switches an item in the LockedByError state off,
    // which keeps it from being pressed.
    void OnPressed() { onShowDetail(skillData.value()); }

private:
    void SetLocked(bool locked) const;
    void OnDestroy() override;

    Handle<SceneObject> lockObjects, unlockObjects, notificationObjects;
    Handle<HeroSkillUpgradeMeter> meter;
    Handle<Label> lockEvoCount, skillDescription;
    Handle<TextureWidget> skillIcon;
    // A copy, empty when the hero has fewer abilities than the tab has places.
    std::optional<HeroSkillData> skillData;
    HeroSkillsPanelUtil::EState state = HeroSkillsPanelUtil::EState::LockedByError;
    OnShowDetail onShowDetail;
};

class HeroSkillsPanel : public HeroDetailTabPanelBase
{
public:
    static void Describe(Type<HeroSkillsPanel>& type);

    std::string TabName() const override;
    void Load(const ActorData& hero) override;
    // Needs a hero from Load first.
    void Redraw();
    void ShowDetail(const HeroSkillData& skill);

private:
    // Their number is the limit on how many skills the tab can show.
    std::vector<Handle<HeroSkillListItem>> skills;
};

} // namespace glimmets
