#include "game/battle/states/common/BattleScreens.h"

#include "game/aiming/panel/ActiveAbilityPanel.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/battle/hud/ArenaMenu.h"
#include "game/battle/hud/ArenaMessagePopup.h"
#include "game/battle/hud/ArenaPauseMenu.h"
#include "game/battle/hud/UIArenaRoundCounter.h"
#include "game/battle/hud/cards/BossBattleInfoPopup.h"
#include "game/battle/loading/BattleLoader.h"
#include "game/battle/model/ArenaData.h"
#include "game/battle/start/BattleStartMenu.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{
namespace
{

MenuManager& Menus()
{
    return MenuManager::Instance();
}

// The turn logic runs on whether or not its screen is still up: a battle whose screens were taken down shows nothing.
Handle<ArenaHUDMenu> Hud()
{
    return Menus().GetFirst<ArenaHUDMenu>();
}

template <class Context>
MenuContext ContextOf(const std::shared_ptr<ArenaData>& arena)
{
    auto context = std::make_shared<Context>();
    context->arenaData = arena;
    return context;
}

} // namespace

void BattleScreens::OpenHud(const std::shared_ptr<ArenaData>& arena)
{
    Menus().RemoveFirst<BattleStartMenu>(false);
    Menus().RemoveFirst<BossBattleInfoPopup>(false);
    // Nothing of the screens that the battle was begun from may stay in sight, or in reach, while it runs.
    Menus().Push<ArenaHUDMenu>(ContextOf<ArenaHUDMenu::ArenaHUDContextData>(arena),
                               MenuManager::defaultPushOptions | MenuManager::Options::UnloadAllMenus);
}

void BattleScreens::OpenArenaMenu(const std::shared_ptr<ArenaData>& arena)
{
    Menus().Push<ArenaMenu>(ContextOf<ArenaMenu::ArenaContextData>(arena), false);
}

bool BattleScreens::IsPreparing()
{
    return Menus().Transition().IsMenuPreparing();
}

Handle<Tracked> BattleScreens::AssetBucket()
{
    return Menus().GetFirst<ArenaMenu>();
}

void BattleScreens::Close(bool showNext)
{
    // A pause asked for just before the end goes with the battle; left behind, it would freeze the results.
    Menus().RemoveFirst<ArenaPauseMenu>(false);
    // So do the texts over it: put away behind a screen and brought back, a banner stays for good, out of sight and
    // taking the back key.
    while (Menus().IsMenuTypeInStack<ArenaMessagePopup>())
        Menus().RemoveFirst<ArenaMessagePopup>(false);
    while (Menus().IsMenuTypeInStack<ArenaGreatShotPopup>())
        Menus().RemoveFirst<ArenaGreatShotPopup>(false);
    Menus().RemoveFirst<ActiveAbilityPanel>(false);
    Menus().RemoveFirst<ArenaMenu>(false);
    Menus().RemoveFirst<ArenaHUDMenu>(showNext);
}

void BattleScreens::HidePauseButton()
{
    EventManager::NotifyEvent(ArenaHUDMenu::HidePauseButtonEvent);
}

void BattleScreens::ShowObjectives()
{
    if (const Handle<ArenaHUDMenu> hud = Hud())
        hud->DisplayPauseButtonObjectives();
}

void BattleScreens::ShowIntro(const ArenaData& arena)
{
    const Handle<ArenaHUDMenu> hud = Hud();
    if (!hud)
        return;
    using Mode = UIArenaRoundCounter::ERoundCounterMode;
    if (arena.stateData.DoesRuleSetHaveRoundsRequirement())
        hud->RoundCounter().SetMode(Mode::ROUNDS);
    else if (arena.battleLoader->LayoutData().StageCount() > 1)
        hud->RoundCounter().SetMode(Mode::WAVES);
    hud->ShowIntro();
}

void BattleScreens::ShowPlayerTurn()
{
    if (const Handle<ArenaHUDMenu> hud = Hud())
        hud->ShowPlayerTurn();
}

void BattleScreens::ShowEnemyTurn()
{
    if (const Handle<ArenaHUDMenu> hud = Hud())
        hud->ShowEnemyTurn();
}

void BattleScreens::ShowWave()
{
    if (const Handle<ArenaHUDMenu> hud = Hud())
        hud->RoundCounter().SetWaveCount();
}

void BattleBanner::Show(const std::string& message, const Options& options)
{
    const auto context = std::make_shared<ArenaMessagePopup::MessageContext>();
    context->message = message;
    context->duration = options.duration.value_or(context->duration);
    context->shouldLocalize = !options.isLocalized;
    context->showBossBanner = options.showBossBanner;
    if (options.isNegative)
        context->type = ArenaMessagePopup::EMessageType::Negative;

    const auto remember = [this](Handle<ArenaMessagePopup> shown) {
        popup = shown;
        hasAppeared = true;
    };
    Menus().Push<ArenaMessagePopup>(context, false, {this, remember});
}

void BattleBanner::ShowStageIntro(int stageIndex)
{
    Show(LocalizeUtils::GetString("ARENA_MSG_STAGE_INTRO", stageIndex + 1), {.isLocalized = true});
}

void BattleBanner::Forget()
{
    popup = nullptr;
    hasAppeared = false;
}

bool BattleBanner::IsAnimating() const
{
    return popup && popup.As<ArenaMessagePopup>()->IsMessageAnimating();
}

} // namespace glimmets
