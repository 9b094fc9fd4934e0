/*
 * Draws two special tiles of the guild event map: the boss tile with its health meter and
 * countdown, and the social tile with its key cost, ready text or time left. Redraw sets a tile
 * up, manager callbacks refresh it, and frame updates keep the time labels current. State comes
 * from the tile controller and the running event; either can be missing during a refresh, so those
 * paths test for both.
 */
#include "game/social/events/map/GuildTileModels.h"

#include "engine/animation/Animator.h"
#include "game/actors/combat/ElementDatabaseItem.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/profile/rewards/ui/IconSetter.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/map/GuildsHexMapTileController.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{
namespace
{

using enum GuildEventManager::Notification;
using DecorationState = HexMapTileDecorator::State;

// Registering and deregistering both loop over this list, so the two stay matched when it changes.
constexpr std::array bossChanges{BossMobDamaged, BossMobEnded, BossMobStarted};
// The share of its health below which the boss looks beaten.
constexpr float damagePoint = 0.2f;

constexpr ParameterId LockedKinetryKey = "Locked";
constexpr ParameterId SufficientKinetryKey = "Sufficient";
constexpr ParameterId SecondsKinetryKey = "Seconds";

TimerUpdater CountdownTo(DateTime moment)
{
    return {moment, TimerUpdater::Direction::Countdown, TimerUpdater::Format::Compact2};
}

} // namespace

REGISTER_TYPE(GuildTileModel, HexMap::TileModel);
REGISTER_TYPE(UIBossMobHealthMeter, UIElementMeter);
REGISTER_TYPE(BossMobTileModel, GuildTileModel);
REGISTER_TYPE(SocialTileModel, GuildTileModel);

void GuildTileModel::Describe(Type<GuildTileModel>& type)
{
    type.Field("lockStateColorizer", &GuildTileModel::lockStateColorizer);
    type.OptionalField("lockedMaterialOverride", &GuildTileModel::lockedMaterialOverride);
}

Handle<GuildsHexMapTileController> GuildTileModel::Tile() const
{
    return Controller().As<GuildsHexMapTileController>();
}

void GuildTileModel::ShowLockState()
{
    const bool unlocked = Tile()->IsUnlocked();
    lockStateColorizer->ShowColorType(unlocked ? "unlocked" : "locked");
    // Without an override, a locked tile keeps its original material. An unlocked tile is given
    // the original back, which undoes an earlier override.
    SetMaterial(!unlocked && lockedMaterialOverride ? lockedMaterialOverride : Tile()->OriginalMaterial());
}

void BossMobTileModel::Describe(Type<BossMobTileModel>& type)
{
    type.Field("bossMobHealthPrefab", &BossMobTileModel::bossMobHealthPrefab);
    type.Field("decoratorSetter", &BossMobTileModel::decoratorSetter);
    type.Field("timerLabel", &BossMobTileModel::timerLabel);
    type.Field("upcomingLabel", &BossMobTileModel::upcomingLabel);
    type.Field("upcomingTimerLabel", &BossMobTileModel::upcomingTimerLabel);
    type.Field("offset", &BossMobTileModel::offset);
}

void BossMobTileModel::Awake()
{
    upcomingLabel->SetText(LocalizeUtils::GetString("GUILD_BOSS_ARRIVAL"));
}

void BossMobTileModel::OnEnable()
{
    for (const auto change : bossChanges)
        GuildEventManager::Instance().RegisterCallback(change, {this, &BossMobTileModel::UpdateState});
    // No callbacks arrive while the tile is disabled, so this catches up on what changed
    // meanwhile.
    UpdateState();
}

void BossMobTileModel::OnDisable()
{
    // The manager may already be gone when the tile is disabled. The callback passed here must
    // match the one given on registering.
    if (GuildEventManager::Exists())
        for (const auto change : bossChanges)
            GuildEventManager::Instance().DeregisterCallback(change, {this, &BossMobTileModel::UpdateState});
}

