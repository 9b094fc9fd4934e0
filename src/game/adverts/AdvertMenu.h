#pragma once

#include "game/adverts/AdvertUIBase.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

namespace AdvertFactory
{

/// An id that has no template of its own is taken for a hero's advert.
std::string GetAdvertTemplateName(const std::string& advertId);

} // namespace AdvertFactory

/// Shows the advert of one location over the current screen. It does not open for a location that has none.
class AdvertMenu : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        explicit Context(std::string advertLocation) : advertLocation(std::move(advertLocation)) {}

        std::string advertLocation;
    };

    static void Describe(Type<AdvertMenu>& type);

    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    float GetSecondsUntilTokenClean() const override { return -1; }
    void OnDestroy() override;
    void OnExit();

private:
    Handle<Transform> advertUILocator;
    Handle<AdvertUIBase> advertUI;
    std::vector<std::string> virtualItems;
};

} // namespace glimmets
