/*
 * Passes clicks and typed text on as callbacks, tab changes or newly pushed menus, and lays out
 * the bank card by the state of the guild event. Each Describe registers fields and handlers under
 * string names. GuildBankNav decides its state in OnEnable alone; Height reads that decision
 * afterwards, and Update touches nothing but the countdown text.
 */
#include "game/social/screens/GuildNavs.h"

#include "game/social/events/GuildEventManager.h"
#include "game/social/screens/GuildBaseMenu.h"
#include "game/social/screens/GuildRosterMenu.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

constexpr const char* filterKinetryPropName = "Filter";
constexpr const char* eventOnKinetryKey = "EventOn";

// With A and then B in the event, B is returned; once B unsubscribes, A is the latest again.
template <class... Args>
Delegate<void(Args...)> Latest(const Event<Args...>& callbacks)
{
    // The check keeps std::prev from stepping back from the end of an empty event.
    return callbacks ? *std::prev(callbacks.end()) : nullptr;
}

} // namespace

REGISTER_TYPE(SearchNav, NavStackCard);
REGISTER_TYPE(GuildBaseTabs, NavStackCard);
REGISTER_TYPE(GuildLeaderboardJumpNav);
REGISTER_TYPE(GuildButtonsNav, NavStackCard);
REGISTER_TYPE(GuildBankNav, NavStackCard);

void SearchNav::Describe(Type<SearchNav>& type)
{
    type.Method("OnCreateButtonClicked", &SearchNav::OnCreateButtonClicked);
    type.Method("OnSearchTextChanged", &SearchNav::OnSearchTextChanged);
}

void SearchNav::OnCreateButtonClicked()
{
    Latest(createButtonCallbacks)();
}

void SearchNav::OnSearchTextChanged(const std::string& newText)
{
    Latest(searchChangedCallbacks)(newText);
}

void GuildBaseTabs::Describe(Type<GuildBaseTabs>& type)
{
    type.Field("mainKinetry", &GuildBaseTabs::mainKinetry);
    type.Field("tabs", &GuildBaseTabs::tabs);
    type.Method("OnSuggestionClicked", &GuildBaseTabs::OnSuggestionClicked);
    type.Method("OnTopGuildsClicked", &GuildBaseTabs::OnTopGuildsClicked);
    type.Method("OnTopPlayersClicked", &GuildBaseTabs::OnTopPlayersClicked);
}

void GuildBaseTabs::SetTab(TabType type)
{
    // The animator gets the tab's position in this card's list, not its enum value: with tabs
    // {TopGuilds, TopPlayers}, TopPlayers is sent as 1 although its enum value is 2.
    const auto tab = std::ranges::find(tabs, type);
    if (tab == tabs.end())
        return;
    mainKinetry->SetInteger(filterKinetryPropName, static_cast<int>(tab - tabs.begin()));
    OnTabChanged(type);
}

void GuildButtonsNav::Describe(Type<GuildButtonsNav>& type)
{
    type.Method("OnLeaderboardClicked", &GuildButtonsNav::OnLeaderboardClicked);
    type.Method("OnGuildClicked", &GuildButtonsNav::OnGuildClicked);
}

void GuildButtonsNav::OnLeaderboardClicked()
{
    MenuManager::Instance().Push<GuildBaseMenu>();
}

void GuildButtonsNav::OnGuildClicked()
{
    MenuManager::Instance().Push<GuildRosterMenu>();
}

void GuildBankNav::Describe(Type<GuildBankNav>& type)
{
    type.Field("eventOnSizeWidget", &GuildBankNav::eventOnSizeWidget);
    type.Field("mainKinetry", &GuildBankNav::mainKinetry);
    type.Field("eventTimerLabel", &GuildBankNav::eventTimerLabel);
    type.Field("containerToMove", &GuildBankNav::containerToMove);
    type.Field("eventOnYOffset", &GuildBankNav::eventOnYOffset);
    type.Field("eventOffYOffset", &GuildBankNav::eventOffYOffset);
}

float GuildBankNav::Height() const
{
    return isEventOnState ? static_cast<float>(eventOnSizeWidget->Height()) : NavStackCard::Height();
}

void GuildBankNav::OnEnable()
{
    // Only a known next event turns the event state off. Without a manager, during a running
    // event, or when no next event is found, awaited stays null and the card keeps its event
    // layout.
    const bool isBetweenEvents = GuildEventManager::Exists() && !GuildEventManager::RunningEvent();
    const GuildEventPtr awaited = isBetweenEvents ? GuildEventManager::Instance().GetNextEvent() : nullptr;
    isEventOnState = !awaited;
    mainKinetry->SetBool(eventOnKinetryKey, isEventOnState);
    Vector3 position = containerToMove->GetTransform().LocalPosition();
    position.y = isEventOnState ? eventOnYOffset : eventOffYOffset;
    containerToMove->GetTransform().SetLocalPosition(position);

    // An old countdown must go first, or a card enabled again during an event would go on showing
    // it.
    timer.reset();
    eventTimerLabel->SetText("");
    if (awaited)
        timer.emplace(awaited->StartTime(), TimerUpdater::Direction::Countdown, TimerUpdater::Format::Compact2);
    // Run at once, so that the label need not wait for the next Update.
    UpdateTimer();
}

void GuildBankNav::UpdateTimer()
{
    if (timer && timer->Update())
        eventTimerLabel->SetText(timer->Text());
}

void GuildLeaderboardJumpNav::Describe(Type<GuildLeaderboardJumpNav>& type)
{
    type.Method("OnJumpTopRankedClicked", &GuildLeaderboardJumpNav::OnJumpTopRankedClicked);
    type.Method("OnJumpMyRankClicked", &GuildLeaderboardJumpNav::OnJumpMyRankClicked);
}

} // namespace glimmets
