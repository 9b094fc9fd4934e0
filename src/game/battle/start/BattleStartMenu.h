// The screen between a mission's tile and its battle: the foes against the squad, the cost, and the way to the missions
// on either side.
#pragma once

#include "game/battle/hud/cards/CardData.h"
#include "game/foundation/EventManager.h"
#include "game/heroes/SquadProfileData.h"
#include "game/ui/menus/MenuBase.h"

namespace engine
{
class Label;
class PositionSpring;
class Widget;
} // namespace engine

namespace glimmets
{

class CardPanel;
class ChanceOfSuccess;
class GuildBankNav;
class IconSetter;
class UIBattlePlayButton;
class UIDragUnlock;

// What is shown follows from the mission in the context: squad index, hero count and both card
// lists are worked out from it before each showing, not set from outside.
class BattleStartMenu : public MenuBase
{
public:
    // The Enter values travel in the context of the screen that arrives. The Exit values are
    // passed only to SlideTo, for the screen that leaves.
    enum class EDisplayMethod
    {
        Normal,
        ExitLeft,
        ExitRight,
        EnterLeft,
        EnterRight
    };

    // Carries the mission into the menu and is also what Hide returns, so changes to it last
    // beyond one showing.
    struct BattleStartContext : MenuContextData
    {
        explicit BattleStartContext(std::shared_ptr<BaseTileData> mission,
                                    EDisplayMethod method = EDisplayMethod::Normal)
            : missionData(std::move(mission)), DisplayMethod(method)
        {
        }

        // Shared, because the purchase offer and the neighbour's screen each need to keep a
        // mission alive on their own.
        std::shared_ptr<BaseTileData> missionData;
        EDisplayMethod DisplayMethod;
    };

    // Sent with the "BattleStartMenu.Show" event, with the mission's id as its text.
    struct BattleStartMenuEventArgs : EventArgs
    {
        explicit BattleStartMenuEventArgs(std::string tileId) : id(std::move(tileId)) {}
        std::string ToString() const override { return id; }

        std::string id;
    };

    static void Describe(Type<BattleStartMenu>& type);

    Routine OnPrepare(MenuContext contextData, Callback doAbort) override;
    void Show(const MenuContext& contextData) override;
    MenuContext Hide() override;
    // PlayBattle disables the button; regaining focus enables it again if there are heroes.
    void OnGainFocus(const MenuContext&) override { TryShowPlayButton(); }

    void DoPlay() { PlayBattle(); }
    void DoEditSquad();
    void DoNextBattle();
    void DoPreviousBattle();
    void DoChanceOfSuccessInfoPopup();

    bool IsInputEnabled() const { return isInputEnabled; }

private:
    // The three looks of the control that leads to one neighbour.
    struct NeighbourControls
    {
        static void Describe(Type<NeighbourControls>& type);
        void Show(const Handle<BaseTileData>& neighbour, const Callback& onUnlock) const;

        Handle<UIDragUnlock> DragUnlock;
        Handle<UIDragUnlock> LockedDragUnlock;
        Handle<UIDragUnlock> UnavailableDragUnlock;
    };

    static Vector3 DisplayOffset(EDisplayMethod method);

    // Valid only after OnPrepare has set the context.
    BaseTileData& Mission() const { return *context->missionData; }
    void CollectCards();
    std::vector<std::string> PortraitPaths() const;
    void TryShowPlayButton();
    void SetInputEnabled(bool enabled);
    void PlayBattle();
    void SlideTo(const Handle<BaseTileData>& neighbour, EDisplayMethod enter, EDisplayMethod exit);
    // Turns input off and leaves it to onFinished to turn it on again. A later call discards the
    // callback of a spring that has not finished.
    void SpringFrom(Vector3 offset, Callback onFinished);
    Routine AwaitSpring(Callback onFinished);

    Handle<Label> battleName;
    Handle<CardPanel> heroPanel;
    Handle<CardPanel> enemyPanel;
    Handle<Label> leaderAbilityDescription;
    Handle<ChanceOfSuccess> chanceOfSuccess;
    Handle<SceneObject> dragUnlockParent;
    Handle<GuildBankNav> guildBankPrefab;
    // Created only for a guild mission, and given up in Hide.
    Handle<GuildBankNav> guildBank;
    Handle<Widget> page;
    // The page's authored room at the top, which the guild's purses add to.
    std::optional<float> pageTop;
    NeighbourControls previous;
    NeighbourControls next;
    // Its object is what moves, and its enabled state tells whether the movement is still going
    // on.
    Handle<PositionSpring> springPanel;
    Handle<UIBattlePlayButton> playButton;
    Handle<IconSetter> costIcon;

    // Starts false, so the guarded actions do nothing until the first spring has ended.
    bool isInputEnabled = false;
    std::shared_ptr<BattleStartContext> context;
    // The initial value is replaced in CollectCards, before the squad is looked up.
    ESquadIndex squadIndex = ESquadIndex::SizeFour;
    // Counts slots, not cards: it can be 4 while heroes is empty.
    int heroCount = 0;
    std::vector<CardData> enemies;
    std::vector<CardData> heroes;
    // Kept so that a new spring can stop the wait for the previous one.
    RunningRoutine springing;
};

} // namespace glimmets
