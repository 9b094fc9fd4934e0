/*
 * Registers the scene components and gives two of them their Start step: one boots the game
 * through its loading screen, the other loads the scene named in its field.
 */
#include "game/net/boot/BootComponents.h"

#include "game/net/boot/Game.h"
#include "game/net/boot/LoadingScreen.h"

namespace glimmets
{

REGISTER_TYPE(SceneGameStart, Component);
REGISTER_TYPE(KeepForRun, Component);
REGISTER_TYPE(OpenScene, Component);

void SceneGameStart::Describe(Type<SceneGameStart>& type)
{
    type.Field("loadingRoot", &SceneGameStart::loadingRoot);
}

void SceneGameStart::Start()
{
    loadingRoot->BootGame();
}

void OpenScene::Describe(Type<OpenScene>& type)
{
    type.Field("Scene", &OpenScene::scene);
}

void OpenScene::Start()
{
    Game::LoadScene(scene);
}

} // namespace glimmets
