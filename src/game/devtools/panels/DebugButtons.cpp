// The buttons of the debug panel, and its pages that hand out gummies and evolution materials.
#include "engine/io/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/actors/ActorUtils.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/stats/ArenaDataTrackerMenu.h"
#include "game/data/Database.h"
#include "game/devtools/cheats/CheatUtils.h"
#include "game/devtools/panels/Playback.h"
#include "game/devtools/panels/ReadOuts.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/detail/feeding/HeroFeedPanel.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/daily/DailyMissionsProfileDataManager.h"
#include "game/social/chat/ChatRoomMenuHandler.h"
#include "game/social/pvp/screens/UIPvpBaseMenu.h"
#include "game/ui/UIUtils.h"
#include "game/ui/displays/ShowAsset.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
void PlayClick()
{
    SoundManager::Instance().PlayClick();
}
} // namespace

/// A debug panel button that stands for a page of its own: it puts the page in the panel's place, and back.
class UIDebugSubPanelButton : public Component
{
public:
    // Swaps the two panels: the debug panel goes and the page comes. Cancel is the exact reverse,
    // so one of the two is active after either call.
    void OnClick()
    {
        DebugPanel()->SetActive(false);
        SubPanel()->SetActive(true);
    }

    void Cancel()
    {
        DebugPanel()->SetActive(true);
        SubPanel()->SetActive(false);
    }

protected:
    // The subclass supplies both objects. They are asked for as early as Awake, so the layout must
    // have bound them by then.
    virtual Handle<SceneObject> SubPanel() const = 0;
    virtual Handle<SceneObject> DebugPanel() const = 0;

private:
    // The page starts hidden, whatever its state in the layout, until OnClick shows it.
    void Awake() override { SubPanel()->SetActive(false); }
};

// Writes out a whole subclass from a class name and two field names. Each field name is used
// twice, as the member and, turned into a string, as the name that layouts bind, so the two cannot
// drift apart. OnClick and Cancel are inherited but described here for the concrete type. The
// semicolon is left to the line that uses the macro.
#define DEBUG_SUB_PANEL_BUTTON(Name, subPanel, debugPanel)                                                             \
    class Name : public UIDebugSubPanelButton                                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        static void Describe(Type<Name>& type)                                                                         \
        {                                                                                                              \
            type.Field(#subPanel, &Name::subPanel);                                                                    \
            type.Field(#debugPanel, &Name::debugPanel);                                                                \
            type.Method("OnClick", &Name::OnClick);                                                                    \
            type.Method("Cancel", &Name::Cancel);                                                                      \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        Handle<SceneObject> SubPanel() const override                                                                  \
        {                                                                                                              \
            return subPanel;                                                                                           \
        }                                                                                                              \
        Handle<SceneObject> DebugPanel() const override                                                                \
        {                                                                                                              \
            return debugPanel;                                                                                         \
        }                                                                                                              \
                                                                                                                       \
        Handle<SceneObject> subPanel;                                                                                  \
        Handle<SceneObject> debugPanel;                                                                                \
    }

// The four classes differ in nothing but their names. The field names are part of what layouts
// bind, so the underscores on some of them have to stay.
DEBUG_SUB_PANEL_BUTTON(UIDebugAddEvoMaterialsButton, evoMaterialsPanelObj, debugPanelObj);
DEBUG_SUB_PANEL_BUTTON(UIDebugAddGearButton, _gearPanelObj, _debugPanelObj);
DEBUG_SUB_PANEL_BUTTON(UIDebugAddGummiesButton, _gummyPanelObj, _debugPanelObj);
DEBUG_SUB_PANEL_BUTTON(UIDebugAddMaterialsButton, _materialsPanelObj, _debugPanelObj);

/// Shows or hides the debug panel.
class UIDebugToggle : public Component
{
public:
    static void Describe(Type<UIDebugToggle>& type)
    {
        type.Field("_debugPanel", &UIDebugToggle::_debugPanel);
        type.Method("OnClick", &UIDebugToggle::OnClick);
    }

    // Flips the panel's own active flag, so two clicks leave it as it was.
    void OnClick() { _debugPanel->SetActive(!_debugPanel->ActiveSelf()); }

private:
    Handle<SceneObject> _debugPanel;
};

/// Opens the chat room as soon as it is shown.
class UIDebugChatPanel : public Component
{
    void OnEnable() override { MenuManager::Instance().Push<ChatRoomMenuHandler>(); }
};

/// A button of the debug panel, with its handler in `OnClick`.
class DebugButton : public Component
{
public:
    virtual void OnClick() = 0;
};

// Describes the one handler that these buttons share. T is the concrete class, so each button's
// Describe needs only this call besides its own fields.
template <class T>
void DescribeClick(Type<T>& type)
{
    type.Method("OnClick", &T::OnClick);
}

class UIDebugClearGummiesButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugClearGummiesButton>& type) { DescribeClick(type); }

    void OnClick() override
    {
        GummyManager& gummies = GummyManager::Instance();
        // The list is fetched anew after each removal and its first entry is taken until nothing
        // is left. A failed removal ends the whole run: the same gummy would stay in front and the
        // loop would never finish.
        for (auto owned = gummies.gummies(); !owned.empty(); owned = gummies.gummies())
            if (!gummies.RemoveGummy(owned.front(), "Debug command"))
                return;
    }
};

class UIDebugCompleteDailiesButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugCompleteDailiesButton>& type) { DescribeClick(type); }

    void OnClick() override
    {
        PlayClick();
        auto& missions = DailyMissionsProfileDataManager::Instance();
        // Every mission in the list is marked, without asking whether it was completed before.
        for (const std::string& id : missions.GetDailyMissionsList())
            missions.SetDailyMissionCompleted(id);
    }
};

class UIDebugCopyPlayer : public Component
{
public:
    static void Describe(Type<UIDebugCopyPlayer>& type) { type.Method("OnCopy", &UIDebugCopyPlayer::OnCopy); }

    /// Quits once the copy has been made.
    void OnCopy() { CheatUtils::CopyPreparedPlayer(); }
};

class UIDebugResetPlayer : public Component
{
public:
    static void Describe(Type<UIDebugResetPlayer>& type) { type.Method("OnReset", &UIDebugResetPlayer::OnReset); }

    /// Quits once the server has wiped the player; the preferences stay.
    void OnReset() { CheatUtils::ResetPlayer(); }
};

class UIDebugDisplayPlayerID : public Component
{
public:
    static void Describe(Type<UIDebugDisplayPlayerID>& type)
    {
        type.Field("PlayerID", &UIDebugDisplayPlayerID::PlayerID);
    }

private:
    void Start() override
    {
        // The id comes from the preferences, not from the server, and is read once at the start.
        // An empty one gets a text of its own; an id of 42 would show as "Reset Player 42".
        const std::string id = Preferences::GetString("AccountID");
        PlayerID->SetText(id.empty() ? "No Known Player ID" : "Reset Player " + id);
    }

    Handle<Label> PlayerID;
};

// Takes the player to one point short of the next level, and with another click over the edge, so
// that both sides of a level-up can be looked at.
class UIDebugGainPlayerXP : public DebugButton
{
public:
    static void Describe(Type<UIDebugGainPlayerXP>& type)
    {
        type.Field("Label", &UIDebugGainPlayerXP::Label);
        DescribeClick(type);
    }

    void OnClick() override
    {
        PlayClick();
        User& player = *Game::user();
        // The current amount cancels out, which leaves the XP still required minus 1. With 100
        // required a click adds 99; with 1 required the result is 0, and max raises it to 1, so a
        // click always adds something.
        player.AddPlayerXP(std::max(1, NextLevelXP() - player.GetPlayerXPAmount() - 1), "Debug gain player xp");
        Refresh();
    }

private:
    void Start() override { Refresh(); }
    void Refresh()
    {
        // Shows the current XP against the target. With 250 owned and 100 required it reads
        // 250/350.
        Label->SetText(fmt::format("Add Player XP (current: {}/{})", Game::user()->GetPlayerXPAmount(), NextLevelXP()));
    }
    // The total that the next level takes.
    static int NextLevelXP() { return Game::user()->GetPlayerXPAmount() + Game::user()->GetXPRequiredForNextLevel(); }

