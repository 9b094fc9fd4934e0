/*
 * While enabled, a call repeated every half second pays out the stamina that is due and rewrites
 * the countdown. Each of these calls first runs Watch, which moves the subscription when Stamina
 * answers another manager. The count does not wait for the tick: it is rewritten at the manager's
 * event and when the manager changes.
 */
#include "game/profile/stamina/GumptionMeter.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

namespace
{

// OnDisable cancels the repeated call by this name, so both must use the same one.
constexpr const char* TextUpdate = "UpdateText";
constexpr float TextUpdateInterval = 0.5f;

} // namespace

REGISTER_TYPE(GumptionMeter);

void GumptionMeter::Describe(Type<GumptionMeter>& type)
{
    type.OptionalField("gumptionCountLabel", &GumptionMeter::gumptionCountLabel);
    type.Field("gumptionRefreshTimeLabel", &GumptionMeter::gumptionRefreshTimeLabel);
}

GumptionManagerBase* GumptionMeter::Stamina() const
{
    // A restart drops the player some frames before the screens.
    return Game::user() ? &Game::user()->Gumption() : nullptr;
}

void GumptionMeter::OnEnable()
{
    Watch();
    InvokeRepeating(TextUpdate, 0, TextUpdateInterval, {this, &GumptionMeter::UpdateText});
}

void GumptionMeter::OnDisable()
{
    StopWatching();
    CancelInvoke(TextUpdate);
}

void GumptionMeter::Watch()
{
    // Leaving early for the same manager keeps the handler from being added again at each tick.
    if (watched.Get() == Stamina())
        return;
    StopWatching();
    watched = Stamina();
    if (!watched)
        return;
    watched->OnChangedEvent += {this, &GumptionMeter::RefreshCount};
    RefreshCount();
}

void GumptionMeter::StopWatching()
{
    if (watched)
        watched->OnChangedEvent.RemoveAll(this);
    watched = nullptr;
}

void GumptionMeter::RefreshCount()
{
    // Describe makes this label optional, unlike the other. The manager needs no check here, since
    // Watch calls this after finding one and the event comes from one.
    if (!gumptionCountLabel)
        return;
    const Culture& locale = LocalizeUtils::Locale();
    gumptionCountLabel->SetText(LocalizeUtils::GetString("USER_STAMINA", ToText(watched->Current(), "N0", locale),
                                                         ToText(watched->Max(), "N0", locale)));
}

void GumptionMeter::UpdateText()
{
    Watch();
    if (!watched)
        return;
    GumptionManagerBase& gumption = *watched;
    // Comes first because it may fill the stamina, and the countdown then disappears in the same
    // tick.
    gumption.RechargeStamina();
    gumptionRefreshTimeLabel->GetObject().SetActive(!gumption.IsFull());
    if (!gumption.IsFull())
        gumptionRefreshTimeLabel->SetText(
            LocalizeUtils::GetString("USER_STAMINA_REFRESHTIME", gumption.RechargeCountDown()));
}

} // namespace glimmets
