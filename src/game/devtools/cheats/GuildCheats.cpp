/*
 * Each of the two developer cheats, listed in the cheat menu under Guilds, asks the guilds server
 * for the player's guild and starts its real request from the reply. The requests share one error
 * handler, which shows a popup, and a success ends in a dialog.
 */
#include "game/devtools/cheats/GuildCheats.h"

#include "game/devtools/cheats/Cheat.h"

#if GLIMMETS_DEVELOPER

#include "game/devtools/cheats/CheatMenu.h"
#include "game/net/NetworkManager.h"
#include "game/services/QuarbErrors.h"
#include "game/social/guilds/GlimmetsGuildServer.h"
#include "game/ui/popups/GenericDialog.h"

namespace glimmets::GuildCheats
{
namespace
{
void ShowError(const Quarb::QuarbRequestException& error)
{
    GlimmetsGuildServer::ShowErrorPopup(error);
}

/// Runs `action` with the player's guild, if they have one.
void WithMyGuild(std::function<void(int guildId)> action)
{
    CheatMenu::CloseIfOpen();
    NetworkManager::GuildsServer()->GetMyGuildId(
        [action](int guildId) {
            // An id of 0 or below counts as no guild, and the cheat ends without a message.
            if (guildId > 0)
                action(guildId);
        },
        ShowError);
}
} // namespace

void DoDestroyGuild()
{
    NetworkManager::GuildsServer()->DestroyMyGuild(
        [](bool destroyed) {
            if (destroyed)
                GenericDialog::Show("Guilds", "You destroyed your guild!");
        },
        ShowError);
}

void DoLeaveGuild(int guildId)
{
    NetworkManager::GuildsServer()->LeaveGuild(
        guildId, [](int) { GenericDialog::Show("Guilds", "You left your guild!"); }, ShowError);
}

void CheatDestroyGuild()
{
    // The id is dropped, as DestroyMyGuild takes none; the lookup only checks that there is a
    // guild.
    WithMyGuild([](int) { DoDestroyGuild(); });
}

void CheatLeaveGuild()
{
    WithMyGuild(DoLeaveGuild);
}

CHEAT("Guilds/Destroy", CheatDestroyGuild);
CHEAT("Guilds/Leave", CheatLeaveGuild);

} // namespace glimmets::GuildCheats

#endif
