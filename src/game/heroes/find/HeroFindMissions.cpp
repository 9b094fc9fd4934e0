#include "game/heroes/find/HeroFindMissions.h"

#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/heroes/find/HeroFindMissionsCard.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

REGISTER_MENU(HeroFindMissions, MenuBase, "UI/HeroDetail/HeroFindMissions");

void HeroFindMissions::Describe(Type<HeroFindMissions>& type)
{
    type.Field("title", &HeroFindMissions::title);
    type.Field("scrollView", &HeroFindMissions::scrollView);
    type.Field("dynamicGrid", &HeroFindMissions::dynamicGrid);
    type.Field("findMissionPrefab", &HeroFindMissions::findMissionPrefab);
    type.Field("emptyNotice", &HeroFindMissions::emptyNotice);
    type.Field("colorizer", &HeroFindMissions::colorizer);
}

void HeroFindMissions::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    title->SetText(context->Title);
    missionsToFind = context->Missions;
    emptyNotice->SetActive(missionsToFind.empty());
    dynamicGrid->ReloadData();
    scrollView->ResetPosition();
    colorizer->ShowColorType(context->Element.empty() ? "none" : context->Element);
}

std::any HeroFindMissions::GetDataForIndex(int index) const
{
    return FindMissionContext{missionsToFind.at(size_t(index))};
}

} // namespace glimmets
