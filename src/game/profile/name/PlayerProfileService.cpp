#include "game/profile/name/PlayerProfileService.h"

#include "game/net/NetworkManager.h"
#include "game/net/transactions/GameServerTransaction.h"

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
    NetworkManager::AddTransaction(
        std::make_shared<SetMyDisplayNameTransaction>(server, newDisplayName, std::move(onFinished)),
        {.triggersUI = true, .showConnectionWait = true, .canCancelOnFail = false});
}

void PlayerProfileService::GetDisplayName(int playerId, OnName onFinished)
{
    NetworkManager::AddTransaction(std::make_shared<GetDisplayNameTransaction>(server, playerId, std::move(onFinished)),
                                   {.triggersUI = true, .showConnectionWait = true, .canCancelOnFail = false});
}

} // namespace glimmets
