// The stand-alone leaderboard screens, with an event's banner and two tabs. They have no source of scores, so nothing
// in the game leads to them: players see the rankings in the `GuildBaseMenu`.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/widgets/text/Label.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

enum class LeaderboardMode
{
    WorldPlayer,
    WorldGuild,
    SpecificGuild
};

struct LeaderboardRow
{
    std::string Rank;
    std::string PlayerName;
    std::string GuildName;
    std::string PointsTitle;
    std::string Points;
    bool IsPlayer = false;
    LeaderboardMode Mode = LeaderboardMode::WorldPlayer;
};

class LeaderboardUICard : public DynamicContent::Cell<LeaderboardRow>
{
public:
    using ContextData = LeaderboardRow;

    static void Describe(Type<LeaderboardUICard>& type);

private:
    void Show(const ContextData& row) override;
    void ShowNames(const ContextData& row) const;

    Handle<Label> rank;
    Handle<Label> playerName;
    Handle<Label> guildName;
    Handle<Label> guildLabel;
    Handle<Label> pointsTitle;
    Handle<Label> points;
    Handle<SceneObject> highlightObject;
};

/// Writes the time left, by the device's clock, as in "03:07:45:09".
class LeaderboardEventTimer : public Component
{
public:
    static void Describe(Type<LeaderboardEventTimer>& type);

    void Init(DateTime endEventTime);
    void UpdateTimeLeft();

private:
    Handle<Label> timeLeftLabel;
    DateTime endTime;
};

/// Its banner is part of its template.
class GuildLeaderboardMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    struct LeaderboardMenuContext : MenuContextData
    {
        int EventID = 0;
        LeaderboardMode InitialMode = LeaderboardMode::WorldPlayer;
        DateTime EndTime;
    };

    static void Describe(Type<GuildLeaderboardMenu>& type);

    void Show(const MenuContext& context) override;
    void Redraw();

    /// The buttons do nothing from when a mode is asked for until `UnlockUI`.
    void GetLeaderboardData(LeaderboardMode mode);
    void FetchScores() { LockUI(); }
    void LockUI() { uiLocked = true; }
    void UnlockUI() { uiLocked = false; }
    void OnPlayerClick();
    void OnGuildClick();
    void OnExit();

    int DataCount() const override { return static_cast<int>(players.size()); }
    std::any GetDataForIndex(int index) const override { return players.at(index); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return playerCardPrefab; }

protected:
    Handle<SceneObject> eventPrefabInstance;

private:
    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> dynamicGrid;
    Handle<SceneObject> playerCardPrefab;
    std::optional<LeaderboardMode> currentMode;
    std::vector<LeaderboardUICard::ContextData> players;
    bool uiLocked = false;
};

/// The same, with the banner that its context names.
class LeaderboardMenu : public GuildLeaderboardMenu
{
public:
    struct LeaderboardMenuContext : GuildLeaderboardMenu::LeaderboardMenuContext
    {
        std::string EventBannerPrefabPath = "UI_Reconstruction/Leaderboards/Leaderboards_Event_ElementFocused";
    };

    static void Describe(Type<LeaderboardMenu>& type);

    void Show(const MenuContext& context) override;

private:
    Handle<Transform> eventPrefabLocator;
};

} // namespace glimmets
