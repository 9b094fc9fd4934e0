/*
 * Picks an advert's template, loads it and shows it inside the menu. OnPrepare looks up the
 * location in AdvertManager and builds the template, Show starts its routine, and Hide stops it.
 * The loaded assets belong to this menu's bucket until OnDestroy.
 */
#include "game/adverts/AdvertMenu.h"

#include "game/adverts/AdvertManager.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/ui/UIUtils.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{

constexpr std::pair<std::string_view, const char*> Templates[] = {
    {"ExecDemoAdvert", "UI/Menus/Advert/AdvertUI/ExecDemoAdvertUI"},
    {"Leaderboard", "UI/Menus/Leaderboards/Leaderboards_Menu_advert"},
    {"GuildEventLive", "UI/Menus/Advert/GuildEvent/GuildEvent_Live_AdvertUI"},
    {"GuildEventPreview", "UI/Menus/Advert/GuildEvent/GuildEvent_Preview_AdvertUI"},
    {"GuildEventEnded", "UI/Menus/Advert/GuildEvent/GuildEvent_Ended_AdvertUI"},
};

} // namespace

std::string AdvertFactory::GetAdvertTemplateName(const std::string& advertId)
{
    // The match is exact and case-sensitive: "GuildEventLive" finds its template, but
    // "GUILDEVENTLIVE" would fall through to the hero one.
    for (const auto& [id, path] : Templates)
        if (id == advertId)
            return path;
    return "UI/Menus/Advert/AdvertUI/HeroDetailAdvertUI";
}

REGISTER_MENU(AdvertMenu, MenuBase, "UI/Menus/Advert/AdvertMenu");

void AdvertMenu::Describe(Type<AdvertMenu>& type)
{
    type.Field("advertUILocator", &AdvertMenu::advertUILocator);
    type.Method("OnExit", &AdvertMenu::OnExit);
}

Routine AdvertMenu::OnPrepare(MenuContext, Callback doAbort)
{
    // A template that is already built is kept, together with its items, when the menu is prepared
    // again.
    if (const auto* advert = AdvertManager::Instance().GetAdvert(ContextAs<Context>()->advertLocation);
        advert && !advertUI)
    {
        // The items and the path are copied before the wait below, because AddAdvert may replace
        // the entry that the pointer refers to meanwhile.
        virtualItems = advert->virtualItems;
        const std::string path = AdvertFactory::GetAdvertTemplateName(advert->advertID);
        co_await AssetsRegistrar::LoadAssetsRoutine(this, {path});
        advertUI =
            UIUtils::AddChild(*advertUILocator, VAMAPI::GetAsset<SceneObject>(path))->GetComponent<AdvertUIBase>();
    }
    // Show uses advertUI without a check, so preparation must not succeed without it.
    if (!advertUI)
        doAbort();
}

void AdvertMenu::Show(const MenuContext&)
{
    StartRoutine(advertUI->Show({virtualItems}));
}

MenuContext AdvertMenu::Hide()
{
    // Ends the routine that Show started before the template is hidden.
    StopAllRoutines();
    if (advertUI)
        advertUI->Hide();
    return MenuBase::Hide();
}

void AdvertMenu::OnDestroy()
{
    // Releases what OnPrepare loaded under the same key, this menu.
    AssetsRegistrar::UnloadBucket(this);
}

void AdvertMenu::OnExit()
{
    MenuManager::Instance().Close(*this);
}

} // namespace glimmets
