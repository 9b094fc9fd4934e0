#include "game/ui/tutorial/FTUEMenu.h"

#include "engine/render/Texture.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/net/NetworkConfig.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(FTUEMenu, MenuBase, "UI/Tutorial/FTUEMenu");

void FTUEMenu::Describe(Type<FTUEMenu>& type)
{
    type.Field("header", &FTUEMenu::header);
    type.Field("info", &FTUEMenu::info);
    type.Field("action", &FTUEMenu::action);
    type.Field("image", &FTUEMenu::image);
    type.Field("video", &FTUEMenu::video);
    type.Field("locator", &FTUEMenu::locator);
    type.Method("OnPress", &FTUEMenu::OnPress);
}

Routine FTUEMenu::OnPrepare(MenuContext, Callback)
{
    const FTUE::StepData::UI card = ContextAs<FTUEMenuContextData>()->card;
    const std::string asset = card.imagePath.empty() ? card.animationPrefabPath : card.imagePath;
    if (card.videoPath.empty() && !asset.empty())
        co_await AssetsRegistrar::LoadAssetsRoutine(this, std::vector(1, asset));
}

void FTUEMenu::Show(const MenuContext&)
{
    const FTUE::StepData::UI& card = ContextAs<FTUEMenuContextData>()->card;
    for (const auto& [label, key] : {std::pair{header, card.header}, {info, card.info}, {action, card.action}})
    {
        label->GetObject().SetActive(!key.empty());
        label->SetKey(key);
    }
    ShowMedia(card);
    if (GameStateManager::Instance().IsValidState())
        Time::SetTimeScale(0);
}

void FTUEMenu::ShowMedia(const FTUE::StepData::UI& card)
{
    const bool hasVideo = !card.videoPath.empty();
    const bool hasImage = !hasVideo && !card.imagePath.empty();
    const bool hasAnimation = !hasVideo && !hasImage && !card.animationPrefabPath.empty();
    video->GetObject().SetActive(hasVideo);
    image->GetObject().SetActive(hasImage);
    locator->SetActive(hasAnimation);
    if (hasVideo)
        video->Play(NetworkConfig::AssetServerUrl() + "/video/" + card.videoPath);
    else if (hasImage)
        image->SetMainTexture(VAMAPI::GetAsset<Texture>(card.imagePath));
    else if (hasAnimation)
        spawnedAnimationObject =
            Instantiate(VAMAPI::GetAsset<SceneObject>(card.animationPrefabPath), locator->GetTransform());
}

MenuContext FTUEMenu::Hide()
{
    Time::SetTimeScale(1);
    Destroy(std::exchange(spawnedAnimationObject, nullptr));
    AssetsRegistrar::UnloadBucket(this);
    return MenuBase::Hide();
}

void FTUEMenu::OnPress()
{
    MenuManager::Instance().RemoveFirst<FTUEMenu>();
    EventManager::NotifyEvent("FTUE Step Finished");
}

} // namespace glimmets
