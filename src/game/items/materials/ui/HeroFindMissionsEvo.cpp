/*
 * Shows one grade of a material group at a time, with a list that holds the fusion into that grade
 * and the missions that reward it. Show finds the group and selects a tab; SelectTab records the
 * grade in the menu's context and rebuilds the list. The grid reads its cells back through
 * DataCount, GetDataForIndex and GetPrefabForDataIndex, which all use missionsToFind. A press on
 * the offer goes to the server, and a successful reply redraws the amounts and the list.
 */
#include "game/items/materials/ui/HeroFindMissionsEvo.h"

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/find/HeroFindMissionsCard.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/items/materials/ui/FusionCards.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/ItemIds.h"
#include "game/profile/User.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/grids/DynamicGrid.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

namespace
{
const EvoMaterialDatabaseItem& Definitions()
{
    return Database::Instance().GetItem<EvoMaterialDatabaseItem>();
}
} // namespace

REGISTER_MENU(HeroFindMissionsEvo, MenuBase, "UI/EvoFinder/HeroFindMissionsEvo");

void HeroFindMissionsEvo::TabUI::Describe(Type<TabUI>& type)
{
    type.Field("Button", &TabUI::Button);
    type.Field("Amount", &TabUI::Amount);
}

void HeroFindMissionsEvo::Describe(Type<HeroFindMissionsEvo>& type)
{
    type.Field("title", &HeroFindMissionsEvo::title);
    type.Field("tabsUI", &HeroFindMissionsEvo::tabsUI);
    type.Field("icon", &HeroFindMissionsEvo::icon);
    type.Field("colorizer", &HeroFindMissionsEvo::colorizer);
    type.Field("scrollView", &HeroFindMissionsEvo::scrollView);
    type.Field("dynamicGrid", &HeroFindMissionsEvo::dynamicGrid);
    type.Field("MissionCardPrefab", &HeroFindMissionsEvo::MissionCardPrefab);
    type.Field("UpgradeCardPrefab", &HeroFindMissionsEvo::UpgradeCardPrefab);
    type.Field("DisabledCardPrefab", &HeroFindMissionsEvo::DisabledCardPrefab);
    type.Field("emptyNotice", &HeroFindMissionsEvo::emptyNotice);
}

void HeroFindMissionsEvo::Open(const std::string& materialTag, Callback onMaterialChanged)
{
    const auto context = std::make_shared<Context>();
    context->EvoMaterialTag = materialTag;
    context->OnMaterialChanged = std::move(onMaterialChanged);
    MenuManager::Instance().Push<HeroFindMissionsEvo>(context, false);
}

void HeroFindMissionsEvo::Awake()
{
    MenuBase::Awake();
    // Each handler copies its own i, which is both the tab's index and the grade counted from 0.
    for (size_t i = 0; i < tabsUI.size(); ++i)
        tabsUI[i].Button->AddOnClickDelegate({this, [this, i] { SelectTab(int(i)); }});
}

void HeroFindMissionsEvo::Show(const MenuContext&)
{
    const std::string material = ContextAs<Context>()->EvoMaterialTag;
    associatedMaterials = Definitions().GetAllMaterialsFromSameGroup(material);
    // The group is sorted, so a position in it is a grade: opened with the second of three
    // materials, the menu starts on tab 1. The group must be filled in before this, as SelectTab
    // and Redraw both index into it.
    SelectTab(int(std::ranges::find(associatedMaterials, material) - associatedMaterials.begin()));
    Redraw();
}

MenuContext HeroFindMissionsEvo::Hide()
{
    // A reply that arrives after closing is then ignored by OnFusionCompleted, and the next
    // opening can send a request.
    waitingFusionServerResponse = false;
    return MenuBase::Hide();
}

void HeroFindMissionsEvo::SelectTab(int index)
{
    selectedTab = index;
    // The chosen tab's button is the one disabled, so a tap cannot select the same tab again.
    for (size_t i = 0; i < tabsUI.size(); ++i)
        tabsUI[i].Button->SetIsEnabled(int(i) != index);
    const std::string& material = associatedMaterials.at(size_t(index));
    // Must be written before the list is rebuilt, because RepopulateScrollList takes the material
    // from the context.
    ContextAs<Context>()->EvoMaterialTag = material;
    title->SetText(LocalizeUtils::GetString("FIND_EVO_UI_TITLE", LocalizeUtils::GetString(material)));
    RepopulateScrollList();
}

// Runs on opening and after a fusion but not on a change of tab, as the amounts of all tabs are on
// screen together.
void HeroFindMissionsEvo::Redraw()
{
    const std::string& element = Definitions().GetElement(ContextAs<Context>()->EvoMaterialTag);
    colorizer->ShowColorType(element);
    icon->SetSpriteName(UIUtils::GetElementIconSpriteName(element));
    // Needs a material for every tab: at() throws if the group has fewer ids than there are tabs.
    for (size_t i = 0; i < tabsUI.size(); ++i)
        tabsUI[i].Amount->SetText(std::to_string(EvoMaterialsManager::GetEvoMaterialCount(associatedMaterials.at(i))));
}

