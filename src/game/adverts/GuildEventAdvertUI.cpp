/*
 * Fills the guild event advert from whichever event matters now and keeps its countdown running.
 * Show registers for event changes, has ChoosePhase pick the event and the phase, then sets the
 * texts and loads the banner. The title and body look up their strings by the phase that
 * ChoosePhase stored. A change of events tears the advert down through Hide, closes the menu and
 * asks AdvertManager to show the guild event advert anew, so an open advert is never updated in
 * place.
 */
#include "game/adverts/GuildEventAdvertUI.h"

#include "engine/render/Texture.h"
#include "game/adverts/AdvertManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/social/events/GuildEventManager.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

namespace
{

using Notification = GuildEventManager::Notification;

// Show registers for these and Hide deregisters the same list, so a notification added here is
// covered on both sides.
constexpr Notification Changes[] = {Notification::EventStarted, Notification::EventEnded, Notification::EventUpdated};

// In the order of the phases.
constexpr const char* TitleKeys[] = {"GUILD_EVENT_HEADER_LIVE", "GUILD_EVENT_HEADER_PREVIEW",
                                     "GUILD_EVENT_HEADER_ENDED"};
// Indexed by the number of the EventPopupType, like the titles: Preview is 1 and gives
// "GUILD_EVENT_INFO_PREVIEW". A new phase needs an entry at the same place in both tables.
constexpr const char* BodyKeys[] = {"GUILD_EVENT_INFO_LIVE", "GUILD_EVENT_INFO_PREVIEW", "GUILD_EVENT_INFO_ENDED"};

} // namespace

REGISTER_TYPE(GuildEventAdvertUI, AdvertUIBase);

void GuildEventAdvertUI::Describe(Type<GuildEventAdvertUI>& type)
{
    type.Field("continueButton", &GuildEventAdvertUI::continueButton);
    type.Field("timerText", &GuildEventAdvertUI::timerText);
    type.Field("extraInfoText", &GuildEventAdvertUI::extraInfoText);
    type.Field("eventTexture", &GuildEventAdvertUI::eventTexture);
    type.Field("bannerSize", &GuildEventAdvertUI::bannerSize);
    type.OptionalField("colorizer", &GuildEventAdvertUI::colorizer);
    type.Method("PressContinue", &GuildEventAdvertUI::PressContinue);
}

std::string GuildEventAdvertUI::GetTitleString() const
{
    return LocalizeUtils::GetUpperString(TitleKeys[int(currentType)]);
}

std::string GuildEventAdvertUI::GetBodyString() const
{
    return LocalizeUtils::GetString(BodyKeys[int(currentType)], eventName);
}

// A running event wins over the next one, and the next over the previous. Besides returning the
// event this sets currentType and the timer, so it has to run before the texts are built.
GuildEventPtr GuildEventAdvertUI::ChoosePhase()
{
    const GuildEventManager& events = GuildEventManager::Instance();
    if (const GuildEventPtr running = events.GetCurrentEvent())
    {
        currentType = EventPopupType::Live;
        timer.emplace(running->EndTime(), TimerUpdater::Direction::Countdown, TimerUpdater::Format::Compact2);
        return running;
    }
    if (const GuildEventPtr next = events.GetNextEvent())
    {
        currentType = EventPopupType::Preview;
        timer.emplace(next->StartTime(), TimerUpdater::Direction::Countdown, TimerUpdater::Format::Compact2);
        return next;
    }
    currentType = EventPopupType::Ended;
    // With no timer, Update leaves timerText alone; the ended phase fills extraInfoText instead.
    timer.reset();
    extraInfoText->SetText(LocalizeUtils::GetString("GUILD_EVENT_INFO_MAIL"));
    return events.GetPreviousEvent();
}

Routine GuildEventAdvertUI::Show(AdvertUIContext)
{
    // Comes before the early return below, so that an advert that finds no event is still replaced
    // when one turns up.
    for (const Notification change : Changes)
        GuildEventManager::Instance().RegisterCallback(change, {this, &GuildEventAdvertUI::OnEventUpdate});
    const GuildEventPtr event = ChoosePhase();
    if (!event)
        co_return;
    // GetBodyString puts this name into the body, so it is stored before the texts are shown.
    eventName = event->EventName();
    if (colorizer)
        colorizer->ShowColorType(event->Element());
    ShowTexts();
    continueButton->SetText(LocalizeUtils::GetString("GUILD_EVENT_CONTINUE"));
    Update();

    const std::string banner = event->GetBanner(bannerSize).value_or("");
    if (banner.empty())
        co_return;
    // The bucket is this advert, the same key that Hide passes to UnloadBucket.
    co_await AssetsRegistrar::LoadAssetsRoutine(this, {banner});
    eventTexture->SetMainTexture(VAMAPI::GetAsset<Texture>(banner));
}

void GuildEventAdvertUI::Update()
{
    if (timer && timer->Update())
        timerText->SetText(timer->Text());
}

void GuildEventAdvertUI::Hide()
{
    for (const Notification change : Changes)
        GuildEventManager::Instance().DeregisterCallback(change, {this, &GuildEventAdvertUI::OnEventUpdate});
    AssetsRegistrar::UnloadBucket(this);
}

void GuildEventAdvertUI::OnEventUpdate()
{
    // At once, as one change of events sends several notifications.
    Hide();
    PressContinue();
    AdvertManager::Instance().ShowGuildEvent();
}

} // namespace glimmets
