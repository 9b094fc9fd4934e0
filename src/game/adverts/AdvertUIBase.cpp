/*
 * Fills in an advert's title and body from its subclass and lets it close the menu around it.
 */
#include "game/adverts/AdvertUIBase.h"

#include "game/adverts/AdvertMenu.h"

namespace glimmets
{

REGISTER_TYPE(AdvertUIBase, Component);

void AdvertUIBase::Describe(Type<AdvertUIBase>& type)
{
    type.Field("title", &AdvertUIBase::title);
    type.Field("description", &AdvertUIBase::description);
}

Routine AdvertUIBase::Show(AdvertUIContext)
{
    ShowTexts();
    co_await NextFrame();
}

void AdvertUIBase::ShowTexts() const
{
    title->SetText(GetTitleString());
    description->SetText(GetBodyString());
}

void AdvertUIBase::CloseMenu() const
{
    // Searches up the hierarchy, so the template must sit beneath an AdvertMenu.
    GetComponentInParent<AdvertMenu>()->OnExit();
}

} // namespace glimmets
