/*
 * Runs leaderboard menus that switch between rankings, fill row cards and count down to an event's
 * end. `Show` starts the timer and asks for the initial mode; a change of mode calls
 * `FetchScores`, which locks the buttons until `UnlockUI`. The menu is also the data source of its
 * grid, so `Redraw` makes the grid read the rows again. `LeaderboardMenu` puts up its own banner
 * first and then runs the base `Show`, which looks for the timer on that banner.
 */
#include "game/social/leaderboards/LeaderboardMenus.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/assets/VAMAPI.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(LeaderboardUICard);
REGISTER_TYPE(LeaderboardEventTimer);
REGISTER_MENU(GuildLeaderboardMenu, MenuBase, "UI/Menus/GuildEvents/GuildLeaderboardMenu");
// Names `GuildLeaderboardMenu` as its base, and `LeaderboardMenu::Describe` lists just the field
// that it adds.
REGISTER_MENU(LeaderboardMenu, GuildLeaderboardMenu, "UI/Menus/GuildEvents/LeaderboardMenu");

void LeaderboardUICard::Describe(Type<LeaderboardUICard>& type)
{
    type.Field("rank", &LeaderboardUICard::rank);
    type.Field("playerName", &LeaderboardUICard::playerName);
    type.Field("guildName", &LeaderboardUICard::guildName);
    type.Field("guildLabel", &LeaderboardUICard::guildLabel);
    type.Field("pointsTitle", &LeaderboardUICard::pointsTitle);
    type.Field("points", &LeaderboardUICard::points);
    type.Field("highlightObject", &LeaderboardUICard::highlightObject);
}

void LeaderboardUICard::Show(const ContextData& row)
{
    highlightObject->SetActive(row.IsPlayer);
    if (row.Mode != LeaderboardMode::SpecificGuild)
        ShowNames(row);
    pointsTitle->SetText(row.PointsTitle);
    points->SetText(row.Points);
    rank->SetText(row.Rank);
}

// Whichever label is visible gets `PlayerName`: in a `WorldGuild` row that text lands in
// `guildLabel`, and in a `WorldPlayer` row in `playerName`, with the guild's name shown beside it.
void LeaderboardUICard::ShowNames(const ContextData& row) const
{
    const bool isGuild = row.Mode == LeaderboardMode::WorldGuild;
    playerName->GetObject().SetActive(!isGuild);
    guildName->GetObject().SetActive(!isGuild);
    guildLabel->GetObject().SetActive(isGuild);
    (isGuild ? guildLabel : playerName)->SetText(row.PlayerName);
    // In a guild's row this label is hidden, so what is written here does not show.
    guildName->SetText(row.GuildName);
}

void LeaderboardEventTimer::Describe(Type<LeaderboardEventTimer>& type)
{
    type.Field("timeLeftLabel", &LeaderboardEventTimer::timeLeftLabel);
}

void LeaderboardEventTimer::Init(DateTime endEventTime)
{
    endTime = endEventTime;
    // Writes the label at once, since the first repeated call comes only after a delay.
    UpdateTimeLeft();
}

void LeaderboardEventTimer::UpdateTimeLeft()
{
    // Worked out afresh from the clock at each call, so late or skipped calls do not add up to an
    // error.
    const TimeSpan left = endTime - Clock::Now();
    timeLeftLabel->SetText(
        Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", left.Days(), left.Hours(), left.Minutes(), left.Seconds()));
}

void GuildLeaderboardMenu::Describe(Type<GuildLeaderboardMenu>& type)
{
    type.Field("scrollView", &GuildLeaderboardMenu::scrollView);
    type.Field("dynamicGrid", &GuildLeaderboardMenu::dynamicGrid);
    type.Field("playerCardPrefab", &GuildLeaderboardMenu::playerCardPrefab);
    // Optional because `LeaderboardMenu` creates its banner at run time, while this menu finds it
    // in its template.
    type.OptionalField("eventPrefabInstance", &GuildLeaderboardMenu::eventPrefabInstance);
    type.Method("OnPlayerClick", &GuildLeaderboardMenu::OnPlayerClick);
    type.Method("OnGuildClick", &GuildLeaderboardMenu::OnGuildClick);
    type.Method("OnExit", &GuildLeaderboardMenu::OnExit);
}

void GuildLeaderboardMenu::Show(const MenuContext&)
{
    // Reads the base context, which also fits `LeaderboardMenu`, as that menu's own context
    // derives from this one.
    const auto context = ContextAs<LeaderboardMenuContext>();
    if (const auto timer = eventPrefabInstance->GetComponent<LeaderboardEventTimer>())
    {
        timer->Init(context->EndTime);
        // Ends the repeated call that an earlier `Show` began; otherwise each new showing would
        // add another.
        CancelInvoke();
        InvokeRepeating("UpdateTimeLeft", 1, 1, {timer.Get(), &LeaderboardEventTimer::UpdateTimeLeft});
    }
    GetLeaderboardData(context->InitialMode);
}

void GuildLeaderboardMenu::Redraw()
{
    dynamicGrid->ReloadData();
    scrollView->ResetPosition();
}

void GuildLeaderboardMenu::GetLeaderboardData(LeaderboardMode mode)
{
    // `std::exchange` stores the new mode and returns the former one. That is empty at first, so
    // the first request fetches whatever the mode; after that, asking for `WorldGuild` twice in a
    // row fetches once.
    if (std::exchange(currentMode, mode) != mode)
        FetchScores();
}

void GuildLeaderboardMenu::OnPlayerClick()
{
    // While a request holds the lock, a click neither changes the mode nor starts another fetch.
    if (!uiLocked)
        GetLeaderboardData(LeaderboardMode::WorldPlayer);
}

void GuildLeaderboardMenu::OnGuildClick()
{
    if (!uiLocked)
        GetLeaderboardData(LeaderboardMode::WorldGuild);
}

void GuildLeaderboardMenu::OnExit()
{
    if (!uiLocked)
        MenuManager::Instance().Pop();
}

void LeaderboardMenu::Describe(Type<LeaderboardMenu>& type)
{
    type.Field("eventPrefabLocator", &LeaderboardMenu::eventPrefabLocator);
}

void LeaderboardMenu::Show(const MenuContext& context)
{
    // The banner of an earlier `Show` has to go first, or both would stand at the locator.
    Destroy(eventPrefabInstance);
    const std::string& banner = ContextAs<LeaderboardMenuContext>()->EventBannerPrefabPath;
    eventPrefabInstance = Instantiate(VAMAPI::GetAsset<SceneObject>(banner), eventPrefabLocator);
    eventPrefabInstance->SetActive(true);
    // Comes last because the base looks for the timer in `eventPrefabInstance`, which must be the
    // new banner by then.
    GuildLeaderboardMenu::Show(context);
}

} // namespace glimmets
