/*
 * Shows squads on the ladder's screens and opens the menus behind them. An opponent's card keeps
 * what AssignOpponent gave it and hands the same pair to the battle menu when selected. The
 * player's two squads share one widget class, whose squadIndex says which squad to read and edit;
 * the defending one differs in its index and in filling an empty squad before it draws.
 */
#include "game/social/pvp/screens/PvpSquadWidgets.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/squads/HeroSquadPanel.h"
#include "game/net/NetworkManager.h"
#include "game/social/pvp/screens/OpponentMenus.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
constexpr int squadSize = SquadProfileData::SlotCount;
}

REGISTER_TYPE(UIPvpOpponentWidget, Component);
REGISTER_TYPE(UIPvpAttackingSquadWidget, Component);
REGISTER_TYPE(UIPvpDefendingSquadWidget, UIPvpAttackingSquadWidget);

void UIPvpOpponentWidget::Describe(Type<UIPvpOpponentWidget>& type)
{
    type.Field("nameLabel", &UIPvpOpponentWidget::nameLabel);
    type.Field("rankLabel", &UIPvpOpponentWidget::rankLabel);
    type.Field("squadPanel", &UIPvpOpponentWidget::squadPanel);
    type.Method("OnSelected", &UIPvpOpponentWidget::OnSelected);
}

void UIPvpOpponentWidget::AssignOpponent(const Opponent& newOpponent, const PvpSquad& newSquad)
{
    // Both are kept for OnSelected, which would otherwise open the battle menu with a default
    // opponent and squad.
    opponent = newOpponent;
    squad = newSquad;
    nameLabel->SetText(opponent.name);
    rankLabel->SetText(LocalizeUtils::GetString("PVP_RANK", opponent.rank));
    const auto cards = CardPanel::GetSquadList(squad, true);
    squadPanel->Show(cards, int(cards.size()), false);
}

void UIPvpOpponentWidget::OnSelected()
{
    MenuManager::Instance().PushIfNoneActive<UIPvpBattleOpponentMenu>(
        std::make_shared<UIPvpBattleOpponentMenu::PvpBattleOpponentContextData>(opponent, squad));
}

void UIPvpAttackingSquadWidget::Describe(Type<UIPvpAttackingSquadWidget>& type)
{
    type.Field("squadPanel", &UIPvpAttackingSquadWidget::squadPanel);
    type.Method("OnEditSquad", &UIPvpAttackingSquadWidget::OnEditSquad);
}

void UIPvpAttackingSquadWidget::Show()
{
    squadPanel->Show(CardPanel::GetSquadList(*SquadManager::Instance().GetSquad(squadIndex), squadSize), squadSize,
                     false);
}

void UIPvpAttackingSquadWidget::OnEditSquad()
{
    SoundManager::Instance().PlayClick();
    MenuManager::Instance().Push<HeroSquadPanel>(std::make_shared<HeroSquadPanelContextData>(squadIndex, squadSize));
}

void UIPvpDefendingSquadWidget::OnEnable()
{
    const auto squad = SquadManager::Instance().GetSquad(squadIndex);
    // Only an empty squad is filled: one hero is enough to leave the player's own choice alone.
    // Each owned hero is offered in turn, and the result of each try is ignored.
    if (squad->IsSquadEmpty())
    {
        for (const std::string& tag : GlimmetManager::Instance().GetOwnedHeroTags())
            squad->TryAssignHeroInFirstUnusedSlot(tag);
        // With no heroes owned the squad is still empty here, and there is nothing to save.
        if (!squad->IsSquadEmpty())
            NetworkManager::BackgroundSavePlayer();
    }
    Show();
}

} // namespace glimmets
