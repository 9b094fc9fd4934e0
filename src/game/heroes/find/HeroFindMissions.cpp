/*
 * Lists missions in a popup and serves as the data source of its own grid. Show copies the mission
 * ids out of the context, and the grid then draws on that copy through DataCount, GetDataForIndex
 * and GetPrefabForDataIndex. The copy must therefore be in place before the grid reloads.
 */
#include "game/heroes/find/HeroFindMissions.h"

#include "engine/widgets/Widget.h"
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
    type.Field("missionsList", &HeroFindMissions::missionsList);
    type.Field("maxListHeight", &HeroFindMissions::maxListHeight);
}

void HeroFindMissions::Show(const MenuContext&)
{
    const auto context = ContextAs<Context>();
    title->SetText(context->Title);
    missionsToFind = context->Missions;
    emptyNotice->SetActive(missionsToFind.empty());
    FitListToCards();
    scrollView->ResetPosition();
    // An item without an element gets the colours registered as "none".
    colorizer->ShowColorType(context->Element.empty() ? "none" : context->Element);
}

void HeroFindMissions::FitListToCards()
{
    missionsList->GetObject().SetActive(!missionsToFind.empty());
    // The grid lays its cards out across the list's width, which does not depend on its height.
    missionsList->SetHeight(int(maxListHeight));
    dynamicGrid->ReloadData();
    // Shrinks the list to its content once the reload has made that known. With a limit of 600,
    // cards of 340 give 340, and cards of 900 give 600 and scroll.
    missionsList->SetHeight(int(std::min(maxListHeight, dynamicGrid->ContentLength())));
}

std::any HeroFindMissions::GetDataForIndex(int index) const
{
    // An index out of range throws; a negative one does too, as the cast makes it huge.
    return FindMissionContext{missionsToFind.at(size_t(index))};
}

} // namespace glimmets