    // The type is written with its namespace because the member itself is called Label, which
    // would otherwise hide the type's name inside the class.
    Handle<engine::Label> Label;
};

/// On the hero feed tab: the hero goes up a level at once.
class UIDebugLevelUpHero : public Component
{
public:
    static void Describe(Type<UIDebugLevelUpHero>& type)
    {
        type.Field("feedPanel", &UIDebugLevelUpHero::feedPanel);
        type.Method("LevelUpHero", &UIDebugLevelUpHero::LevelUpHero);
    }

    void LevelUpHero()
    {
        // The record is that of the hero on the feed panel, so a hero must be shown there. The XP
        // applied is exactly what the level-up requires, with nothing left over.
        const std::shared_ptr<GlimmetLevelProfileData> record = feedPanel->Record();
        record->ApplyXp(feedPanel->HeroTag(), record->GetXpReqForLevelUp());
        // Saved after the XP has been applied, so that the save holds the new level; the menus are
        // refreshed last and read the changed record.
        NetworkManager::SavePlayer();
        feedPanel->RefreshMenusForLevelUp();
    }

private:
    Handle<HeroFeedPanel> feedPanel;
};

class UIDebugHandednessButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugHandednessButton>& type)
    {
        type.Field("_label", &UIDebugHandednessButton::_label);
        DescribeClick(type);
    }

    void OnClick() override
    {
        PlayClick();
        // Flips the flag on the user itself, so the new value counts at once wherever it is read.
        // The handler asks for no save.
        Game::user()->IsLeftHanded = !Game::user()->IsLeftHanded;
        Refresh();
    }

private:
    void Awake() override { Refresh(); }
    // The label is derived from the user's flag each time, not from a copy kept here. Awake
    // already calls this, so the user must exist before the button does.
    void Refresh() { _label->SetText(Game::user()->IsLeftHanded ? "Left\nHanded" : "Right\nHanded"); }

    Handle<Label> _label;
};

class UIDebugHitCountButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugHitCountButton>& type) { DescribeClick(type); }

    void OnClick() override
    {
        const auto battle = GameStateManager::ActiveArenaData();
        // Outside a battle there is nothing to count, and the click has no effect.
        if (!battle)
            return;
        const auto context = std::make_shared<ArenaDataTrackerMenu::Context>();
        // The menu gets the tracker of the running battle through its context, so it shows the
        // figures of that battle.
        context->dataTracker = battle->dataTracker;
        // A popup over the battle: hidden under a screen, the battle screen would let go of its units' rings for good.
        MenuManager::Instance().Push<ArenaDataTrackerMenu>(context, false);
    }
};

class UIDebugPopCurrentMenu : public DebugButton
{
public:
    static void Describe(Type<UIDebugPopCurrentMenu>& type) { DescribeClick(type); }

    void OnClick() override
    {
        PlayClick();
        // The hub stays: with nothing under it, there would be no way on.
        if (MenuManager::Instance().Count() > 1)
            MenuManager::Instance().Pop(MenuManager::Options::Animated);
    }
};

class UIDebugPvpButton : public Component
{
public:
    static void Describe(Type<UIDebugPvpButton>& type) { type.Method("OnTap", &UIDebugPvpButton::OnTap); }

    void OnTap() { MenuManager::Instance().Push<UIPvpBaseMenu>(true); }
};

class UIDebugSaveButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugSaveButton>& type) { DescribeClick(type); }

    void OnClick() override
    {
        PlayClick();
        // Requests the same background save that the gummy and material buttons make after adding
        // something; here nothing is changed first.
        NetworkManager::BackgroundSavePlayer();
    }
};

class UIDebugShowMemory : public DebugButton
{
public:
    static void Describe(Type<UIDebugShowMemory>& type) { DescribeClick(type); }

    void OnClick() override
    {
        PlayClick();
        UIDebugHeapSize::TryToggleShowing();
    }
};

class UIDebugUnlockGlimmetsButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugUnlockGlimmetsButton>& type) { DescribeClick(type); }

    void OnClick() override
    {
        PlayClick();
        GlimmetManager& heroes = GlimmetManager::Instance();
        // Goes through the heroes whose development status is active and adds only those the
        // player lacks. Owned heroes are left as they are, so a second click adds nothing new.
        for (const std::string& tag : ActorUtils::GetAllHeroTagsWithActiveDevStatus())
            if (!heroes.ContainsGlimmet(tag))
                heroes.AddGlimmet(tag, false, "Debug unlocking all glimmets.");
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
        // The switch is flipped first and then read back: not recording now means that the click
        // stopped a recording, which is the moment to save it. The message below reads the same
        // state.
        manager.SetIsRecording(!manager.IsRecording());
        if (!manager.IsRecording())
            manager.SaveRecording();
        UIDebugMessage::ShowMessage(manager.IsRecording() ? "Recording" : "Saved");
    }

    /// Switches playing on and off. Switched on with nothing left to play, it plays the recording saved last.
    void OnPLAY()
    {
        Playback::PlaybackManager& manager = Playback::PlaybackManager::Instance();
        // The order of the tests matters, because PlaySavedRecording is called only when the two
        // before it are false. While playing, the click stops; when stopped with events left, it
        // resumes; with none left, the saved recording is started, and success means there is
        // nothing more to switch. If that fails, the plain switch is used after all.
        if (manager.IsPlaying() || manager.HasEventsLeft() || !manager.PlaySavedRecording())
            manager.SetIsPlaying(!manager.IsPlaying());
    }
};

// One cell of the material page: name, icon and count of a single material, and a button that adds
// one of it.
class UIDebugEvoMaterialsButton : public Component
{
public:
    static void Describe(Type<UIDebugEvoMaterialsButton>& type)
    {
        type.Field("evoMaterialName", &UIDebugEvoMaterialsButton::evoMaterialName);
        type.Field("countLabel", &UIDebugEvoMaterialsButton::countLabel);
        type.Field("iconLocator", &UIDebugEvoMaterialsButton::iconLocator);
        type.Method("OnAddClicked", &UIDebugEvoMaterialsButton::OnAddClicked);
    }

    // Meant to be called once for each button, right after it is created. Another call would put a
    // second icon beside the first, since nothing here empties the locator.
    void SetEvoMaterialId(const std::string& materialId)
    {
        // Stored first, as the name, the icon and RefreshCount all work from it.
        id = materialId;
        evoMaterialName->SetText(LocalizeUtils::GetString(id));
        const std::string icon = Database::Instance().GetItem<EvoMaterialDatabaseItem>().GetIcon(id);
        // The icon's path is captured by value because the load may finish after this method has
        // returned. The name and the count do not wait for it.
        LoadShared(*this, icon,
                   [this, icon] { Instantiate(VAMAPI::GetAsset<SceneObject>(icon), iconLocator->GetTransform()); });
        RefreshCount();
    }

    void OnAddClicked()
    {
        // Added, then shown, then saved in the background, so the label is up to date without
        // waiting for the save.
        EvoMaterialsManager::AddEvoMaterial(id, "Debug add material", 1);
        RefreshCount();
        NetworkManager::BackgroundSavePlayer();
    }

private:
    // Asks the manager for the count each time, so the label cannot drift from what the player
    // owns.
    void RefreshCount() { countLabel->SetText(std::to_string(EvoMaterialsManager::GetEvoMaterialCount(id))); }

    Handle<Label> evoMaterialName;
    Handle<Label> countLabel;
    Handle<SceneObject> iconLocator;
    std::string id;
};

/// Every evolution material, a hundred at a time, each with a button that adds one.
class UIDebugEvoMaterial : public Component
{
public:
    static void Describe(Type<UIDebugEvoMaterial>& type)
    {
        type.Field("evoMaterialPrefab", &UIDebugEvoMaterial::evoMaterialPrefab);
        type.Field("grid", &UIDebugEvoMaterial::grid);
        type.Field("materialScrollView", &UIDebugEvoMaterial::materialScrollView);
        type.Method("NextPage", &UIDebugEvoMaterial::NextPage);
        type.Method("InitMaterials", &UIDebugEvoMaterial::InitMaterials);
    }

