/*
 * Shows a hero, or an empty frame, and reacts to a tap. AssignHero picks between the two looks by
 * whether the player owns the hero, and the virtual InitializeAttributes lets the squad slot add
 * its own step. An empty actorTag is the shared sign of an empty button: UpdateUI skips it, and
 * the squad's slots are judged by it. The squad slot sends its taps to the open squad editor, or
 * to the hero's details when no editor is active.
 */
#include "game/heroes/squads/UIHeroSelectButton.h"

#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/units/GlimmetDataComponent.h"
#include "game/data/actors/ActorData.h"
#include "game/foundation/EventManager.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/detail/HeroDetailMenu.h"
#include "game/heroes/squads/HeroSquadPanel.h"
#include "game/heroes/widgets/UIStarRating.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ActorPortrait.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(UIHeroSelectButton, UIPressAndHold);
REGISTER_TYPE(UISquadHeroButton, UIHeroSelectButton);

void UIHeroSelectButton::Describe(Type<UIHeroSelectButton>& type)
{
    type.Field("cellSize", &UIHeroSelectButton::cellSize);
    type.Field("portrait", &UIHeroSelectButton::portrait);
    type.Field("nameLabel", &UIHeroSelectButton::nameLabel);
    type.Field("levelLabel", &UIHeroSelectButton::levelLabel);
    type.Field("emptySprite", &UIHeroSelectButton::emptySprite);
    type.Field("selectedFrame", &UIHeroSelectButton::selectedFrame);
    type.Field("shadow", &UIHeroSelectButton::shadow);
    type.Field("ColorWidgets", &UIHeroSelectButton::ColorWidgets);
    type.Field("RoleIcon", &UIHeroSelectButton::RoleIcon);
    type.Field("upgradeHighlight", &UIHeroSelectButton::upgradeHighlight);
    type.Field("upgradeHighlightLifetime", &UIHeroSelectButton::upgradeHighlightLifetime);
    type.Field("starRating", &UIHeroSelectButton::starRating);
}

// The handler takes no hero, so a level change refreshes whichever hero this button holds. Empty
// buttons listen too and drop out at the start of UpdateUI.
void UIHeroSelectButton::Awake()
{
    if (Game::user())
        Game::user()->OnHeroLevelChange += {this, &UIHeroSelectButton::UpdateUI};
}

void UIHeroSelectButton::OnDestroy()
{
    if (Game::user())
        Game::user()->OnHeroLevelChange -= {this, &UIHeroSelectButton::UpdateUI};
}

void UIHeroSelectButton::OnNonHoldClick()
{
    SoundManager::Instance().PlayClick();
    OnHeroSelected();
}

void UIHeroSelectButton::AssignHero(const ActorData& hero)
{
    // Set before the branch below, because InitializeAttributes reads the tag. For a hero that is
    // not owned, InitializeEmptyButton clears it again.
    actorTag = hero.Tag();
    ShowElement(HeroLookup::BaseElement(hero));
    RoleIcon->SetSpriteName(UIUtils::GetRoleIconSpriteName(hero.Get<GlimmetAttributeSet>().role));
    if (GlimmetManager::Instance().ContainsGlimmet(actorTag))
        InitializeAttributes();
    else
        InitializeEmptyButton();
}

void UIHeroSelectButton::ShowElement(const std::string& element) const
{
    for (const auto& widget : ColorWidgets)
        widget->ShowColorType(element);
}

void UIHeroSelectButton::InitializeAttributes()
{
    SetFilled(true);
    portrait->ShowHero(actorTag, GlimmetManager::Instance().GetGlimmetLevelData(actorTag)->EvoLevel());
    nameLabel->SetText(ActorUtils::GetLocalizedName(actorTag));
    UpdateUI();
}

// Clearing the tag matters as much as hiding the parts: it stops later level changes from looking
// up a record for a hero no longer shown.
void UIHeroSelectButton::InitializeEmptyButton()
{
    SetFilled(false);
    levelLabel->SetText("");
    actorTag.clear();
}

