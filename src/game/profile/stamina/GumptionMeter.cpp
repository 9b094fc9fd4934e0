#include "game/profile/stamina/GumptionMeter.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

namespace
{

constexpr const char* TextUpdate = "UpdateText";
constexpr float TextUpdateInterval = 0.5f;

} // namespace

REGISTER_TYPE(GumptionMeter);

void GumptionMeter::Describe(Type<GumptionMeter>& type)
{
    type.OptionalField("gumptionCountLabel", &GumptionMeter::gumptionCountLabel);
    type.Field("gumptionRefreshTimeLabel", &GumptionMeter::gumptionRefreshTimeLabel);
}

void GumptionMeter::OnEnable()
{
    if (!Game::user())
        return;
    RefreshCount();
    Game::user()->Gumption().OnChangedEvent += {this, &GumptionMeter::RefreshCount};
    InvokeRepeating(TextUpdate, 0, TextUpdateInterval, {this, &GumptionMeter::UpdateText});
}

void GumptionMeter::OnDisable()
{
    if (Game::user())
        Game::user()->Gumption().OnChangedEvent.RemoveAll(this);
    CancelInvoke(TextUpdate);
}

void GumptionMeter::RefreshCount()
{
    if (!gumptionCountLabel || !Game::user())
        return;
    const GumptionManagerBase& gumption = Game::user()->Gumption();
    const Culture& locale = LocalizeUtils::Locale();
    gumptionCountLabel->SetText(LocalizeUtils::GetString("USER_STAMINA", ToText(gumption.Current(), "N0", locale),
                                                         ToText(gumption.Max(), "N0", locale)));
}

void GumptionMeter::UpdateText()
{
    // A restart drops the player some frames before the screens.
    if (!Game::user())
        return;
    GumptionManagerBase& gumption = Game::user()->Gumption();
    gumption.RechargeStamina();
    gumptionRefreshTimeLabel->GetObject().SetActive(!gumption.IsFull());
    if (!gumption.IsFull())
        gumptionRefreshTimeLabel->SetText(
            LocalizeUtils::GetString("USER_STAMINA_REFRESHTIME", gumption.RechargeCountDown()));
}

} // namespace glimmets