void HeroFindMissionsEvo::RepopulateScrollList()
{
    missionsToFind.clear();
    // Goes in first, so that the fusion heads the missions. An empty value means that there is no
    // fusion card at all.
    if (std::any fusion = GetFusionCardContext(); fusion.has_value())
        missionsToFind.push_back(std::move(fusion));
    const std::string itemId = ItemGroups::evoMaterials.IdOf(ContextAs<Context>()->EvoMaterialTag);
    for (const std::string& tileId : BattleManager::Data()->GetAllTilesRewardingEnumerator(itemId))
        missionsToFind.emplace_back(HeroFindMissionsCard::CellContext{tileId});
    emptyNotice->SetActive(missionsToFind.empty());
    // The grid works from missionsToFind, so the list must be complete by now.
    dynamicGrid->ReloadData();
    scrollView->ResetPosition();
}

std::any HeroFindMissionsEvo::GetFusionCardContext()
{
    const auto cost = Database::Instance().GetItem<EvoFusionsTableDatabaseItem>().GetCost(selectedTab);
    // The lowest grade has nothing below it to fuse, whatever the table says.
    if (selectedTab <= 0 || !cost)
        return {};
    // For tab 2 the patterns give keys such as EVO_MAT_UPGRADE_2.
    const auto key = [this](const char* pattern) { return Format(pattern, selectedTab); };
    const std::string lower = associatedMaterials[size_t(selectedTab - 1)];
    const bool enoughCurrencies = Game::user()->GetInventoryAmount(ItemIds::SoftCurrency) >= cost->Currencies;
    // Meeting the cost exactly is enough. At a cost of 5 materials and 1000 currency, owning 5 and
    // 1000 gives the offer, while 4 materials or 999 currency gives the refusal.
    if (!enoughCurrencies || EvoMaterialsManager::GetEvoMaterialCount(lower) < cost->Materials)
        return FusionRefusal{LocalizeUtils::GetString(key("EVO_MAT_UPGRADE_NA_HEADER_TIER_{0}")),
                             LocalizeUtils::GetString(key("EVO_MAT_UPGRADE_NA_INFO_TIER_{0}"), cost->Materials)};
    // The press handler holds its own copy of the lower grade's id, so it does not depend on which
    // tab or group is current when it runs.
    return FusionOffer{.Title = LocalizeUtils::GetString(key("EVO_MAT_UPGRADE_{0}")),
                       .SubTitle = LocalizeUtils::GetString(key("EVO_MAT_UPGRADEINFO_{0}")),
                       .MaterialTag = lower,
                       .MaterialCost = cost->Materials,
                       .CurrencyCost = cost->Currencies,
                       .EnoughCurrencies = enoughCurrencies,
                       .OnPressed = {this, [this, lower] { OnFusionPressed(lower); }}};
}

Handle<SceneObject> HeroFindMissionsEvo::GetPrefabForDataIndex(int index) const
{
    // The type stored in the list picks the prefab and must match exactly, so a new kind of card
    // needs a branch here too.
    const std::type_info& kind = missionsToFind.at(size_t(index)).type();
    if (kind == typeid(HeroFindMissionsCard::CellContext))
        return MissionCardPrefab;
    if (kind == typeid(FusionOffer))
        return UpgradeCardPrefab;
    if (kind == typeid(FusionRefusal))
        return DisabledCardPrefab;
    throw InvalidOperationError("Unknown context type and connot resolve the card prefab.");
}

void HeroFindMissionsEvo::OnFusionPressed(const std::string& materialTag)
{
    // Sets the flag and tests its old value in one step: the first press sends the request, and
    // further presses do nothing until the reply or Hide clears it.
    if (!std::exchange(waitingFusionServerResponse, true))
        EvoMaterialsManager::RequestEvoMaterialFusion("Player requested Fusion", materialTag,
                                                      {this, &HeroFindMissionsEvo::OnFusionCompleted});
}

void HeroFindMissionsEvo::OnFusionCompleted(const BasicResponsePayload& response)
{
    // The flag is cleared on failure too, so the player can press again; the screen then stays as
    // it was.
    if (!std::exchange(waitingFusionServerResponse, false) || !response.success)
        return;
    ContextAs<Context>()->OnMaterialChanged();
    Redraw();
    // Spending the materials can turn the offer into a refusal: with 5 owned and a cost of 5, none
    // are left for another fusion.
    RepopulateScrollList();
}

} // namespace glimmets
