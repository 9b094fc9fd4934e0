/*
 * Runs the screen that comes before a battle: it gathers the cards of both sides, checks the
 * stamina, starts the battle and slides to neighbouring missions. OnPrepare stores the context and
 * collects the cards, Show fills the widgets from them, and Hide empties the lists again. A slide
 * pushes a second menu of this type for the neighbour, while this one springs away and then
 * removes itself. Input is off while a spring runs, and playing, squad editing and sliding check
 * that flag first.
 */
#include "game/battle/start/BattleStartMenu.h"

#include "engine/render/Screen.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tween/Tweens.h"
#include "game/actors/ActorUtils.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/battle/BattleManager.h"
#include "game/battle/hud/cards/BossBattleInfoPopup.h"
#include "game/battle/hud/cards/CardPanel.h"
#include "game/battle/start/BattleWidgets.h"
#include "game/battle/start/ChanceOfSuccess.h"
#include "game/battle/start/UIDragUnlock.h"
#include "game/fx/audio/SoundManager.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/SquadManager.h"
#include "game/heroes/list/UIHeroSelect.h"
#include "game/heroes/squads/HeroSquadPanel.h"
#include "game/maps/data/BaseTileData.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"
#include "game/profile/rewards/ui/IconSetter.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/screens/GuildNavs.h"
#include "game/store/ui/NotEnoughPopups.h"
#include "game/store/ui/UIPointOfPurchasePopup.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

using enum BattleStartMenu::EDisplayMethod;

constexpr float springStrength = 18;

namespace
{

// Asks for the mission's full cost, not for the missing part. The purchase callback holds its own
// shared pointer, so the mission outlives this menu if need be, and it starts the battle without
// passing through the menu again.
void OfferStamina(const std::shared_ptr<BaseTileData>& mission)
{
    const auto shortage = std::make_shared<UIPointOfPurchasePopupContext>();
    shortage->insufficientItemId = ItemIds::Stamina;
    shortage->requiredAmount = mission->GumptionCost();
    shortage->onBoughtItNow = [mission] { BattleManager::PlayBattle(mission); };
    MenuManager::Instance().Push<UIPointOfPurchasePopup>(shortage, false);
}

} // namespace

REGISTER_MENU(BattleStartMenu, MenuBase, "UI/BattleStart/BattleStartMenu");

void BattleStartMenu::NeighbourControls::Describe(Type<NeighbourControls>& type)
{
    type.Field("DragUnlock", &NeighbourControls::DragUnlock);
    type.Field("LockedDragUnlock", &NeighbourControls::LockedDragUnlock);
    type.Field("UnavailableDragUnlock", &NeighbourControls::UnavailableDragUnlock);
}

void BattleStartMenu::NeighbourControls::Show(const Handle<BaseTileData>& neighbour, const Callback& onUnlock) const
{
    // Exactly one of the three controls ends up active: open neighbour, locked neighbour, or no
    // neighbour.
    DragUnlock->GetObject().SetActive(neighbour && neighbour->IsUnlocked());
    LockedDragUnlock->GetObject().SetActive(neighbour && !neighbour->IsUnlocked());
    UnavailableDragUnlock->GetObject().SetActive(!neighbour);
    // Removing before adding keeps a single subscription when Show runs again, so one drag does
    // not trigger two slides.
    DragUnlock->onDragUnlock -= onUnlock;
    DragUnlock->onDragUnlock += onUnlock;
}

void BattleStartMenu::Describe(Type<BattleStartMenu>& type)
{
    type.Field("BattleName", &BattleStartMenu::battleName);
    type.Field("HeroPanel", &BattleStartMenu::heroPanel);
    type.Field("EnemyPanel", &BattleStartMenu::enemyPanel);
    type.Field("LeaderAbilityDescription", &BattleStartMenu::leaderAbilityDescription);
    type.Field("ChanceOfSuccess", &BattleStartMenu::chanceOfSuccess);
    type.Field("DragUnlockParent", &BattleStartMenu::dragUnlockParent);
    type.Field("Previous", &BattleStartMenu::previous);
    type.Field("Next", &BattleStartMenu::next);
    type.Field("SpringPanel", &BattleStartMenu::springPanel);
    type.Field("CostIcon", &BattleStartMenu::costIcon);
    type.Field("GuildBankPrefab", &BattleStartMenu::guildBankPrefab);
    type.Field("PlayButton", &BattleStartMenu::playButton);
    type.Field("Page", &BattleStartMenu::page);
    type.Method("DoPlay", &BattleStartMenu::DoPlay);
    type.Method("DoEditSquad", &BattleStartMenu::DoEditSquad);
    type.Method("DoChanceOfSuccessInfoPopup", &BattleStartMenu::DoChanceOfSuccessInfoPopup);
}

