/*
 * Shows one gummy's model, name and description, and opens the popup that sells it. The gummy's id
 * travels in the Context: it comes in from whoever opens this popup and goes on in a new Context
 * to the sell popup. The smaller component at the end takes the player from a gummy to the start
 * of a battle mission.
 */
#include "game/items/gummies/ui/UIGummyInfoPopup.h"

#include "engine/widgets/text/Label.h"
#include "engine/widgets/touch/TouchArea.h"
#include "game/battle/BattleManager.h"
#include "game/data/Database.h"
#include "game/items/gummies/GummiesDatabaseItem.h"
#include "game/items/gummies/GummyManager.h"
#include "game/items/gummies/ui/UIGummySellPopup.h"
#include "game/maps/data/BattleDataManager.h"
#include "game/ui/UIUtils.h"
#include "game/ui/buttons/UIButton.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(UIGummyInfoPopup, MenuBase, "UI/Gummies/UIGummyInfoPopup");
REGISTER_TYPE(UIGummyInfoBattleSelectButton, Component);

void UIGummyInfoPopup::Describe(Type<UIGummyInfoPopup>& type)
{
    type.Field("title", &UIGummyInfoPopup::title);
    type.Field("modelLocator", &UIGummyInfoPopup::modelLocator);
    type.Field("gummyInfo", &UIGummyInfoPopup::gummyInfo);
    type.Field("gummySellButton", &UIGummyInfoPopup::gummySellButton);
    type.Method("OpenGummySellPopup", &UIGummyInfoPopup::OpenGummySellPopup);
    type.Method("ClosePopup", &UIGummyInfoPopup::ClosePopup);
}

void UIGummyInfoPopup::Show(const MenuContext& context)
{
    // The id has to be one that the gummy table defines, as the model and the title both look it
    // up without a fallback.
    const std::string gummyId = ContextAs<Context>()->gummyId;
    const auto& definitions = Database::Instance().GetItem<GummiesDatabaseItem>();
    // Showing the popup again would otherwise leave the previous model beneath the new one.
    UIUtils::ClearChildren(*modelLocator);
    GummyManager::Instance().InstantiateGummy(gummyId)->GetTransform().SetParent(modelLocator, Keep::Local);
    title->SetText(definitions.Gummies.at(gummyId).LocalizedRewardName());
    gummyInfo->SetText(definitions.GetGummyInfoString(gummyId));
    // Sets the sell button for the first time by the same rule as a later return of focus.
    OnGainFocus(context);
}

void UIGummyInfoPopup::OnGainFocus(const MenuContext&)
{
    // Read anew on each focus, because selling the last unit in the popup above leaves nothing
    // more to sell.
    gummySellButton->SetIsEnabled(GummyManager::Instance().GetNumGummies(ContextAs<Context>()->gummyId) > 0);
}

void UIGummyInfoPopup::OpenGummySellPopup()
{
    MenuManager::Instance().PushIfNoneExist<UIGummySellPopup>(
        std::make_shared<UIGummySellPopup::Context>(ContextAs<Context>()->gummyId), false);
}

void UIGummyInfoPopup::ClosePopup()
{
    MenuManager::Instance().Close(*this);
}

void UIGummyInfoBattleSelectButton::Describe(Type<UIGummyInfoBattleSelectButton>& type)
{
    type.Field("missionId", &UIGummyInfoBattleSelectButton::missionId);
    type.Method("OnClick", &UIGummyInfoBattleSelectButton::OnClick);
}

void UIGummyInfoBattleSelectButton::SetLocked(bool isLocked)
{
    // Locking works by switching off touches, so OnClick needs no test of its own.
    GetComponent<TouchArea>()->SetEnabled(!isLocked);
}

void UIGummyInfoBattleSelectButton::OnClick()
{
    BattleManager::ShowPvEBattleStart(BattleManager::Data()->GetTile(missionId));
}

} // namespace glimmets
