#include "game/devtools/cheats/CheatMenu.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/devtools/cheats/CheatRegistrar.h"
#include "game/net/NetworkManager.h"
#include "game/ui/global/GlobalUI.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(CheatMenu, Component);
REGISTER_TYPE(CheatMenuCard, Component);

void CheatMenu::Describe(Type<CheatMenu>& type)
{
    type.Field("dynamicGrid", &CheatMenu::dynamicGrid);
    type.Field("itemPrefab", &CheatMenu::itemPrefab);
    type.Method("Close", &CheatMenu::Close);
}

void CheatMenu::ShowOverlay(const std::string& path)
{
    AssetsRegistrar::LoadAsset(&GlobalUI::Instance(), path, [path] {
        Instantiate(VAMAPI::GetAsset<SceneObject>(path), MenuManager::Instance().UIRoot()->GetTransform());
    });
}

void CheatMenu::CloseIfOpen()
{
    if (Exists())
        Instance().Close();
}

void CheatMenu::Close()
{
    NetworkManager::BackgroundSavePlayer();
    GetObject().SetActive(false);
    Destroy(GetObject());
}

void CheatMenu::OnExecuted()
{
    if (!GetObject().ActiveSelf())
        return;
    visibleTreeData = Cheats::CheatRegistrar::GetVisibleTree();
    dynamicGrid->ReloadData();
}

void CheatMenuCard::Describe(Type<CheatMenuCard>& type)
{
    type.Field("nameLabel", &CheatMenuCard::nameLabel);
    type.Field("valueLabel", &CheatMenuCard::valueLabel);
    type.Field("checkmarkTrue", &CheatMenuCard::checkmarkTrue);
    type.Field("checkmarkFalse", &CheatMenuCard::checkmarkFalse);
    type.Field("arrowIcon", &CheatMenuCard::arrowIcon);
    type.Field("bgColor", &CheatMenuCard::bgColor);
    type.Field("indented", &CheatMenuCard::indented);
    type.Method("OnPressed", &CheatMenuCard::OnPressed);
}

void CheatMenuCard::Show(const std::shared_ptr<Cheats::CheatItem>& node)
{
    UnregisterChangeNotification();
    heard = node;
    node->OnChanges += {this, &CheatMenuCard::Redraw};
    Redraw();
}

void CheatMenuCard::UnregisterChangeNotification()
{
    if (const auto node = std::exchange(heard, {}).lock())
        node->OnChanges.RemoveAll(this);
}

void CheatMenuCard::Redraw()
{
    const std::string value = item->ExtractValue();
    SetName(item->DisplayName());
    indented->margin.left = float(item->Depth() - 1) * indentPerDepth;
    nameLabel->SetText(item->DisplayName());
    checkmarkTrue->SetActive(value == "True");
    checkmarkFalse->SetActive(value == "False");
    valueLabel->GetObject().SetActive(value != "True" && value != "False");
    valueLabel->SetText(value);
    arrowIcon->GetObject().SetActive(item->IsFolder());
    arrowIcon->SetLocalEulerAngles({0, 0, item->Expanded() ? 270.0f : 0.0f});
    bgColor->ShowColorType(item->IsHistory() ? "positive" : "neutral");
}

void CheatMenuCard::OnPressed()
{
    const auto node = item;
    node->Execute();
    if (CheatMenu::Exists())
        CheatMenu::Instance().OnExecuted();
}

} // namespace glimmets
