#pragma once

#include "engine/widgets/TextureWidget.h"
#include "game/social/events/GuildEvent.h"
#include "game/social/events/info/EventCountdown.h"
#include "game/ui/global/NavStack.h"

namespace glimmets
{

/// The banner over the event's map. It counts down to the end, and leads to the event's information.
class EventBannerNav : public NavStackCard
{
public:
    static void Describe(Type<EventBannerNav>& type);

    void OnBannerClicked();

private:
    void OnEnable() override;
    void Update() override;

    Handle<TextureWidget> texture;
    Handle<Label> timerLabel;
    Handle<Label> titleLabel;
    GuildEvent::BannerSize textureSize = GuildEvent::BannerSize::Small;
    std::optional<EventCountdown> timer;
};

} // namespace glimmets
