// What the guild screens have in common.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

namespace GuildScreens
{
/// Queues a request with these two callbacks, and answers whether it was queued.
using Request = std::function<bool(Callback onFinished, GlimmetsGuildServer::Failed onError)>;

GlimmetsGuildServer& Guilds();
/// The error callback that shows the guild error alert.
GlimmetsGuildServer::Failed ShowError();
/// The same for the request that prepares a menu.
GlimmetsGuildServer::Failed AbortAndShowError(Callback doAbort);
/// Keeps the load screen up until the request has ended. A refusal shows the alert.
void SendBehindLoadScreen(const Request& request, Callback onFinished);

/// An analytics event about the player and their guild.
void ReportGuild(const std::string& eventName);
/// The same for a guild that the player has only just entered, whose details may have to be fetched first.
void ReportNewGuild(const std::string& eventName);

/// Whether a refusal says that the player's guild is no more, or no longer theirs.
bool IsGuildGone(const Quarb::QuarbRequestException& error);
/// Forgets the player's guild, takes the chat out of its room, and shows what a player without a guild sees.
void LandWithoutGuild();
/// Asks the server whether the player still has the guild that the game knows of before `then` runs; one who has lost
/// it lands without a guild instead. When the hub cannot take the question now, `then` runs on what the game knows.
void ConfirmGuild(Callback then);

void ReturnToLandingPage();
/// In place of everything above the landing page.
void GoToGuildMap();

std::string DateText(DateTime time);
} // namespace GuildScreens

/// A menu round one long list, whose rows are all made from one template.
class GuildListMenu : public MenuBase, public DynamicContent::IDataSource
{
public:
    int DataCount() const override { return static_cast<int>(rows.size()); }
    std::any GetDataForIndex(int index) const override { return rows.at(index); }
    Handle<SceneObject> GetPrefabForDataIndex(int) const override { return rowPrefab; }

protected:
    /// Shows them from the top.
    template <class Item>
    void ShowRows(const std::vector<Item>& items)
    {
        rows.assign(items.begin(), items.end());
        Redraw();
    }
    void ClearRows();

    Handle<ScrollView> scrollView;
    Handle<DynamicGrid> grid;
    Handle<SceneObject> rowPrefab;

private:
    void Redraw();

    std::vector<std::any> rows;
};

} // namespace glimmets
