// One skill: what it does, what its next level adds, and the button that buys that level.
#pragma once

#include "game/heroes/skills/HeroSkillData.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class TextureWidget;
} // namespace engine

namespace glimmets
{

class Actor;
struct BasicResponsePayload;
class GlimmetLevelProfileData;
class UIButton;
class UIColorWidgetCollection;
class UIEffectSpawner;

class HeroSkillLevelDetail : public Component
{
public:
    static void Describe(Type<HeroSkillLevelDetail>& type);

    void Show(const Actor& actor, const HeroSkillData& skill, int level) const;

private:
    Handle<Label> levelLabel, description;
};

/// Shows which evolution unlocks the skill.
class HeroSkillLockedDetail : public Component
{
public:
    static void Describe(Type<HeroSkillLockedDetail>& type);

    void Show(int evoRequirement) const;

private:
    Handle<Label> requirement;
};

class HeroSkillDetailPanel : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        explicit Context(HeroSkillData skill) : Skill(std::move(skill)) {}

        Handle<Actor> DataOnlyActor;
        Callback OnUpgrade;
        std::shared_ptr<GlimmetLevelProfileData> LevelProfileData;
        HeroSkillData Skill;
    };

    static void Describe(Type<HeroSkillDetailPanel>& type);

    Routine OnPrepare(MenuContext menuContext, Callback doAbort) override;
    void Show(const MenuContext& menuContext) override;
    MenuContext Hide() override;

    bool CanUpgrade() const;
    void OnUpgrade();
    /// A tap on the upgrade button while it is off: says what the upgrade waits for.
    void OnUpgradeRefused();

private:
    void Load();
    void DisplayCost() const;
    void OnAbilityUpgradeComplete(const BasicResponsePayload& payload);
    void OnUpgradeSuccess();
    void PrepareAndSendReportingEvents() const;

    Handle<Label> nameLabel, levelDisplay, cost;
    Handle<TextureWidget> icon;
    Handle<SceneObject> costGroup, maxedOutLevel;
    Handle<UIButton> upgradeButton;
    Handle<UIColorWidgetCollection> colorizer;
    Handle<UIEffectSpawner> levelUpEffectSpawner;
    Handle<HeroSkillLockedDetail> locked;
    Handle<HeroSkillLevelDetail> currentLevel, nextLevel;
    int upgradeCost = 0;
    std::shared_ptr<Context> context;
};

} // namespace glimmets