Routine BattleStartMenu::OnPrepare(MenuContext, Callback)
{
    // The context has to be set first, because CollectCards reaches the mission through it.
    // PortraitPaths in turn reads the lists that CollectCards fills.
    context = ContextAs<BattleStartContext>();
    CollectCards();
    co_await AssetsRegistrar::LoadAssetsRoutine(this, PortraitPaths());
}

void BattleStartMenu::CollectCards()
{
    const BattleLayoutData& layout = *Mission().LayoutData();
    // The hero slots of the first stage decide the squad size for the whole mission.
    heroCount = static_cast<int>(layout.Stage(0).heroes.size());
    squadIndex = SquadManager::GetRecommendedSquadIndex(heroCount);
    // Comes before the squad is read, so that the cards reflect whatever the auto-fill changes.
    SquadManager::Instance().TryAutoFillRecommendedSquad(squadIndex);
    heroes = CardPanel::GetSquadList(*SquadManager::Instance().GetSquad(squadIndex), heroCount);

    enemies.clear();
    // Keeps the first card of each tag: foes tagged A, A, B are listed as A, B. Show rates the
    // chance of success from this shortened list too, so repeated foes do not weigh more.
    for (const CardData& card : CardPanel::GetEnemies(Mission(), layout))
        if (std::ranges::count(enemies, card.tag, &CardData::tag) == 0)
            enemies.push_back(card);
}

std::vector<std::string> BattleStartMenu::PortraitPaths() const
{
    const GlimmetManager& owned = GlimmetManager::Instance();
    std::vector<std::string> paths;
    for (const CardData& hero : heroes)
    {
        // The squad can hold a hero that the player does not own and that has no level data; its
        // portrait is then the one for level 1.
        const int evoLevel = owned.ContainsGlimmet(hero.tag) ? owned.GetGlimmetLevelData(hero.tag)->EvoLevel() : 1;
        paths.push_back(ActorUtils::GetPortraitPath(hero.Definition(), evoLevel));
    }
    // Loads portraits only for foes that get a position: with 8 foes and 5 positions, the first 5.
    // The minimum also keeps the count within the span, as first() must not be asked for more
    // elements than there are.
    for (const CardData& enemy : std::span(enemies).first(std::min(enemies.size(), enemyPanel->PositionCount())))
        paths.push_back(ActorUtils::GetPortraitPath(enemy.Definition(), std::nullopt, enemy.ElementString()));
    return paths;
}

void BattleStartMenu::Show(const MenuContext&)
{
    // Undoes the shift that SlideTo gives this transform when the screen leaves.
    GetTransform().SetLocalPosition({});
    // Even with no offset to cover, input comes back only through the spring's callback.
    SpringFrom(DisplayOffset(context->DisplayMethod), {this, [this] { SetInputEnabled(true); }});

    battleName->SetText(Mission().Title());
    enemyPanel->Show(enemies, static_cast<int>(enemies.size()), false);
    heroPanel->Show(heroes, heroCount, UIHeroSelect::AreAnyHeroesAvailableForSummon());
    chanceOfSuccess->SetChanceADefeatsB(heroes, enemies);
    playButton->SetStamina(Mission().GumptionCost());
    leaderAbilityDescription->SetText(HeroSquadPanel::LeaderAbilityText(squadIndex));
    TryShowPlayButton();
    previous.Show(Mission().Previous(), {this, &BattleStartMenu::DoPreviousBattle});
    next.Show(Mission().Next(), {this, &BattleStartMenu::DoNextBattle});
    if (Mission().IsGuildBattle())
        guildBank = NavStack::InstantiateAndPushNav(guildBankPrefab);
    // The guild's purses hang below the top bar, so the page moves down by as much.
    pageTop = pageTop.value_or(page->margin.top);
    // Adding to the remembered margin, not to the current one, keeps repeated calls from piling
    // up: an authored 20 and a bank of 60 give 80 each time, not 140 at the second call.
    page->margin.top = *pageTop + (guildBank ? guildBank->Height() : 0);
    // A guild mission with no running event also ends up with the campaign icon.
    if (const GuildEventPtr event = GuildEventManager::RunningEvent(); event && Mission().IsGuildBattle())
        costIcon->SetIcon(event->EventStaminaInventoryId());
    else
        costIcon->SetIcon(ECurrencyType::Stamina_Campaign);
    EventManager::NotifyEvent("BattleStartMenu.Show", BattleStartMenuEventArgs(Mission().Id()));
}

MenuContext BattleStartMenu::Hide()
{
    NavStack::KillNav(guildBank);
    enemies.clear();
    heroes.clear();
    // The returned context may be used to show the menu again; with Normal it then appears in
    // place instead of sliding in from a side.
    context->DisplayMethod = Normal;
    return context;
}

void BattleStartMenu::TryShowPlayButton()
{
    // An empty squad cannot start a battle.
    playButton->SetIsEnabled(!heroes.empty());
}

