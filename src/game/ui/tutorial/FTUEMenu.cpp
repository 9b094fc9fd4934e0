#include "game/ui/tutorial/FTUEMenu.h"

#include "engine/render/Texture.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/battle/hud/ArenaPauseMenu.h"
#include "game/battle/machine/GameStateManager.h"
#include "game/battle/model/ArenaData.h"
#include "game/net/NetworkConfig.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_MENU(FTUEMenu, MenuBase, "UI/Tutorial/FTUEMenu");

void FTUEMenu::Describe(Type<FTUEMenu>& type)
{
    type.Field("Header", &FTUEMenu::header);
    type.Field("Info", &FTUEMenu::info);
    type.Field("Action", &FTUEMenu::action);
    type.Field("ButtonText", &FTUEMenu::buttonText);
    type.Field("Image", &FTUEMenu::image);
    type.Field("Video", &FTUEMenu::video);
    type.Field("Locator", &FTUEMenu::locator);
    type.Method("OnPress", &FTUEMenu::OnPress);
}

Routine FTUEMenu::OnPrepare(MenuContext, Callback)
{
    // Only an animation needs loading first: it is shown only when there is neither a video nor a picture.
    const FTUE::StepData::UI card = ContextAs<FTUEMenuContextData>()->step.ui;
    if (card.videoPath.empty() && card.imagePath.empty() && !card.animationPrefabPath.empty())
        co_await AssetsRegistrar::LoadAssetsRoutine(this, {card.animationPrefabPath});
}

void FTUEMenu::Show(const MenuContext&)
{
    context = ContextAs<FTUEMenuContextData>();
    Destroy(std::exchange(spawnedAnimationObject, nullptr));
    for (SceneObject* part : {&header->GetObject(), &info->GetObject(), &action->GetObject(), &image->GetObject(),
                              &video->GetObject(), &*locator})
        part->SetActive(false);
    buttonText->GetObject().SetActive(true);

    const FTUE::StepData::UI& card = context->step.ui;
    for (const auto& [label, key] : {std::pair{header, card.header}, {info, card.info}, {action, card.action}})
        if (!key.empty())
        {
            label->SetKey(key);
            label->GetObject().SetActive(true);
        }
    ShowMedia(card);

    timeScaleFound = Time::TimeScale();
    if (GameStateManager::Instance().IsValidState())
        Time::SetTimeScale(0);
}

void FTUEMenu::ShowMedia(const FTUE::StepData::UI& card)
{
    if (!card.videoPath.empty())
    {
        video->Play(NetworkConfig::AssetServerUrl() + "/video/" + card.videoPath);
        video->GetObject().SetActive(true);
    }
    else if (!card.imagePath.empty())
    {
        image->SetMainTexture(VAMAPI::GetAsset<Texture>(card.imagePath));
        image->GetObject().SetActive(true);
    }
    else if (!card.animationPrefabPath.empty())
    {
        spawnedAnimationObject =
            Instantiate(VAMAPI::GetAsset<SceneObject>(card.animationPrefabPath), locator->GetTransform());
        locator->SetActive(true);
    }
}

MenuContext FTUEMenu::Hide()
{
    Time::SetTimeScale(TimeScaleToGiveBack());
    timeScaleFound.reset();
    Destroy(std::exchange(spawnedAnimationObject, nullptr));
    AssetsRegistrar::UnloadBucket(this);
    context.reset();
    return MenuBase::Hide();
}

// The speed that the card found, unless the game stood still then for something that has gone since.
float FTUEMenu::TimeScaleToGiveBack() const
{
    const float found = timeScaleFound.value_or(ArenaData::DEFAULT_TIMESCALE);
    if (found != 0)
        return found;
    // Only a battle is stopped, by another card, which may still be showing beneath this one, or by the pause menu,
    // which may have been closed meanwhile. The battle itself may have ended.
    const auto stopsTheGame = [this](const MenuManager::Token& token) {
        return token->MenuInstance() != this &&
               (token->MenuType().IsA<FTUEMenu>() || token->MenuType().IsA<ArenaPauseMenu>());
    };
    const bool stillStopped = GameStateManager::Instance().IsValidState() &&
                              std::ranges::any_of(MenuManager::Instance().EditorStack(), stopsTheGame);
    return stillStopped ? 0 : ArenaData::DEFAULT_TIMESCALE;
}

void FTUEMenu::OnNavigationBack()
{
    // The back key closes the card as its button does, so that the cards that follow it still come.
    OnPress();
}

void FTUEMenu::OnPress()
{
    MenuManager::Instance().RemoveFirst<FTUEMenu>();
    EventManager::NotifyEvent("FTUE Step Finished");
}

} // namespace glimmets
