// The buttons of the debug panel, and its pages that hand out gummies and evolution materials.
#include "engine/io/Preferences.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/stats/ArenaDataTrackerMenu.h"
#include "game/data/Database.h"
#include "game/devtools/cheats/CheatMenu.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/devtools/panels/Playback.h"
#include "game/devtools/panels/ReadOuts.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetManager.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/social/pvp/screens/UIPvpBaseMenu.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

class DebugButton : public Component, public TouchReceiver
{
    /// For a button whose text follows what it changes.
    virtual std::optional<std::string> Caption() const { return std::nullopt; }

    void Update() override
    {
        if (const auto caption = Caption())
            GetComponentInChildren<Label>()->SetText(*caption);
    }
};

/// Swaps one panel for another, either way.
class UIDebugToggle : public DebugButton
{
public:
    static void Describe(Type<UIDebugToggle>& type) { type.Field("panels", &UIDebugToggle::panels); }

private:
    void OnClick() override
    {
        for (const auto& panel : panels)
            panel->SetActive(!panel->ActiveSelf());
    }

    std::vector<Handle<SceneObject>> panels;
};

class UIDebugClearGummiesButton : public DebugButton
{
    void OnClick() override
    {
        for (const std::string& id : GummyManager::Instance().gummies())
            GummyManager::Instance().RemoveGummy(id, "Debug command");
    }
};

class UIDebugCompleteDailiesButton : public DebugButton
{
    void OnClick() override
    {
        auto& missions = DailyMissionsProfileDataManager::Instance();
        for (const std::string& id : missions.GetDailyMissionsList())
            missions.SetDailyMissionCompleted(id);
    }
};

class UIDebugCopyPlayer : public DebugButton
{
    void OnClick() override { CheatUtils::CopyPreparedPlayer(); }
};

class UIDebugResetPlayer : public DebugButton
{
    void OnClick() override { CheatUtils::ResetPlayer(); }
    std::optional<std::string> Caption() const override
    {
        return Preferences::HasKey("AccountID") ? "Reset Player " + Preferences::GetString("AccountID")
                                                : "No Known Player ID";
    }
};

class UIDebugGainPlayerXP : public DebugButton
{
    void OnClick() override
    {
        User& player = *Game::user();
        player.AddPlayerXP(std::max(1, player.GetXPRequiredForNextLevel() - player.GetPlayerXPAmount() - 1),
                           "Debug gain player xp");
    }
    std::optional<std::string> Caption() const override
    {
        return fmt::format("Add Player XP (current: {}/{})", Game::user()->GetPlayerXPAmount(),
                           Game::user()->GetXPRequiredForNextLevel());
    }
};

class UIDebugHandednessButton : public DebugButton
{
    void OnClick() override { Game::user()->IsLeftHanded = !Game::user()->IsLeftHanded; }
    std::optional<std::string> Caption() const override
    {
        return Game::user()->IsLeftHanded ? "Left\nHanded" : "Right\nHanded";
    }
};

class UIDebugHitCountButton : public DebugButton
{
    void OnClick() override
    {
        const auto battle = GameStateManager::ActiveArenaData();
        if (!battle)
            return;
        const auto context = std::make_shared<ArenaDataTrackerMenu::Context>();
        context->dataTracker = battle->dataTracker;
        MenuManager::Instance().Push<ArenaDataTrackerMenu>(context);
    }
};

class UIDebugPopCurrentMenu : public DebugButton
{
    void OnClick() override { MenuManager::Instance().Pop(); }
};

class UIDebugPvpButton : public DebugButton
{
    void OnClick() override
    {
        CheatMenu::CloseIfOpen();
        MenuManager::Instance().Push<UIPvpBaseMenu>(true);
    }
};

class UIDebugSaveButton : public DebugButton
{
    void OnClick() override
    {
        NetworkManager::BackgroundSavePlayer();
        UIDebugMessage::ShowMessage("Saving");
    }
};

class UIDebugShowMemory : public DebugButton
{
    void OnClick() override { UIDebugHeapSize::TryToggleShowing(); }
};

class UIDebugUnlockGlimmetsButton : public DebugButton
{
    void OnClick() override
    {
        GlimmetManager& heroes = GlimmetManager::Instance();
        for (const std::string& tag : ActorUtils::GetAllHeroTagsWithActiveDevStatus())
            if (!heroes.ContainsGlimmet(tag))
                heroes.AddGlimmet(tag, true, "Debug unlocking all glimmets.");
    }
};

