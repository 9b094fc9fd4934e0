/*
 * Edits one squad through two views: the hero list, whose taps arrive in OnListHeroSelected, and
 * the row of slots, whose buttons call SquadHeroSelected. Both handlers change the squad held by
 * SquadManager, redraw the slot concerned, then read the squad again for the leader text and the
 * list's marks. squadsEdited notes that a save is due, and OnDestroy acts on it. Show must come
 * first, since it gives squadSelect the team whose slots are updated later.
 */
#include "game/heroes/squads/HeroSquadPanel.h"

#include "engine/widgets/text/Label.h"
#include "game/abilities/bases/AbilityDataComponents.h"
#include "game/abilities/slots/AbilityInventoryDataComponent.h"
#include "game/actors/creation/ActorManager.h"
#include "game/actors/creation/UnitConfigurations.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/HeroLookup.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/list/UIHeroSelect.h"
#include "game/heroes/squads/UISquadSummary.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/ui/UIUtils.h"

namespace glimmets
{

REGISTER_MENU(HeroSquadPanel, MenuBase, "UI/Heroes/HeroSquadPanel");

void HeroSquadPanel::Describe(Type<HeroSquadPanel>& type)
{
    type.Field("heroSelect", &HeroSquadPanel::heroSelect);
    type.Field("squadSelect", &HeroSquadPanel::squadSelect);
    type.Field("leaderAbilityDescription", &HeroSquadPanel::leaderAbilityDescription);
    type.Method("OnSortButtonClick", &HeroSquadPanel::OnSortButtonClick);
}

// Builds a throwaway actor from the leader's tag to read the ability, so nothing here needs a unit
// on screen. An ability that is absent and one that fails its evolution requirement give the same
// "locked" text; the "empty" text means that there is no known leader.
std::string HeroSquadPanel::LeaderAbilityText(ESquadIndex squadIndex)
{
    const std::string leader = SquadManager::Instance().GetSquad(squadIndex)->GetLeader();
    if (!HeroLookup::Exists(leader))
        return LocalizeUtils::GetString("BATTLESTART_LEADERABILITY_EMPTY");
    ActorManager& actors = ActorManager::Instance();
    const auto actor =
        actors.GetNewActor(leader, ActorCategory::Hero, PlayerHeroActorConfiguration(), ActorFilterType::UIData);
    const auto ability = actor->Data().Get<AbilityInventoryDataComponent>().LeaderAbilityData();
    const std::string text = ability && ability->MeetsEvoRequirements()
                                 ? ability->GetAbilityDescription()
                                 : LocalizeUtils::GetString("BATTLESTART_LEADERABILITY_LOCKED");
    // The text is already a string of its own, so it outlives the actor discarded here. Returning
    // early between creation and this line would skip the discard.
    actors.DiscardActor(actor);
    return text;
}

void HeroSquadPanel::Show(const MenuContext&)
{
    const auto context = ContextAs<HeroSquadPanelContextData>();
    EventManager::NotifyEvent("Menu.Heroes");
    heroSelect->OnSquadHeroSelected += {this, &HeroSquadPanel::OnListHeroSelected};
    // SetTeam may fill a squad on its way, so the leader text and the marks are read after it.
    squadSelect->SetTeam(context->squadToEdit, context->heroSlotCount);
    ShowLeaderAbility();
    MarkSquadInList();
}

MenuContext HeroSquadPanel::Hide()
{
    // Pairs with the subscription in Show; without it a second Show would add the handler again.
    heroSelect->OnSquadHeroSelected -= {this, &HeroSquadPanel::OnListHeroSelected};
    return MenuBase::Hide();
}

void HeroSquadPanel::OnDestroy()
{
    if (squadsEdited && Game::user())
        NetworkManager::BackgroundSavePlayer();
}

void HeroSquadPanel::OnApplicationQuit()
{
    OnDestroy();
    // The editor goes as the game ends, and must not save the same edit again.
    squadsEdited = false;
}

void HeroSquadPanel::OnSortButtonClick()
{
    heroSelect->CycleSortMode();
}

void HeroSquadPanel::SquadHeroSelected(ESquadIndex teamID, int slot)
{
    if (const auto squad = SquadManager::Instance().GetSquad(teamID); !squad->GetHeroInSlot(slot).empty())
    {
        squad->RemoveHeroFromSlot(slot);
        squadSelect->UpdateSlot(slot);
    }
    ShowLeaderAbility();
    MarkSquadInList();
    squadsEdited = true;
}

// Finds the first slot whose tag names no known hero. With five slots and heroes in 0 and 1, the
// loop stops at 2; with all five taken it stops at 5, which equals heroSlotCount and means full.
void HeroSquadPanel::OnListHeroSelected(const std::string& heroTag)
{
    const auto context = ContextAs<HeroSquadPanelContextData>();
    const auto squad = SquadManager::Instance().GetSquad(context->squadToEdit);
    int slot = 0;
    while (slot < context->heroSlotCount && HeroLookup::Exists(squad->GetHeroInSlot(slot)))
        ++slot;
    // Tested before the full check, so tapping a member of a full squad shows no message.
    if (squad->ContainsHero(heroTag))
        return;
    // A tap on a hero with every slot taken would otherwise do nothing at all.
    if (slot == context->heroSlotCount)
        return UIUtils::ShowMessage(LocalizeUtils::GetString("SQUAD_FULL_TITLE"),
                                    LocalizeUtils::GetString("SQUAD_FULL_BODY"));
    squad->AssignHeroSlot(heroTag, slot);
    squadSelect->UpdateSlot(slot);
    // Slots are taken from the front, so when the last one was the first free one, the others are
    // already taken. With five slots that is slot 4.
    if (slot == context->heroSlotCount - 1)
        EventManager::NotifyEvent("SquadSelect.SquadFilled");
    ShowLeaderAbility();
    MarkSquadInList();
    squadsEdited = true;
}

void HeroSquadPanel::ShowLeaderAbility()
{
    leaderAbilityDescription->SetText(LeaderAbilityText(ContextAs<HeroSquadPanelContextData>()->squadToEdit));
}

void HeroSquadPanel::MarkSquadInList()
{
    const auto squad = SquadManager::Instance().GetSquad(ContextAs<HeroSquadPanelContextData>()->squadToEdit);
    std::vector<std::string> members;
    // Goes through SlotCount slots, not the context's heroSlotCount, so a hero stored beyond the
    // slots on display is marked too.
    for (int slot = 0; slot < SquadProfileData::SlotCount; ++slot)
        if (std::string hero = squad->GetHeroInSlot(slot); !hero.empty())
            members.push_back(std::move(hero));
    heroSelect->MarkSquad(std::move(members));
}

} // namespace glimmets