void BossMobTileModel::Redraw()
{
    // Locked is just the starting state; UpdateState, at the end, picks the one that fits the
    // encounter.
    decoratorSetter->ShowDecoration(Tile()->MissionData()->DecorationID(), DecorationState::Locked, TopLocator());
    // The meter is made once and kept, so further redraws do not stack a second one on the tile.
    if (!healthMeter)
    {
        healthMeter = Instantiate(bossMobHealthPrefab, TopLocator());
        healthMeter->GetTransform().SetLocalPosition(TopLocator()->LocalPosition() + offset);
    }
    if (const GuildEventPtr event = GuildEventManager::RunningEvent())
        if (const Element* element = Database::Instance().GetItem<ElementDatabaseItem>().GetElement(event->Element()))
            healthMeter->SetElement(*element);
    UpdateState();
}

void BossMobTileModel::UpdateState()
{
    // OnEnable and the callbacks can get here before the first Redraw has made the meter, or while
    // the model has no tile.
    if (!healthMeter || !Tile())
        return;
    ShowLockState();
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    const BossMob::Encounter encounter = event ? event->GetCurrentEncounter() : nullptr;
    healthMeter->GetObject().SetActive(encounter != nullptr);
    if (!encounter)
        return decoratorSetter->SetState(DecorationState::Locked);
    // The casts rule out integer division, and the clamp holds the meter between empty and full.
    // With 150 of 1000 hit points the ratio is 0.15 and the boss looks vanquished; with 200 it is
    // 0.2, which is not below the limit, so it still looks unlocked.
    const float ratio =
        std::clamp(static_cast<float>(encounter->CurrentHP()) / static_cast<float>(encounter->MaxHP()), 0.0f, 1.0f);
    healthMeter->UpdateMeter(ratio);
    // Levels count from 0 in the data and from 1 on the meter, so level 0 is shown as 1.
    healthMeter->SetLevel(encounter->Level() + 1);
    decoratorSetter->SetState(ratio < damagePoint ? DecorationState::Vanquished : DecorationState::Unlocked);
}

void BossMobTileModel::SetupTimer()
{
    const GuildEventPtr event = GuildEventManager::RunningEvent();
    if (!event)
        return;
    // A current encounter wins, and the countdown runs to its end. Otherwise it runs to the start
    // of the next one, on the other label. With neither, the timer stays empty.
    if (const BossMob::Encounter current = event->GetCurrentEncounter())
    {
        timerUpdater = CountdownTo(current->EndTime());
        selectedTimerLabel = timerLabel;
    }
    else if (const BossMob::Encounter next = event->GetNextEncounter())
    {
        timerUpdater = CountdownTo(next->StartTime());
        selectedTimerLabel = upcomingTimerLabel;
    }
}

void BossMobTileModel::UpdateTimer()
{
    // Tried on every call while there is no timer, so an encounter that becomes known later is
    // picked up without a callback.
    if (!timerUpdater)
        SetupTimer();
    // With nothing to count to, the empty text also hides the labels of an upcoming boss.
    if (!timerUpdater)
        return SetLabel(timerLabel, "");
    if (timerUpdater->Update())
        SetLabel(selectedTimerLabel, timerUpdater->Text());
    // Dropping a finished timer makes the next call choose again, so a countdown to the boss's
    // arrival can give way to one to its end. It comes after the label update, so the last text is
    // still written.
    if (timerUpdater->IsDone())
        timerUpdater.reset();
}

// Shows one of the two countdowns and hides the other. The arrival caption goes with the upcoming
// one.
void BossMobTileModel::SetLabel(const Handle<Label>& label, const std::string& text) const
{
    label->SetText(text);
    timerLabel->GetObject().SetActive(label == timerLabel);
    upcomingTimerLabel->GetObject().SetActive(label == upcomingTimerLabel);
    upcomingLabel->GetObject().SetActive(label == upcomingTimerLabel);
}

