/*
 * Sends the request to raise one ability of one hero and reports the outcome to the caller.
 * UpgradeAbility packs its arguments into a request record, wraps that in a transaction and queues
 * it with the network manager behind a save of the player. The transaction names the endpoint and
 * turns the server's reply into a plain success for the callback.
 */
#include "game/heroes/skills/AbilityService.h"

#include "game/net/NetworkManager.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"

namespace glimmets
{

namespace
{

struct AbilityUpgradeRequest
{
    static void Describe(Type<AbilityUpgradeRequest>& type)
    {
        type.Field("reason", &AbilityUpgradeRequest::reason);
        type.Field("abilityName", &AbilityUpgradeRequest::abilityName);
        type.Field("heroID", &AbilityUpgradeRequest::heroID);
        type.Field("fromLevel", &AbilityUpgradeRequest::fromLevel);
        type.Field("numberOfLevelsToIncrease", &AbilityUpgradeRequest::numberOfLevelsToIncrease);
    }

    std::string reason;
    std::string abilityName;
    std::string heroID;
    int fromLevel = 0;
    // UpgradeAbility fills the four fields above by position and leaves this one at 1, so a
    // fromLevel of 4 asks for level 5. Reordering the fields would mix up its arguments.
    int numberOfLevelsToIncrease = 1;
};

class UpgradeAbilityTransaction
    : public PlayerChangeTransactionBase<AbilityUpgradeRequest, VirtualItemAndGameDataChangeResponse,
                                         BasicResponsePayload>
{
public:
    using PlayerChangeTransactionBase::PlayerChangeTransactionBase;

private:
    std::string RequestEndpoint() const override { return "ability/upgradeability"; }
    // Nothing of the reply is passed on: the callback gets success and an empty message.
    BasicResponsePayload AdaptResponse(const VirtualItemAndGameDataChangeResponse&) override { return {true, ""}; }
};

} // namespace

void AbilityService::UpgradeAbility(Delegate<void(const BasicResponsePayload&)> onFinished, const std::string& reason,
                                    const std::string& abilityName, const std::string& heroID, int fromLevel)
{
    const AbilityUpgradeRequest request{reason, abilityName, heroID, fromLevel};
    NetworkManager::SaveThenAddTransaction(
        std::make_shared<UpgradeAbilityTransaction>(server, request, std::move(onFinished)),
        {.triggersUI = true, .canCancelOnFail = true});
}

} // namespace glimmets