    // Moves the window one page on; there is no way back. With 250 materials the pages are 0 to
    // 99, 100 to 199 and 200 to 249. The upper bound is then 300, which is past the count, and
    // further clicks do nothing.
    void NextPage()
    {
        if (maxMaterialCount >= materialCount)
            return;
        minMaterialCount += materialsPerPage;
        maxMaterialCount += materialsPerPage;
        // The old buttons must go first, because Display only adds.
        UIUtils::ClearChildren(*grid);
        Display();
    }

    void InitMaterials()
    {
        maxMaterialCount = materialsPerPage;
        Display();
    }

private:
    static constexpr int materialsPerPage = 100;

    void Awake() override
    {
        // The names are kept for the life of the page, so each page is cut from the same list and
        // the count taken here stays right.
        evoMaterialNames = Database::Instance().GetItem<EvoMaterialDatabaseItem>().GetAllMaterials();
        maxMaterialCount = materialsPerPage;
        materialCount = int(evoMaterialNames.size());
        Display();
    }

    void Display()
    {
        // Shows indices from the lower bound up to, but not including, the upper one. The second
        // test cuts the last page short: with 250 materials and an upper bound of 300 it stops
        // after index 249.
        for (int index = minMaterialCount; index < maxMaterialCount && index < materialCount; ++index)
        {
            const std::string& id = evoMaterialNames[size_t(index)];
            const Handle<SceneObject> button = UIUtils::AddChild(*grid, evoMaterialPrefab);
            button->SetName(id);
            // The prefab must carry this component; the button fills itself in from the id alone.
            button->GetComponent<UIDebugEvoMaterialsButton>()->SetEvoMaterialId(id);
        }
    }

    Handle<SceneObject> evoMaterialPrefab;
    /// Lays its children out itself.
    Handle<Widget> grid;
    Handle<ScrollView> materialScrollView;
    // First index of the current page; maxMaterialCount is one past its last and may exceed
    // materialCount.
    int minMaterialCount = 0;
    int maxMaterialCount = 0;
    int materialCount = 0;
    std::vector<std::string> evoMaterialNames;
};

// One cell of the gummy page. It shows a gummy's model, name and count, and its click adds more of
// that gummy.
class UIDebugGummyButton : public Component
{
public:
    static void Describe(Type<UIDebugGummyButton>& type)
    {
        type.Field("nameLabel", &UIDebugGummyButton::nameLabel);
        type.Field("countLabel", &UIDebugGummyButton::countLabel);
        type.Field("podLocator", &UIDebugGummyButton::podLocator);
        type.Field("shardLocator", &UIDebugGummyButton::shardLocator);
        type.Method("OnAddClicked", &UIDebugGummyButton::OnAddClicked);
    }

    const GummiesDatabaseItem::GummyData* GummyData() const { return gummyData; }
    // Keeps a pointer to the gummy and captures it by reference for the load, so the argument must
    // be an entry that outlives the button, never a temporary.
    void SetGummyData(const GummiesDatabaseItem::GummyData& gummy)
    {
        gummyData = &gummy;
        nameLabel->SetText(gummy.LocalizedName());
        // The model is made only when its prefab has been loaded, which may be after this method
        // has ended. The name and the count are shown without it.
        LoadShared(*this, GummyManager::Instance().GetPrefabPath(gummy.Id), [this, &gummy] {
            const Handle<SceneObject> model = GummyManager::Instance().InstantiateGummy(gummy.Id);
            // A hero's gummy goes to the shard locator, any other to the pod locator. Local
            // placement is kept, so the model sits relative to its new parent.
            model->GetTransform().SetParent(gummy.IsHero() ? shardLocator : podLocator, Keep::Local);
            // The model and everything under it take the button's layer, so that they are drawn
            // along with it.
            model->SetLayerRecursively(GetObject().Layer());
        });
        RefreshCount();
    }

