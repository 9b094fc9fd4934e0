#include "game/battle/states/common/BattleScreens.h"

#include "game/aiming/panel/ActiveAbilityPanel.h"
#include "game/battle/hud/ArenaHUDMenu.h"
#include "game/battle/hud/ArenaMenu.h"
#include "game/battle/hud/ArenaMessagePopup.h"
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

ArenaHUDMenu& Hud()
{
    return *Menus().GetFirst<ArenaHUDMenu>();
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
    Menus().Push<ArenaHUDMenu>(ContextOf<ArenaHUDMenu::ArenaHUDContextData>(arena), true);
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
    Menus().RemoveFirst<ActiveAbilityPanel>(false);
    Menus().RemoveFirst<ArenaMenu>(false);
    Menus().RemoveFirst<ArenaHUDMenu>(showNext);
}

void BattleScreens::ShowObjectives()
{
    if (const Handle<ArenaHUDMenu> hud = Menus().GetFirst<ArenaHUDMenu>())
        hud->DisplayPauseButtonObjectives();
}

void BattleScreens::ShowIntro(const ArenaData& arena)
{
    using Mode = UIArenaRoundCounter::ERoundCounterMode;
    if (arena.stateData.DoesRuleSetHaveRoundsRequirement())
        Hud().RoundCounter().SetMode(Mode::ROUNDS);
    else if (arena.battleLoader->LayoutData().StageCount() > 1)
        Hud().RoundCounter().SetMode(Mode::WAVES);
    Hud().ShowIntro();
}

void BattleScreens::ShowPlayerTurn()
{
    Hud().ShowPlayerTurn();
}

void BattleScreens::ShowEnemyTurn()
{
    Hud().ShowEnemyTurn();
}

void BattleScreens::ShowWave()
{
    Hud().RoundCounter().SetWaveCount();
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