void BattleStartMenu::SetInputEnabled(bool enabled)
{
    isInputEnabled = enabled;
    // Takes the drag controls away as well, so a slide cannot be started by dragging while another
    // is under way.
    dragUnlockParent->SetActive(enabled);
}

void BattleStartMenu::PlayBattle()
{
    if (!isInputEnabled)
        return;
    // Set before the stamina check, because a purchase made from the offer starts the battle
    // directly and needs the squad to be chosen by then.
    SquadManager::Instance().SetCurrentSquadID(squadIndex);
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    const GumptionManagerBase* eventStamina = event ? event->GetGumptionManager() : nullptr;
    // Null for a guild mission when no event runs or the event has no stamina manager. The check
    // below then counts the cost as not covered without touching the pointer.
    const GumptionManagerBase* stamina = Mission().IsGuildBattle() ? eventStamina : &Game::user()->Gumption();
    const bool isCovered = stamina && stamina->DoesUserHaveEnoughStamina(Mission().GumptionCost());
    if (!isCovered)
    {
        SoundManager::Instance().PlayClickReject();
        // Outside its event a guild mission has no stamina to buy, and the player is only told so.
        if (Mission().IsGuildBattle())
            UINotEnoughPopup::Open(event ? event->EventStaminaInventoryId() : "");
        else
            OfferStamina(context->missionData);
        return;
    }
    SoundManager::Instance().PlayClick();
    // Disabled before the start, so that a second press does not launch the battle again.
    playButton->SetIsEnabled(false);
    // Hands over a copy of the pointer, so the context keeps its mission.
    BattleManager::PlayBattle(std::shared_ptr(context->missionData));
}

void BattleStartMenu::DoEditSquad()
{
    if (!isInputEnabled)
        return;
    SoundManager::Instance().PlayClick();
    MenuManager::Instance().Push<HeroSquadPanel>(std::make_shared<HeroSquadPanelContextData>(squadIndex, heroCount));
}

void BattleStartMenu::DoChanceOfSuccessInfoPopup()
{
    MenuManager::Instance().Push<ChanceOfSuccessInfoPopup>(false);
}

void BattleStartMenu::DoNextBattle()
{
    SlideTo(Mission().Next(), EnterRight, ExitLeft);
}

void BattleStartMenu::DoPreviousBattle()
{
    SlideTo(Mission().Previous(), EnterLeft, ExitRight);
}

// The neighbour must exist, as it is dereferenced below. The drag control that leads here is
// active only for a neighbour that is present and unlocked.
void BattleStartMenu::SlideTo(const Handle<BaseTileData>& neighbour, EDisplayMethod enter, EDisplayMethod exit)
{
    if (!isInputEnabled)
        return;
    MenuManager& menus = MenuManager::Instance();
    // The popup describes the boss mission being left, so it goes before the neighbour's screen is
    // pushed.
    if (Mission().IsBoss())
        menus.RemoveFirst<BossBattleInfoPopup>(false);
    menus.Push<BattleStartMenu>(std::make_shared<BattleStartContext>(neighbour->shared_from_this(), enter), false);

    // The spring always ends at the screen's origin, so it is the screen that moves aside.
    GetTransform().SetLocalPosition(-DisplayOffset(exit));
    // At first the two offsets cancel. On a screen 1000 wide, ExitLeft puts the menu at -2000 and
    // the panel at +2000, so nothing jumps; as the panel springs to 0, the content glides to
    // -2000. Only then is the menu removed.
    SpringFrom(DisplayOffset(exit), {this, [this] { MenuManager::Instance().Remove(Handle<MenuBase>(this)); }});
}

Vector3 BattleStartMenu::DisplayOffset(EDisplayMethod method)
{
    if (method == Normal)
        return {};
    const float distance = 2 * Screen::Size().x;
    // EnterRight and ExitLeft share a sign because SlideTo negates the offset for the menu: one
    // starts on the right, the other ends on the left. At a width of 1000 they give 2000, the
    // other two -2000.
    return {method == EnterRight || method == ExitLeft ? distance : -distance, 0, 0};
}

void BattleStartMenu::SpringFrom(Vector3 offset, Callback onFinished)
{
    SetInputEnabled(false);
    springPanel->GetTransform().SetLocalPosition(offset);
    PositionSpring::Begin(springPanel->GetObject(), {}, springStrength);
    // Drops the wait of an earlier spring. Otherwise the callback from Show could switch input
    // back on at the end of a slide that takes the screen away.
    springing.Stop();
    springing = StartRoutine(AwaitSpring(std::move(onFinished)));
}

Routine BattleStartMenu::AwaitSpring(Callback onFinished)
{
    // A disabled spring counts as finished, which is why SpringFrom begins the spring before it
    // starts this wait.
    co_await Until([this] { return !springPanel->Enabled(); });
    onFinished();
}

} // namespace glimmets