void SocialTileModel::Describe(Type<SocialTileModel>& type)
{
    type.Field("costLabel", &SocialTileModel::costLabel);
    type.Field("unlockReadyLabel", &SocialTileModel::unlockReadyLabel);
    type.Field("timerLabel", &SocialTileModel::timerLabel);
    type.Field("mainKinetry", &SocialTileModel::mainKinetry);
    type.Field("currencyIcon", &SocialTileModel::currencyIcon);
    type.Field("starsSetter", &SocialTileModel::starsSetter);
}

void SocialTileModel::Start()
{
    // Held until OnDestroy, not just while enabled, so a disabled tile also follows changes to the
    // nodes.
    GuildEventManager::Instance().RegisterCallback(SocialNodesUpdated, {this, &SocialTileModel::Redraw});
}

void SocialTileModel::OnDestroy()
{
    if (GuildEventManager::Exists())
        GuildEventManager::Instance().DeregisterCallback(SocialNodesUpdated, {this, &SocialTileModel::Redraw});
}

void SocialTileModel::Redraw()
{
    // A model that waits in the pool still hears of changes.
    const Handle<GuildsHexMapTileController> tile = Tile();
    if (!tile)
        return;
    ShowLockState();
    // Hidden for every state at first; ShowCost turns it back on when keys are short.
    currencyIcon->GetObject().SetActive(false);
    starsSetter->SetStars(tile->NumStars());
    // Ends the countdown of an earlier state. Otherwise Update would put the time back over the
    // cost of a node that has closed.
    timer.reset();
    if (tile->IsSocialNodeActive())
    {
        timer = CountdownTo(tile->GetGuildEvent()->getSocialNode(tile->MissionData()->Id())->getEndTime());
        // The time label is not written here; it appears with the first change that Update sees.
        SetKinetryState(false, false);
    }
    else if (const GuildEventPtr event = GuildEventManager::RunningEvent())
        ShowCost(*event, tile->GuildTileData().SocialKeysRequired());
}

// With 3 keys of 5, the tile shows the key icon and 3/5. With 5 of 5, it shows the ready text and
// the icon stays hidden.
void SocialTileModel::ShowCost(const GuildEvent& event, int keysRequired)
{
    const int keys = event.GetNumberOfOwnedEventKeys();
    SetKinetryState(true, keys >= keysRequired);
    if (keys >= keysRequired)
        return SetLabel(unlockReadyLabel, LocalizeUtils::GetString("GUILD_SOCIAL_NODE_UNLOCKABLE"));
    currencyIcon->GetObject().SetActive(true);
    currencyIcon->SetIcon(event.EventKeyInventoryId());
    SetLabel(costLabel, fmt::format("{0}/{1}", keys, keysRequired));
}

void SocialTileModel::Update()
{
    if (!timer || !timer->Update())
        return;
    SetLabel(timerLabel, timer->Text());
    // Sent only when the timer reports a change, and cut to whole seconds: 59.8 goes out as 59.
    mainKinetry->SetInteger(SecondsKinetryKey, static_cast<int>(timer->Span().TotalSeconds()));
}

void SocialTileModel::SetLabel(const Handle<Label>& label, const std::string& text) const
{
    label->SetText(text);
    // One label is visible at a time. The label passed in must be one of these three, or all of
    // them are switched off.
    for (const Handle<Label>& each : {costLabel, unlockReadyLabel, timerLabel})
        each->GetObject().SetActive(each == label);
}

// Three combinations occur: both false for an open node, both true for a closed one the player can
// pay for, and locked alone when keys are short.
void SocialTileModel::SetKinetryState(bool locked, bool sufficient) const
{
    mainKinetry->SetBool(LockedKinetryKey, locked);
    mainKinetry->SetBool(SufficientKinetryKey, sufficient);
}

} // namespace glimmets
