/*
 * Fills the event banner whenever the card is enabled: countdown, picture for the configured size,
 * and title if the layout has one. Update then drives the countdown, and a click opens the
 * information menu. With neither a current nor a previous event, the card stays as it was.
 */
#include "game/social/events/info/EventBannerNav.h"

#include "engine/render/Texture.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/social/events/GuildEventManager.h"
#include "game/social/events/info/GuildEventInfoMenu.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(EventBannerNav, NavStackCard);

void EventBannerNav::Describe(Type<EventBannerNav>& type)
{
    type.Field("texture", &EventBannerNav::texture);
    type.Field("timerLabel", &EventBannerNav::timerLabel);
    type.OptionalField("titleLabel", &EventBannerNav::titleLabel);
    type.Field("textureSize", &EventBannerNav::textureSize);
    type.Method("OnBannerClicked", &EventBannerNav::OnBannerClicked);
}

void EventBannerNav::OnEnable()
{
    const GuildEventPtr event = GuildEventManager::Instance().GetCurrentOrPreviousEvent();
    if (!event)
        return;
    timer.emplace(timerLabel, "GUILD_EVENT_END_TIMER", event->EndTime());
    // The callback captures the path by value, because the local is gone if loading finishes after
    // OnEnable returns. An event without a banner leaves the texture untouched.
    if (const std::string path = event->GetBanner(textureSize).value_or(""); !path.empty())
        AssetsRegistrar::LoadAsset(this, path,
                                   {this, [this, path] { texture->SetMainTexture(VAMAPI::GetAsset<Texture>(path)); }});
    if (titleLabel)
        titleLabel->SetText(event->EventName());
}

void EventBannerNav::Update()
{
    // Empty until OnEnable has found an event.
    if (timer)
        timer->Update();
}

void EventBannerNav::OnBannerClicked()
{
    MenuManager::Instance().Push<GuildEventInfoMenu>(
        std::make_shared<GuildEventInfoMenu::Context>(GuildEventManager::RunningEvent()));
}

} // namespace glimmets
