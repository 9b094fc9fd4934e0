#include "game/social/screens/GuildScreens.h"

#include "engine/core/Format.h"
#include "game/battle/BattleManager.h"
#include "game/devtools/analytics/Reporting.h"
#include "game/net/NetworkManager.h"
#include "game/publisher/chat/TarnwickChat.h"
#include "game/services/QuarbErrors.h"
#include "game/ui/hub/LandingPage.h"
#include "game/ui/menus/GlobalLoadScreen.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

GlimmetsGuildServer& GuildScreens::Guilds()
{
    return *NetworkManager::GuildsServer();
}

GlimmetsGuildServer::Failed GuildScreens::ShowError()
{
    return [](const Quarb::QuarbRequestException& error) {
        // Nothing else tells a player who has been kicked, or whose guild was disbanded.
        if (IsGuildGone(error))
            LandWithoutGuild();
        GlimmetsGuildServer::ShowErrorPopup(error);
    };
}

GlimmetsGuildServer::Failed GuildScreens::AbortAndShowError(Callback doAbort)
{
    return [doAbort](const Quarb::QuarbRequestException& error) {
        doAbort();
        ShowError()(error);
    };
}

void GuildScreens::SendBehindLoadScreen(const Request& request, Callback onFinished)
{
    const auto hasEnded = std::make_shared<bool>(false);
    const bool isQueued = request(
        [hasEnded, onFinished] {
            *hasEnded = true;
            onFinished();
        },
        [hasEnded](const Quarb::QuarbRequestException& error) {
            *hasEnded = true;
            ShowError()(error);
        });
    if (isQueued)
        GlobalLoadScreen::ExecuteWhenConditionReached([hasEnded] { return *hasEnded; }, {});
}

void GuildScreens::ReportGuild(const std::string& eventName)
{
    Reporting::Report(eventName, {Reporting::PlayerStatsZRVObject(), Reporting::GuildZRVObject()});
}

void GuildScreens::ReportNewGuild(const std::string& eventName)
{
    if (Guilds().MyGuildDetails)
        ReportGuild(eventName);
    else
        Guilds().GetMyGuildDetails([eventName] { ReportGuild(eventName); }, ShowError());
}

bool GuildScreens::IsGuildGone(const Quarb::QuarbRequestException& error)
{
    // A member asks only about their own guild, so a guild that is not found can only be theirs; a player without one
    // asks about others, which may have gone meanwhile, and has nothing to forget.
    return Guilds().IsInGuild() && (error.errorCode == "NotInGuild" || error.errorCode == "NoSuchGuild");
}

void GuildScreens::LandWithoutGuild()
{
    Guilds().ClearCachedData();
    if (TarnwickChat::Exists())
        TarnwickChat::Instance().LeaveGuildRoomIfGone();
    GoToGuildMap();
}

void GuildScreens::ConfirmGuild(Callback then)
{
    const int known = Guilds().MyGuildId;
    const auto onChecked = [known, then](int id) {
        if (id < 1)
            return LandWithoutGuild();
        // A guild joined elsewhere meanwhile: what was kept of the old one is of no use.
        if (id != known)
        {
            Guilds().MyGuildDetails.reset();
            Guilds().MyGuildMemberDetails.reset();
        }
        then();
    };
    if (!Guilds().GetMyGuildId(onChecked, ShowError()))
        then();
}

void GuildScreens::ReturnToLandingPage()
{
    if (TarnwickChat::Exists())
        TarnwickChat::Instance().LeaveGuildRoomIfGone();
    MenuManager::Instance().PopUntil<LandingPage>();
}

void GuildScreens::GoToGuildMap()
{
    MenuManager::Instance().PopUntil<LandingPage>(false);
    BattleManager::ShowGuildsMapMenu();
}

std::string GuildScreens::DateText(DateTime time)
{
    return ToText(time.ToLocalTime());
}

void GuildListMenu::ClearRows()
{
    rows.clear();
    Redraw();
}

void GuildListMenu::Redraw()
{
    grid->ReloadData();
    scrollView->ResetPosition();
}

} // namespace glimmets
