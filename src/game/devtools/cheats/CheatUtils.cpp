/*
 * Carries out the developer shortcuts and declares those that the cheat menu lists. Resetting or
 * copying the player goes through AddOrTellRefusal, which shows a dialog when the queue turns the
 * request down, and QuitOnSuccess, which ends the game once the server reports success. The folder
 * functions build their rows when a folder is first needed, and the popup and panel rows close the
 * menu before they act.
 */
#include "game/devtools/cheats/CheatUtils.h"

#include "engine/io/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "game/assets/AssetsUsageLogger.h"
#include "game/assets/VAMUtil.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/devtools/cheats/Cheat.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/account/PlayerDataService.h"
#include "game/net/boot/Game.h"
#include "game/net/version/UIUpgradeAppPopup.h"
#include "game/profile/User.h"
#include "game/profile/tables/PlayerLevelDatabaseItem.h"
#include "game/ui/cameras/CameraManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/ConnectionErrorPopup.h"
#include "game/ui/popups/GenericDialog.h"
#include "game/ui/popups/SimpleMessagePopup.h"
#include "game/ui/popups/SystemErrorPopup.h"

namespace glimmets
{

namespace
{
class CopyPlayerTransaction : public GameServerPostTransactionBase<BasicRequest, BasicResponse, BasicResponsePayload>
{
    using GameServerPostTransactionBase::GameServerPostTransactionBase;
    std::string RequestEndpoint() const override { return "amb/copytome"; }
};

// The queue takes nothing while the game is not logged in or another request waits for the player.
void AddOrTellRefusal(std::shared_ptr<ITransaction> transaction, const char* title, const char* nothingDone)
{
    if (!NetworkManager::AddTransaction(std::move(transaction)))
        CheatUtils::TellRefusal(title, nothingDone);
}

Delegate<void(const BasicResponsePayload&)> QuitOnSuccess(Callback beforeQuitting = {})
{
    // A reply without success leaves the game running and skips the callback. On success the owed
    // save is forgotten first, then the caller's callback runs, and the request to quit comes
    // last.
    return [beforeQuitting](const BasicResponsePayload& reply) {
        if (!reply.success)
            return;
        NetworkManager::ForgetOwedSave();
        beforeQuitting();
        FrameLoop::RequestQuit();
    };
}
} // namespace

void CheatUtils::ShortcutToBattle(const std::string& missionID)
{
    BattleManager::ShowPvEBattleStart(BattleManager::Data()->GetTile(missionID));
    CheatMenu::CloseIfOpen();
}

void CheatUtils::EnsurePlayerLevel(int desiredLevel)
{
    User& player = *Game::user();
    if (player.GetPlayerLevel() >= desiredLevel)
        return;
    // The table's entry is taken as the total XP for the level, so just the missing part is added:
    // an entry of 500 and a player with 320 give 180. A player already at or above the level has
    // returned by now.
    const int needed = Database::Instance().GetItem<PlayerLevelDatabaseItem>().PlayerLevel().at(desiredLevel);
    player.AddPlayerXP(needed - player.GetPlayerXPAmount(), "Debug to unlock campaign");
    player.UpdatePlayerLevel();
}

// nothingDone lands in the middle of a sentence, so it takes no capital and no full stop: "nothing
// was wiped" gives "so nothing was wiped."
void CheatUtils::TellRefusal(const std::string& title, const std::string& nothingDone)
{
    GenericDialog::Show(title,
                        fmt::format("The server cannot take this now, so {}. Try again in a moment.", nothingDone));
}

// The callback waits for a successful reply, so a refused or failed reset never reaches it.
void CheatUtils::ResetPlayer(Callback beforeQuitting)
{
    AddOrTellRefusal(std::make_shared<ResetPlayerTransaction>(NetworkManager::GameServer(),
                                                              QuitOnSuccess(std::move(beforeQuitting))),
                     "Reset Player", "nothing was wiped");
}

void CheatUtils::CopyPreparedPlayer()
{
    const BasicRequest request{{}, "JuneMilestone_StartingPlayerData"};
    AddOrTellRefusal(std::make_shared<CopyPlayerTransaction>(NetworkManager::GameServer(), request, QuitOnSuccess()),
                     "Copy Player", "nothing was copied");
}

void CheatUtils::ShortcutToHeroDetailPanel(const std::string&, int)
{
    CheatMenu::CloseIfOpen();
}

#if GLIMMETS_DEVELOPER
using Cheats::CheatItem;

namespace
{
constexpr float assetRecordingSeconds = 600;
RunState<bool> cheatUsingBloom;
// The manager that holds the bloom request. A restart makes a new one, which knows nothing of it.
RunState<Handle<CameraManager>> bloomRequestHolder;

std::shared_ptr<CheatItem> CloseThen(std::string name, Callback action)
{
    return std::make_shared<CheatItem>(std::move(name), true, [action] {
        CheatMenu::CloseIfOpen();
        action();
    });
}

void PushTestMessage()
{
    const auto context = std::make_shared<SimpleMessagePopup::Context>();
    context->title = "TEST TITLE";
    context->message = "TEST MESSAGE";
    context->okOnly = true;
    MenuManager::Instance().Push<SimpleMessagePopup>(context);
}

void ShowDownloadContent()
{
    Instantiate(VAMUtil::TryGetAssetFromResources<SceneObject>("UI_Reconstruction/PopUps_Global/downloadContent_PopUp"),
                MenuManager::Instance().UIRoot()->GetTransform());
}

// Runs when the folder is first needed, not when it is declared, so static initialization does not
// touch BattleManager. The tree then keeps the rows, and tiles added later get none. The lambdas
// copy the ID and do not depend on the tile.
CheatItem::List CheatGoToBattle()
{
    CheatItem::List entries;
    for (const auto& tile : BattleManager::Data()->GetAllTilesEnumerator())
        entries.push_back(
            std::make_shared<CheatItem>(tile->Id(), true, [id = tile->Id()] { CheatUtils::ShortcutToBattle(id); }));
    return entries;
}
} // namespace

CheatItem::List CheatControlPanels::CheatGetPanels()
{
    return {
        std::make_shared<CheatItem>("Server", true, [] { ShowPanel("UI/CheatMenu/ControlPanels/CheatServerPanel"); }),
        std::make_shared<CheatItem>("VAM", true, [] { ShowPanel("UI/CheatMenu/ControlPanels/CheatVAMPanel"); })};
}

void CheatControlPanels::ShowPanel(const std::string& panelPath)
{
    CheatMenu::CloseIfOpen();
    CheatMenu::ShowOverlay(panelPath);
}

std::vector<CheatPopupTester::Entry> CheatPopupTester::GetEntries()
{
    return {
        {"GenericDialog", [] { GenericDialog::Show("Some Title", "Some Message"); }},
        {"ConnectionErrorPopup", [] { ConnectionErrorPopup::Open([] {}, [] {}, true); }},
        {"SystemErrorPopup", [] { SystemAlerts::Instance().Push<SystemErrorPopup>(); }},
        {"UIUpgradeAppPopup", [] { MenuManager::Instance().Push<UIUpgradeAppPopup>(MenuManager::Options::Animated); }},
        {"DownloadContentPopup", ShowDownloadContent},
        {"SimpleMessagePopup", PushTestMessage}};
}

CheatItem::List CheatPopupTester::CheatPushMenu()
{
    CheatItem::List rows;
    for (Entry& entry : GetEntries())
        rows.insert(rows.begin(), CloseThen(std::move(entry.Name), std::move(entry.PushMenu)));
    return rows;
}

// Matches one push with one pop on the same manager. From off, a press pushes the request and
// returns true; the next pops it and returns false. Reading the value sends no request. If the
// held manager is gone, the state falls back to off, and the next press asks the present one.
bool CheatUtils::CheatUseBloom(bool change)
{
    *cheatUsingBloom = *cheatUsingBloom && *bloomRequestHolder;
    if (!change)
        return *cheatUsingBloom;
    if (*cheatUsingBloom)
        (*bloomRequestHolder)->PopRequest("BLOOM_FX_CAMERA");
    else
        (*bloomRequestHolder = CameraManager::Instance())->PushRequest("BLOOM_FX_CAMERA");
    return *cheatUsingBloom = !*cheatUsingBloom;
}

void CheatResetPlayer::ResetPlayerDataFromServer()
{
    // Passed as a callback, so the preferences are wiped after the server has reported success,
    // not before.
    CheatUtils::ResetPlayer(Preferences::DeleteAll);
}

void Cheat10MinAssetsRecording::CheatRecord10MinAssets()
{
    CheatUtils::ResetPlayer([] {
        // The wipe comes first; after StartRecording it would also delete any preference which
        // that call had written.
        Preferences::DeleteAll();
        AssetsUsageLogger::Instance().StartRecording(assetRecordingSeconds);
    });
}

// These run during static initialization and store just the path and the function; the tree is
// built later. The variable's name comes from the line number, so two declarations cannot share a
// line.
CHEAT_FOLDER("Control Panels", CheatControlPanels::CheatGetPanels);
CHEAT_FOLDER("Shortcuts/Push Menu", CheatPopupTester::CheatPushMenu);
CHEAT_FOLDER("Shortcuts/Battle", CheatGoToBattle);
CHEAT_VALUE("Test Modes/Bloom", CheatUtils::CheatUseBloom);
// The middle part of the path becomes a folder, which has to be opened before the command shows in
// the tree.
CHEAT("Player/Reset From Server/CONFIRM RESET PLAYER!", CheatResetPlayer::ResetPlayerDataFromServer);
CHEAT("Test Modes/Record 10 min Assets/THIS WILL RESET PLAYER!", Cheat10MinAssetsRecording::CheatRecord10MinAssets);
#endif

} // namespace glimmets