void UIHeroSelectButton::SetFilled(bool filled) const
{
    // The parts are of different types, so the list is spelled out as handles to their common
    // base, Component. The empty sprite gets the opposite state, so frame and hero are not shown
    // together.
    for (const Handle<Component>& part :
         std::initializer_list<Handle<Component>>{levelLabel, portrait, nameLabel, starRating, RoleIcon})
        part->GetObject().SetActive(filled);
    for (const auto& widget : ColorWidgets)
        widget->GetObject().SetActive(filled);
    shadow->SetActive(filled);
    emptySprite->SetActive(!filled);
}

void UIHeroSelectButton::UpdateUI()
{
    // The record is used below without a null check, so this must return first when there is no
    // hero.
    if (actorTag.empty())
        return;
    const auto record = GlimmetManager::Instance().GetGlimmetLevelData(actorTag);
    levelLabel->SetText(std::to_string(record->DisplayLevel()));
    starRating->SetStarRating(record->StarRating());
}

// Can be called again while the highlight is still showing: the effects start over and the hiding
// is put off. With a lifetime of 6 seconds, calls at 0 and 4 hide it at 10, not at 6.
void UIHeroSelectButton::PlayUpgradeHighlight()
{
    upgradeHighlight->SetActive(true);
    for (const auto& animation : upgradeHighlight->GetComponentsInChildren<Animation>())
    {
        animation->Stop();
        animation->Play();
    }
    for (const auto& particles : upgradeHighlight->GetComponentsInChildren<ParticleSystem>())
    {
        // Clear removes particles already in the air, which would otherwise mix with the new
        // burst.
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
    // Drops the hiding left from an earlier call, which would cut this highlight short.
    CancelInvoke();
    Invoke("HideHighlight", upgradeHighlightLifetime, {this, [this] { upgradeHighlight->SetActive(false); }});
}

void UISquadHeroButton::Describe(Type<UISquadHeroButton>& type)
{
    type.Field("addHeroButton", &UISquadHeroButton::addHeroButton);
}

void UISquadHeroButton::AssignHero(const ActorData& hero)
{
    UIHeroSelectButton::AssignHero(hero);
    // Undoes the disabling in ClearHero, as the same button is reused when a slot is filled again.
    GetComponent<TouchArea>()->SetEnabled(true);
}

// Leaves the add sign alone, since a slot outside the editor has no use for one. The editor's
// paths call ShowAddHeroButton themselves.
void UISquadHeroButton::ClearHero()
{
    InitializeEmptyButton();
    ShowElement("none");
    GetComponent<TouchArea>()->SetEnabled(false);
}

// Until this is called the slot stays at -1, and OnNonHoldClick ignores taps while an editor is
// active.
void UISquadHeroButton::SetSlot(ESquadIndex team, int slotIndex)
{
    teamID = team;
    slot = slotIndex;
}

void UISquadHeroButton::InitializeAttributes()
{
    // Through the virtual call in AssignHero, this also runs when the editor fills a free slot,
    // which is how the add sign goes away.
    UIHeroSelectButton::InitializeAttributes();
    addHeroButton->SetActive(false);
}

// Replaces the base handler completely, so it plays the click itself. An editor that exists but is
// hidden counts as absent, and the tap then opens the hero's details.
void UISquadHeroButton::OnNonHoldClick()
{
    SoundManager::Instance().PlayClick();
    const auto editor = MenuManager::Instance().GetFirst<HeroSquadPanel>();
    if (!editor || !editor->GetObject().ActiveInHierarchy())
        return HeroDetailMenu::Open(ActorTag());
    // The screen beneath the editor may still be fading out, with slots of its own.
    if (slot < 0)
        return;
    // Takes the hero out and redraws this very button through UpdateSlot and ClearHero. The add
    // sign is shown afterwards, on a slot that is by then empty.
    editor->SquadHeroSelected(teamID, slot);
    EventManager::NotifyEvent("SquadHeroButton.Click");
    ShowAddHeroButton();
}

} // namespace glimmets
