// A button with a hero's portrait, name, level and stars, or an empty frame; and the kind that is a slot of a squad.
#pragma once

#include "game/heroes/SquadProfileData.h"
#include "game/heroes/list/IHeroButton.h"
#include "game/ui/buttons/UIPressAndHold.h"

namespace engine
{
class Label;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class ActorPortraitUI;
class UIColorWidget;
class UIStarRating;

class UIHeroSelectButton : public UIPressAndHold, public IHeroButton
{
public:
    static void Describe(Type<UIHeroSelectButton>& type);

    /// Empty while the button is.
    std::string ActorTag() const override { return actorTag; }
    /// A hero that the player does not own leaves it empty.
    void AssignHero(const ActorData& hero) override;
    Vector2 GetSizeForContext(const std::any&) const override { return cellSize; }
    void SetSelected(bool selected) { selectedFrame->SetActive(selected); }
    void PlayUpgradeHighlight();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnNonHoldClick() override;
    virtual void InitializeAttributes();
    virtual void InitializeEmptyButton();
    void ShowElement(const std::string& element) const;

private:
    void ShowContext() override { AssignHero(*context.sortableHero.actorData); }
    void SetFilled(bool filled) const;
    void UpdateUI();

    Vector2 cellSize{200, 310};
    std::string actorTag;
    Handle<ActorPortraitUI> portrait;
    Handle<Label> nameLabel, levelLabel;
    Handle<SceneObject> emptySprite, selectedFrame, shadow, upgradeHighlight;
    std::vector<Handle<UIColorWidget>> ColorWidgets;
    Handle<SpriteWidget> RoleIcon;
    float upgradeHighlightLifetime = 6;
    Handle<UIStarRating> starRating;
};

/// In the squad editor a tap takes its hero out; anywhere else it opens the hero's details. A free slot takes no taps.
class UISquadHeroButton : public UIHeroSelectButton
{
public:
    static void Describe(Type<UISquadHeroButton>& type);

    void AssignHero(const ActorData& hero) override;
    void ClearHero();
    void SetSlot(ESquadIndex team, int slotIndex);
    void ShowAddHeroButton() { addHeroButton->SetActive(true); }

private:
    void OnNonHoldClick() override;
    void InitializeAttributes() override;

    ESquadIndex teamID = ESquadIndex::Tutorial;
    int slot = -1;
    Handle<SceneObject> addHeroButton;
};

} // namespace glimmets
