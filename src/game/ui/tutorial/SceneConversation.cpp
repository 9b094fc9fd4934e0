/*
 * Starts the intro music on Awake and listens for the finish event from Start until OnDestroy.
 * That event gives the player a token, asks for a save and destroys the conversation's object,
 * which in turn ends the listening.
 */
#include "game/ui/tutorial/SceneConversation.h"

#include "game/fx/audio/SoundManager.h"
#include "game/net/NetworkManager.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

namespace
{
constexpr const char* conversationToken = "INVENTORY.RED";
} // namespace

REGISTER_TYPE(SceneConversation, Component);

void SceneConversation::Describe(Type<SceneConversation>&) {}

void SceneConversation::Awake()
{
    SoundManager::Instance().MusicPlayer().Play("IntroMusic", PlayMode::Loop | PlayMode::Shuffle);
}

void SceneConversation::Start()
{
    EventManager::RegisterToEvent(FinishEvent, {this, &SceneConversation::OnFinishConversation});
}

void SceneConversation::OnDestroy()
{
    EventManager::UnregisterFromEvent(FinishEvent, {this, &SceneConversation::OnFinishConversation});
}

void SceneConversation::OnFinishConversation(const std::string&, const EventArgs*)
{
    User& user = Require(Game::user(), "player");
    // Someone who already holds the token gets no second one and causes no save, but the
    // conversation still goes.
    if (user.GetInventoryAmount(conversationToken) < 1)
    {
        user.AddInventory(conversationToken, 1, "Leaving conversation scene");
        NetworkManager::BackgroundSavePlayer();
    }
    Destroy(GetObject());
}

} // namespace glimmets