    /// Shards come ten at a time, as a hero needs many.
    void OnAddClicked()
    {
        // Decided by the prefix of the id, unlike the placement of the model, which asks IsHero.
        // An id that starts with SHARD_ leads to ten calls, any other to one; the count and the
        // save follow once, after the last.
        for (int left = gummyData->Id.starts_with("SHARD_") ? 10 : 1; left > 0; --left)
            GummyManager::Instance().AddGummy(gummyData->Id, "Debug add gummy");
        RefreshCount();
        NetworkManager::BackgroundSavePlayer();
    }

private:
    void RefreshCount() { countLabel->SetText(std::to_string(GummyManager::Instance().GetNumGummies(gummyData->Id))); }

    Handle<Label> nameLabel;
    Handle<Label> countLabel;
    Handle<Transform> podLocator;
    Handle<Transform> shardLocator;
    // Not owned: it points into the gummy table. Null until SetGummyData has run, so neither the
    // click nor RefreshCount may come before that.
    const GummiesDatabaseItem::GummyData* gummyData = nullptr;
};

// Fills a grid with one button for each gummy in the database, and can hand out a few at random.
class UIDebugGummies : public Component
{
public:
    static void Describe(Type<UIDebugGummies>& type)
    {
        type.Field("_gummyPrefab", &UIDebugGummies::_gummyPrefab);
        type.Field("_grid", &UIDebugGummies::_grid);
        type.Field("_gummyScrollView", &UIDebugGummies::_gummyScrollView);
        // The only field described as optional; the member starts at 4.
        type.OptionalField("_numRandomGummies", &UIDebugGummies::_numRandomGummies);
        type.Method("AddRandomGummies", &UIDebugGummies::AddRandomGummies);
    }

    void AddRandomGummies()
    {
        const auto& gummies = Database::Instance().GetItem<GummiesDatabaseItem>().Gummies;
        // Each draw stands alone, so the same gummy may come more than once. The table must not be
        // empty, as a draw needs an entry to land on.
        for (int i = 0; i < _numRandomGummies; ++i)
        {
            // The table is reached through iterators, so the random number is the count of steps
            // from its beginning.
            const auto& [id, gummy] = *std::next(gummies.begin(), Random::Range(0, int(gummies.size())));
            GummyManager::Instance().AddGummy(id, "Debug add random gummy");
        }
        // One save covers all the gummies added above.
        NetworkManager::BackgroundSavePlayer();
    }

private:
    void Awake() override
    {
        // The whole table is laid out at once, without pages. The loop binds references to the
        // entries themselves, which is what SetGummyData needs, as each button holds on to its
        // entry.
        for (const auto& [id, gummy] : Database::Instance().GetItem<GummiesDatabaseItem>().Gummies)
        {
            const Handle<SceneObject> button = UIUtils::AddChild(*_grid, _gummyPrefab);
            // The group comes before the id, so names of one group share a beginning: group A with
            // id B gives GMY_A_B.
            button->SetName("GMY_" + gummy.Group + "_" + id);
            button->GetComponent<UIDebugGummyButton>()->SetGummyData(gummy);
        }
    }

    Handle<SceneObject> _gummyPrefab;
    Handle<Widget> _grid;
    Handle<ScrollView> _gummyScrollView;
    int _numRandomGummies = 4;
};

/// Buttons that only click, and read-outs that nothing fills, for panels laid out before their features.
class UIDebugClickOnly : public DebugButton
{
public:
    static void Describe(Type<UIDebugClickOnly>& type) { DescribeClick(type); }

    // Final behaviour for the subclasses below as they stand: none of them overrides it, so each
    // only makes the sound.
    void OnClick() override { PlayClick(); }
};

class UIDebugCreateLocalNotification : public UIDebugClickOnly
{
public:
    static void Describe(Type<UIDebugCreateLocalNotification>& type)
    {
        type.Field("Label", &UIDebugCreateLocalNotification::Label);
    }

private:
    Handle<engine::Label> Label;
};

// Adds nothing to its base but a type of its own, which is registered below under its own name.
class UIDebugShowGlimmet : public UIDebugClickOnly
{
};

class UIDebugShowRandomRewardsButton : public UIDebugClickOnly
{
};