class UIDebugPlayback : public Component
{
public:
    static void Describe(Type<UIDebugPlayback>& type)
    {
        type.Method("OnREC", &UIDebugPlayback::OnREC);
        type.Method("OnPLAY", &UIDebugPlayback::OnPLAY);
    }

    /// Stopping saves the recording.
    void OnREC()
    {
        Playback::PlaybackManager& manager = Playback::PlaybackManager::Instance();
        manager.isRecording = !manager.isRecording;
        if (!manager.isRecording)
            manager.SaveRecording();
        UIDebugMessage::ShowMessage(manager.isRecording ? "Recording" : "Saved");
    }

    void OnPLAY()
    {
        Playback::PlaybackManager& manager = Playback::PlaybackManager::Instance();
        manager.isPlaying ? void(manager.isPlaying = false) : manager.PlaySavedRecording();
    }
};

/// A list with a button for each item, which shows how many the player has and adds more.
class DebugItemPage : public Component
{
public:
    static void Describe(Type<DebugItemPage>& type)
    {
        type.Field("grid", &DebugItemPage::grid);
        type.Field("buttonPrefab", &DebugItemPage::buttonPrefab);
    }

protected:
    void AddButton(const std::string& objectName, std::string caption, std::function<int()> count, Callback add)
    {
        const auto button = UIUtils::AddChild(*grid, buttonPrefab)->GetComponent<UIButton>();
        const auto showCount = [=] {
            button->GetComponentInChildren<Label>()->SetText(fmt::format("{}: {}", caption, count()));
        };
        button->SetName(objectName);
        button->AddOnClickDelegate(std::move(add));
        button->AddOnClickDelegate(showCount);
        button->AddOnClickDelegate([] { NetworkManager::BackgroundSavePlayer(); });
        showCount();
    }

private:
    Handle<Widget> grid;
    Handle<SceneObject> buttonPrefab;
};

class UIDebugEvoMaterial : public DebugItemPage
{
    void Start() override
    {
        for (const std::string& id : Database::Instance().GetItem<EvoMaterialDatabaseItem>().GetAllMaterials())
            AddButton(
                id, LocalizeUtils::GetString(id), [id] { return EvoMaterialsManager::GetEvoMaterialCount(id); },
                [id] { EvoMaterialsManager::AddEvoMaterial(id, "Debug add material", 1); });
    }
};

class UIDebugGummies : public DebugItemPage
{
public:
    static void Describe(Type<UIDebugGummies>& type)
    {
        type.Method("AddRandomGummies", &UIDebugGummies::AddRandomGummies);
    }

    void AddRandomGummies()
    {
        for (int i = 0; i < numRandomGummies; ++i)
            GummyManager::Instance().AddGummy(Random::Pick(ids), "Debug add random gummy");
        NetworkManager::BackgroundSavePlayer();
    }

private:
    static constexpr int numRandomGummies = 4;

    static void Add(const std::string& id)
    {
        for (int left = id.starts_with("SHARD_") ? 10 : 1; left > 0; --left)
            GummyManager::Instance().AddGummy(id, "Debug add gummy");
    }

    void Start() override
    {
        for (const auto& [id, gummy] : Database::Instance().GetItem<GummiesDatabaseItem>().Gummies)
        {
            ids.push_back(id);
            AddButton(
                "GMY_" + gummy.Group + "_" + id, gummy.LocalizedName(),
                [id] { return GummyManager::Instance().GetNumGummies(id); }, [id] { Add(id); });
        }
    }

    std::vector<std::string> ids;
};

REGISTER_TYPE(UIDebugToggle, Component);
REGISTER_TYPE(UIDebugClearGummiesButton, Component);
REGISTER_TYPE(UIDebugCompleteDailiesButton, Component);
REGISTER_TYPE(UIDebugCopyPlayer, Component);
REGISTER_TYPE(UIDebugResetPlayer, Component);
REGISTER_TYPE(UIDebugGainPlayerXP, Component);
REGISTER_TYPE(UIDebugHandednessButton, Component);
REGISTER_TYPE(UIDebugHitCountButton, Component);
REGISTER_TYPE(UIDebugPopCurrentMenu, Component);
REGISTER_TYPE(UIDebugPvpButton, Component);
REGISTER_TYPE(UIDebugSaveButton, Component);
REGISTER_TYPE(UIDebugShowMemory, Component);
REGISTER_TYPE(UIDebugUnlockGlimmetsButton, Component);
REGISTER_TYPE(UIDebugPlayback, Component);
REGISTER_TYPE(DebugItemPage, Component);
REGISTER_TYPE(UIDebugEvoMaterial, DebugItemPage);
REGISTER_TYPE(UIDebugGummies, DebugItemPage);

} // namespace glimmets
