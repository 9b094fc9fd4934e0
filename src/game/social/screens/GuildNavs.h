// The navigation cards of the guild screens.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/text/Label.h"
#include "game/foundation/TimerUpdater.h"
#include "game/ui/global/NavStack.h"

namespace glimmets
{

/// The heading of the guild list. Only the latest subscriber of each kind is called.
class SearchNav : public NavStackCard
{
public:
    static void Describe(Type<SearchNav>& type);

    using SearchCallback = Delegate<void(const std::string&)>;

    void SubscribeToSearch(SearchCallback callback) { searchChangedCallbacks += std::move(callback); }
    void UnsubscribeFromSearch(const SearchCallback& callback) { searchChangedCallbacks -= callback; }
    void SubscribeToCreateButton(Callback callback) { createButtonCallbacks += std::move(callback); }
    void UnsubscribeFromCreateButton(const Callback& callback) { createButtonCallbacks -= callback; }

    void OnCreateButtonClicked();
    void OnSearchTextChanged(const std::string& newText);

private:
    Event<const std::string&> searchChangedCallbacks;
    Event<> createButtonCallbacks;
};

class GuildBaseTabs : public NavStackCard
{
public:
    static void Describe(Type<GuildBaseTabs>& type);

    enum class TabType
    {
        Suggestions,
        TopGuilds,
        TopPlayers
    };

    /// Does nothing for a tab that the card lacks.
    void SetTab(TabType type);
    void OnSuggestionClicked() { SetTab(TabType::Suggestions); }
    void OnTopGuildsClicked() { SetTab(TabType::TopGuilds); }
    void OnTopPlayersClicked() { SetTab(TabType::TopPlayers); }

    Delegate<void(TabType)> OnTabChanged;

private:
    Handle<Animator> mainKinetry;
    /// From left to right.
    std::vector<TabType> tabs;
};
ENUM_NAMES(GuildBaseTabs::TabType, Suggestions, TopGuilds, TopPlayers)

/// Scrolls a leaderboard to its top, or to the player's own entry.
class GuildLeaderboardJumpNav : public Component
{
public:
    static void Describe(Type<GuildLeaderboardJumpNav>& type);

    void OnJumpTopRankedClicked() { OnJumpTopRanked(); }
    void OnJumpMyRankClicked() { OnJumpMyRank(); }

    Callback OnJumpTopRanked;
    Callback OnJumpMyRank;
};

/// Leads from the event map to the leaderboards and the roster.
class GuildButtonsNav : public NavStackCard
{
public:
    static void Describe(Type<GuildButtonsNav>& type);

    void OnLeaderboardClicked();
    void OnGuildClicked();
};

/// The event's stamina, keys and currency; between events, the time until the next.
class GuildBankNav : public NavStackCard
{
public:
    static void Describe(Type<GuildBankNav>& type);

    float Height() const override;

private:
    void OnEnable() override;
    void Update() override { UpdateTimer(); }
    void UpdateTimer();

    Handle<Widget> eventOnSizeWidget;
    Handle<Animator> mainKinetry;
    Handle<Label> eventTimerLabel;
    Handle<SceneObject> containerToMove;
    float eventOnYOffset = 0;
    float eventOffYOffset = 0;
    bool isEventOnState = true;
    std::optional<TimerUpdater> timer;
};

} // namespace glimmets
