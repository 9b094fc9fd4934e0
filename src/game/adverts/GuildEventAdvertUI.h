#pragma once

#include "engine/widgets/TextureWidget.h"
#include "game/adverts/AdvertUIBase.h"
#include "game/foundation/TimerUpdater.h"
#include "game/social/events/GuildEvent.h"

namespace glimmets
{

class UIColorWidgetCollection;

/// Announces the guild event that runs, comes next or has ended. When the events change, it gives way to the advert
/// that fits then.
class GuildEventAdvertUI : public AdvertUIBase
{
public:
    enum class EventPopupType
    {
        Live,
        Preview,
        Ended
    };

    static void Describe(Type<GuildEventAdvertUI>& type);

    std::string GetTitleString() const override;
    std::string GetBodyString() const override;
    Routine Show(AdvertUIContext context) override;
    void Hide() override;
    void PressContinue() { CloseMenu(); }

private:
    void Update() override;
    /// Null without any event.
    GuildEventPtr ChoosePhase();
    void OnEventUpdate();

    Handle<Label> continueButton, timerText, extraInfoText;
    Handle<TextureWidget> eventTexture;
    GuildEvent::BannerSize bannerSize = GuildEvent::BannerSize::Large;
    Handle<UIColorWidgetCollection> colorizer;
    EventPopupType currentType = EventPopupType::Live;
    std::string eventName;
    std::optional<TimerUpdater> timer;
};

} // namespace glimmets
