#include "game/profile/name/PlayerProfileService.h"

#include "game/net/GlimmetServer.h"
#include "game/net/NetworkManager.h"
#include "game/net/transactions/GameServerTransaction.h"
#include "game/publisher/chat/TarnwickChat.h"

namespace glimmets
{

namespace
{
class SetMyDisplayNameTransaction : public GameServerPostTransactionBase<std::string, std::string, std::string>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "/playerprofile/setMyDisplayName"; }
};

class GetDisplayNameTransaction : public GameServerPostTransactionBase<int, std::string, std::string>
{
public:
    using GameServerPostTransactionBase::GameServerPostTransactionBase;

private:
    std::string RequestEndpoint() const override { return "/playerprofile/getDisplayName"; }
};
} // namespace

void PlayerProfileService::SetMyDisplayName(const std::string& newDisplayName, OnName onFinished)
{
    // Bound to the service, which lasts: the panel that asked may be closed by the time the reply comes.
    OnName taken{this, [this, onFinished = std::move(onFinished)](const std::string& name) {
                     TakeMyDisplayName(name);
                     onFinished(name);
                 }};
    NetworkManager::AddTransaction(
        std::make_shared<SetMyDisplayNameTransaction>(server, newDisplayName, std::move(taken)),
        {.triggersUI = true, .showConnectionWait = true, .canCancelOnFail = false});
}

void PlayerProfileService::GetDisplayName(int playerId, OnName onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<GetDisplayNameTransaction>(server, playerId, std::move(onFinished)),
                                   {.triggersUI = true, .showConnectionWait = true, .canCancelOnFail = false});
}

// The chat screen knows the player's own lines by this name, and the chat joins rooms under it.
void PlayerProfileService::TakeMyDisplayName(const std::string& name)
{
    server->SetUserDisplayName(name);
    if (TarnwickChat::Exists())
        TarnwickChat::Instance().SetNickName(name);
}

} // namespace glimmets