/// Buttons whose handler is left empty in this build.
class UIDebugInertButton : public DebugButton
{
public:
    static void Describe(Type<UIDebugInertButton>& type) { DescribeClick(type); }

    // Unlike UIDebugClickOnly, this does not even play the click. An override is still needed,
    // since OnClick is pure virtual in DebugButton.
    void OnClick() override {}
};

// Its click is the empty one of the base; the separate type lets it be registered by its own name.
class UIDebugGumptionButton : public UIDebugInertButton
{
};

class UIDebugResetButton : public UIDebugInertButton
{
};

// Binds three labels and does no more: it has no handler and never writes to them, so they keep
// the text of the layout.
class UIDebugNotificationRegistration : public Component
{
public:
    static void Describe(Type<UIDebugNotificationRegistration>& type)
    {
        type.Field("DeclinedNotifications", &UIDebugNotificationRegistration::DeclinedNotifications);
        type.Field("MadeGumptionRequest", &UIDebugNotificationRegistration::MadeGumptionRequest);
        type.Field("DaysSinceLastRequest", &UIDebugNotificationRegistration::DaysSinceLastRequest);
    }

private:
    Handle<Label> DeclinedNotifications;
    Handle<Label> MadeGumptionRequest;
    Handle<Label> DaysSinceLastRequest;
};

// The second argument is the direct C++ base of the first, and each base in this file is listed
// ahead of the types derived from it. When a class changes its base, its line here has to follow.
REGISTER_TYPE(UIDebugSubPanelButton, Component);
REGISTER_TYPE(UIDebugAddEvoMaterialsButton, UIDebugSubPanelButton);
REGISTER_TYPE(UIDebugAddGearButton, UIDebugSubPanelButton);
REGISTER_TYPE(UIDebugAddGummiesButton, UIDebugSubPanelButton);
REGISTER_TYPE(UIDebugAddMaterialsButton, UIDebugSubPanelButton);
REGISTER_TYPE(UIDebugToggle, Component);
REGISTER_TYPE(UIDebugChatPanel, Component);
REGISTER_TYPE(DebugButton, Component);
REGISTER_TYPE(UIDebugClearGummiesButton, DebugButton);
REGISTER_TYPE(UIDebugCompleteDailiesButton, DebugButton);
REGISTER_TYPE(UIDebugCopyPlayer, Component);
REGISTER_TYPE(UIDebugResetPlayer, Component);
REGISTER_TYPE(UIDebugDisplayPlayerID, Component);
REGISTER_TYPE(UIDebugGainPlayerXP, DebugButton);
REGISTER_TYPE(UIDebugLevelUpHero, Component);
REGISTER_TYPE(UIDebugHandednessButton, DebugButton);
REGISTER_TYPE(UIDebugHitCountButton, DebugButton);
REGISTER_TYPE(UIDebugPopCurrentMenu, DebugButton);
REGISTER_TYPE(UIDebugPvpButton, Component);
REGISTER_TYPE(UIDebugSaveButton, DebugButton);
REGISTER_TYPE(UIDebugShowMemory, DebugButton);
REGISTER_TYPE(UIDebugUnlockGlimmetsButton, DebugButton);
REGISTER_TYPE(UIDebugPlayback, Component);
REGISTER_TYPE(UIDebugEvoMaterialsButton, Component);
REGISTER_TYPE(UIDebugEvoMaterial, Component);
REGISTER_TYPE(UIDebugGummyButton, Component);
REGISTER_TYPE(UIDebugGummies, Component);
REGISTER_TYPE(UIDebugClickOnly, DebugButton);
REGISTER_TYPE(UIDebugCreateLocalNotification, UIDebugClickOnly);
REGISTER_TYPE(UIDebugShowGlimmet, UIDebugClickOnly);
REGISTER_TYPE(UIDebugShowRandomRewardsButton, UIDebugClickOnly);
REGISTER_TYPE(UIDebugInertButton, DebugButton);
REGISTER_TYPE(UIDebugGumptionButton, UIDebugInertButton);
REGISTER_TYPE(UIDebugResetButton, UIDebugInertButton);
REGISTER_TYPE(UIDebugNotificationRegistration, Component);

} // namespace glimmets
