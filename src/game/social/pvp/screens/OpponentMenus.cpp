/*
 * Lets the player pick an opponent and then start the fight. The first menu asks
 * FindOpponentsSubservice for a set, shows the loading indicator meanwhile, and fills its widgets
 * when OnOpponents is called. The second shows the attacking squad beside the chosen opponent,
 * both taken from its context, and hands that opponent to PvpStateMachine.
 */
#include "game/social/pvp/screens/OpponentMenus.h"

#include "game/battle/machine/GameStateManager.h"
#include "game/battle/states/pvp/PvpStateMachine.h"
#include "game/heroes/SquadManager.h"
#include "game/net/NetworkManager.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/ConnectionErrorPopup.h"

namespace glimmets
{

namespace
{
FindOpponentsSubservice& Finder()
{
    return NetworkManager::pvpService()->findOpponents;
}

std::optional<PvpSquad> TryReadSquad(const std::string& text)
{
    // Text that cannot be read counts as no squad, so OnOpponents hides that one opponent and
    // still shows the others.
    try
    {
        return FromJson<PvpSquad>(Json::Parse(text));
    }
    catch (const Error&)
    {
        return std::nullopt;
    }
}
} // namespace

REGISTER_MENU(UIPvpFindOpponentsMenu, MenuBase, "UI/Pvp/UIPvpFindOpponentsMenu");
REGISTER_MENU(UIPvpBattleOpponentMenu, MenuBase, "UI/Pvp/UIPvpBattleOpponentMenu");

void UIPvpFindOpponentsMenu::Describe(Type<UIPvpFindOpponentsMenu>& type)
{
    type.Field("opponentWidgets", &UIPvpFindOpponentsMenu::opponentWidgets);
    type.Field("loadingIndicator", &UIPvpFindOpponentsMenu::loadingIndicator);
    type.Method("OnRefresh", &UIPvpFindOpponentsMenu::OnRefresh);
}

void UIPvpFindOpponentsMenu::Show(const MenuContext&)
{
    RequestCurrentSet();
}

MenuContext UIPvpFindOpponentsMenu::Hide()
{
    // Withdraws the callback only; a request under way goes on and its sets are kept for the next
    // visit.
    Finder().CancelActiveRequest();
    loadingIndicator->SetActive(false);
    return MenuBase::Hide();
}

FindOpponentsSubservice::GetOpponentsCallback UIPvpFindOpponentsMenu::BeginWaiting()
{
    loadingIndicator->SetActive(true);
    // Set before the service is called, because it may answer within that same call. Set
    // afterwards, the flag would stay true and block the refresh.
    isWaiting = true;
    return {this, &UIPvpFindOpponentsMenu::OnOpponents};
}

void UIPvpFindOpponentsMenu::RequestCurrentSet()
{
    Finder().GetCurrentOpponentSet(BeginWaiting());
}

void UIPvpFindOpponentsMenu::OnRefresh()
{
    // With a cooldown of 1, a refresh at 10.0 seconds makes one at 10.6 do nothing, while one at
    // 11.0 goes through.
    if (isWaiting || (lastRefreshTime && Time::Realtime() - *lastRefreshTime < refreshCooldown))
        return;
    lastRefreshTime = Time::Realtime();
    Finder().GetNextOpponentSet(BeginWaiting());
}

void UIPvpFindOpponentsMenu::OnOpponents(const OpponentSet& set, bool success)
{
    loadingIndicator->SetActive(false);
    // isWaiting stays true here, so a refresh does nothing until a retry has brought a set.
    if (!success)
        return ConnectionErrorPopup::Open({this, &UIPvpFindOpponentsMenu::RequestCurrentSet},
                                          {this, [this] { MenuManager::Instance().Close(*this); }});
    isWaiting = false;
    for (size_t i = 0; i < opponentWidgets.size(); ++i)
    {
        // A set may be shorter than the row of widgets: with two opponents and three widgets, the
        // third gets no squad and is hidden.
        const auto squad = i < set.size() ? TryReadSquad(set[i].squadJSON) : std::nullopt;
        opponentWidgets[i]->GetObject().SetActive(squad.has_value());
        if (squad)
            opponentWidgets[i]->AssignOpponent(set[i].opponent, *squad);
    }
}

void UIPvpBattleOpponentMenu::Describe(Type<UIPvpBattleOpponentMenu>& type)
{
    type.Field("attackingSquadWidget", &UIPvpBattleOpponentMenu::attackingSquadWidget);
    type.Field("opponentWidget", &UIPvpBattleOpponentMenu::opponentWidget);
    type.OptionalField("fightButton", &UIPvpBattleOpponentMenu::fightButton);
    type.Method("OnFight", &UIPvpBattleOpponentMenu::OnFight);
}

void UIPvpBattleOpponentMenu::Show(const MenuContext&)
{
    const auto context = ContextAs<PvpBattleOpponentContextData>();
    attackingSquadWidget->Show();
    opponentWidget->AssignOpponent(context->opponent, context->opponentSquad);
    if (fightButton)
        fightButton->SetIsEnabled(!SquadManager::Instance().GetSquad(ESquadIndex::PvPAttackers)->IsSquadEmpty());
}

void UIPvpBattleOpponentMenu::OnFight()
{
    // Tested again because fightButton is optional, so its disabled state cannot be relied on to
    // keep an empty squad out.
    if (SquadManager::Instance().GetSquad(ESquadIndex::PvPAttackers)->IsSquadEmpty())
        return;
    // Fetched before PopUntil takes this menu off the stack, as the state machine still needs the
    // opponent afterwards.
    const auto context = ContextAs<PvpBattleOpponentContextData>();
    SquadManager::Instance().SetCurrentSquadID(ESquadIndex::PvPAttackers);
    MenuManager::Instance().PopUntil<UIPvpFindOpponentsMenu>(false);
    GameStateManager::Instance().StartMachine<PvpStateMachine>(PvpContext(context->opponent, context->opponentSquad));
}

} // namespace glimmets
