// The card of one pull set. It takes the price at once, and rolls and grants the drops after the presentation.
#pragma once

#include "game/profile/rewards/RewardBase.h"
#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

struct PortalPullSet;
class UIColorWidgetCollection;
class UIVideoLoader;

struct PullAndDelegate
{
    const PortalPullSet& Pull() const;

    /// Among the enabled sets.
    int pullIndex = 0;
    Callback onPull;
};

class PortalPullPopup : public DynamicContent::Cell<PullAndDelegate>
{
public:
    static void Describe(Type<PortalPullPopup>& type);

    /// Each drop has a pool of its own.
    static std::vector<RewardPtr> RollRewards(const PortalPullSet& set);

    void OnFreePull();
    void OnPaidPull();
    /// The developer button, which only developer builds show.
    void OnDebugFreeCurrency();

private:
    static constexpr const char* urlBase = "/video/";

    void Show(const PullAndDelegate& data) override;
    void DrawPriceIcon(const std::string& itemId);
    void PlayNextVideo();
    void OnPull();
    void ShowResult();

    Handle<Transform> currencyPosition;
    Handle<Label> currencyCost, title, body;
    Handle<SceneObject> summonButton, freeSummonButton, debugButton;
    Handle<UIColorWidgetCollection> colorizer;
    Handle<UIVideoLoader> videoLoader;
    int videoIndex = -1;
};

} // namespace glimmets
