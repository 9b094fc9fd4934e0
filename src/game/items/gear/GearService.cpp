/*
 * Turns each gear action into a request to the server and applies the reply to GearManager. Most
 * actions build a request record and pass it to Send, which wraps it in a GearTransaction. On the
 * reply, OnResponse takes off the unit that was used up and takes in any new gear, while
 * AdaptResponse picks a Summarize overload to make the caller's payload. Adding gear uses the same
 * transaction but waits until the hub accepts it, and fetching metadata has a transaction of its
 * own.
 */
#include "game/items/gear/GearService.h"

#include "game/items/ItemGroup.h"
#include "game/items/gear/GearManager.h"
#include "game/net/NetworkManager.h"

namespace glimmets
{

namespace
{
// The request records build on one another: this one names a gear, the next adds a hero, and the
// last adds the gear to be replaced. Each Describe calls that of its base first, or the inherited
// fields would be left out.
struct GearTokenRequest
{
    static void Describe(Type<GearTokenRequest>& type)
    {
        type.Field("reason", &GearTokenRequest::reason);
        type.Field("virtualItemName", &GearTokenRequest::virtualItemName);
    }

    std::string reason;
    std::string virtualItemName;
};

struct EquipGearTokenRequest : GearTokenRequest
{
    static void Describe(Type<EquipGearTokenRequest>& type)
    {
        type.Base<GearTokenRequest>();
        type.Field("heroID", &EquipGearTokenRequest::heroID);
    }

    std::string heroID;
};

struct ReplaceGearTokenRequest : EquipGearTokenRequest
{
    static void Describe(Type<ReplaceGearTokenRequest>& type)
    {
        type.Base<EquipGearTokenRequest>();
        type.Field("virtualItemNameToReplace", &ReplaceGearTokenRequest::virtualItemNameToReplace);
    }

    std::string virtualItemNameToReplace;
};

using GearTokenResponse = VirtualItemAndGameDataChangeResponse;

// The reply to an add or an upgrade. Beyond the usual changes it brings the new gear with its
// upgrade and sell data, so no catalogue has to be refreshed for it.
struct NewGearTokenResponse : GearTokenResponse
{
    static void Describe(Type<NewGearTokenResponse>& type)
    {
        type.Base<GearTokenResponse>();
        type.Field("ResultGearItem", &NewGearTokenResponse::ResultGearItem);
        type.Field("UpgradeActionSetDTO", &NewGearTokenResponse::UpgradeActionSetDTO);
        type.Field("SellActionSetDTO", &NewGearTokenResponse::SellActionSetDTO);
    }

    ServerGearItemDTO ResultGearItem;
    ActionSetDTO UpgradeActionSetDTO;
    ActionSetDTO SellActionSetDTO;
};

// Serves the actions whose callers learn only that they succeeded: equipping, unequipping and both
// kinds of replacement.
void Summarize(const TransactionResponseBase&, BasicResponsePayload& payload)
{
    payload = BasicResponsePayload::Success();
}

// SellGearTokenResponsePayload is another name for GearResponsePayloadBase, so this overload also
// accepts payloads derived from it. A new payload type without its own overload would compile and
// get nothing but Success.
void Summarize(const GearTokenResponse&, SellGearTokenResponsePayload& payload)
{
    payload.Success = true;
}

void Summarize(const GearTokenResponse& response, DismantleGearTokenResponsePayload& payload)
{
    payload.Success = true;
    // The reply lists all modified items, so those outside the materials group are filtered out.
    for (const VirtualItemDTO& item : response.modifiedItems)
        if (ItemGroups::materials.Holds(item.ItemID))
            payload.ModifiedMaterialVirtualItemIDs.push_back(item.ItemID);
}

void Summarize(const NewGearTokenResponse& response, UpgradeGearTokenResponsePayload& payload)
{
    const ServerGearItemDTO& gear = response.ResultGearItem;
    // The inner braces fill the base classes: an empty transaction base, then Success as true. The
    // rest follows the order of the members.
    payload = {{{}, true}, gear.virtualItemName, gear.level, gear.slot, gear.starValue, gear.isLucky};
}

// The catalogues are filled before the token is added, so whoever finds the new token can already
// look up its metadata and costs. The upgrade data is filed under the gear's id, which has to be
// passed along.
void ReceiveNewGear(const NewGearTokenResponse& response)
{
    GearManager& manager = GearManager::Instance();
    const ServerGearItemDTO& gear = response.ResultGearItem;
    manager.ServerGearItemCatalogue.UpdateFromServer(gear);
    manager.UpgradeCostCatalogue.AddActionSetDataToCatalogue(ActionSetData(response.UpgradeActionSetDTO),
                                                             gear.virtualItemName);
    manager.SellCatalogue.AddActionSetDataToCatalogue(ActionSetData(response.SellActionSetDTO));
    manager.CreateOrAddNewGearToken(gear.virtualItemName, gear.level, gear.slot, gear.starValue);
}

/// The requests differ only in their records, their endpoint and the gear that they use up.
template <class Request, class Response, class Payload>
class GearTransaction : public PlayerChangeTransactionBase<Request, Response, Payload>
{
    using Base = PlayerChangeTransactionBase<Request, Response, Payload>;

public:
    GearTransaction(Handle<GlimmetServer> server, std::string endpoint, Request request, OptionalText usedUp,
                    Delegate<void(const Payload&)> onFinished)
        : Base(std::move(server), std::move(request), std::move(onFinished)), endpoint(std::move(endpoint)),
          usedUp(std::move(usedUp))
    {
    }

private:
    std::string RequestEndpoint() const override { return endpoint; }

    // The base class handles the reply first, then the used unit goes, and the new gear comes
    // last. Upgrading the only unit of a gear thus erases its token and then creates one for the
    // result. An upgrade of one unit out of 3 leaves the old token with Count 2.
    void OnResponse(const Response& response) override
    {
        Base::OnResponse(response);
        if (usedUp)
            GearManager::Instance().RemoveOldGearToken(*usedUp);
        // Decided at compile time, because ReceiveNewGear does not accept the other response
        // types.
        if constexpr (std::is_same_v<Response, NewGearTokenResponse>)
            ReceiveNewGear(response);
    }

    Payload AdaptResponse(const Response& response) override
    {
        // The types of the response and the payload together choose the overload.
        Payload payload;
        Summarize(response, payload);
        return payload;
    }

    std::string endpoint;
    // The id of the gear that loses one unit when the reply arrives; empty when the action uses up
    // none. It must be an owned id, as RemoveOldGearToken throws otherwise.
    OptionalText usedUp;
};

// Response comes first because callers have to name it; Request and Payload are deduced from the
// arguments.
template <class Response, class Request, class Payload>
void Send(const Handle<GlimmetServer>& server, const char* endpoint, Request request, OptionalText usedUp,
          Delegate<void(const Payload&)> onFinished, bool showConnectionWait = false)
{
    // onFinished is copied and not moved, since it is still needed below if the hub refuses the
    // transaction.
    const auto transaction = std::make_shared<GearTransaction<Request, Response, Payload>>(
        server, endpoint, std::move(request), std::move(usedUp), onFinished);
    // While another change that the player waits for is under way the hub takes none, and the screen that asked waits
    // with its button locked: it hears that nothing was done, as after a cancelled failure.
    if (!NetworkManager::SaveThenAddTransaction(
            transaction, {.triggersUI = true, .showConnectionWait = showConnectionWait, .canCancelOnFail = true}))
        onFinished(Payload{});
}

/// The hub takes nothing while a request that the player waits for is under way, and a reward must not be lost.
Routine QueueOnceAccepted(std::shared_ptr<ITransaction> transaction)
{
    // Tries again each frame. The transaction is taken by value, so the coroutine keeps it alive
    // between frames, and it is passed on without a move because the next attempt may need it.
    while (!NetworkManager::AddTransaction(transaction))
        co_await NextFrame();
}
} // namespace

void GearService::AddGearToken(OnNewGear onFinished, const std::string& reason, const std::string& gearId)
{
    using AddGearTokenTransaction =
        GearTransaction<GearTokenRequest, NewGearTokenResponse, UpgradeGearTokenResponsePayload>;
    // Unlike Send, this gives no early answer when the hub is busy: onFinished stays with the
    // waiting transaction. Nothing is used up, hence the nullopt.
    NetworkManager::Instance()->StartRoutine(QueueOnceAccepted(std::make_shared<AddGearTokenTransaction>(
        server, "gear/addgeartoken", GearTokenRequest{reason, gearId}, std::nullopt, std::move(onFinished))));
}

void GearService::EquipGearToken(OnDone onFinished, const std::string& reason, const std::string& heroId,
                                 const std::string& gearId)
{
    // Putting gear on changes no amount, so its reply carries only the changed records.
    Send<GameDataChangeResponse>(server, "gear/equipGearToken", EquipGearTokenRequest{{reason, gearId}, heroId}, {},
                                 std::move(onFinished));
}

void GearService::UnequipGearToken(OnDone onFinished, const std::string& reason, const std::string& heroId,
                                   const std::string& gearId)
{
    // The unit is still owned, so nothing is marked as used up. It becomes free again when the
    // worn count falls, not through a change of Count.
    Send<GearTokenResponse>(server, "gear/unequipGearToken", EquipGearTokenRequest{{reason, gearId}, heroId}, {},
                            std::move(onFinished));
}

void GearService::EquipGearTokenAndUnequip(OnDone onFinished, const std::string& reason, const std::string& heroId,
                                           const std::string& gearId, const std::string& wornGearId)
{
    // The nested braces follow the chain of base records: reason and new gear, then the hero, then
    // the gear that comes off. That gear stays with the player, so the used-up argument is empty.
    Send<GearTokenResponse>(server, "gear/equipGearTokenAndUnequip",
                            ReplaceGearTokenRequest{{{reason, gearId}, heroId}, wornGearId}, {}, std::move(onFinished));
}

void GearService::EquipGearTokenAndDestroy(OnDone onFinished, const std::string& reason, const std::string& heroId,
                                           const std::string& gearId, const std::string& wornGearId)
{
    // wornGearId is passed twice: in the record it tells the server what to replace, and as the
    // used-up gear it makes OnResponse remove one unit of it.
    Send<GearTokenResponse>(server, "gear/equipGearTokenAndDestroy",
                            ReplaceGearTokenRequest{{{reason, gearId}, heroId}, wornGearId}, wornGearId,
                            std::move(onFinished));
}

void GearService::UpgradeGearTokenEquipped(OnNewGear onFinished, const std::string& reason, const std::string& heroId,
                                           const std::string& gearId)
{
    // The old gear is the one used up; the upgraded gear has another id and arrives in the reply.
    Send<NewGearTokenResponse>(server, "gear/upgradeGearTokenEquipped", EquipGearTokenRequest{{reason, gearId}, heroId},
                               gearId, std::move(onFinished));
}

void GearService::UpgradeGearTokenNotEquipped(OnNewGear onFinished, const std::string& reason,
                                              const std::string& gearId)
{
    // Names no hero, as the unit to upgrade is one that nobody wears.
    Send<NewGearTokenResponse>(server, "gear/upgradeGearTokenNotEquipped", GearTokenRequest{reason, gearId}, gearId,
                               std::move(onFinished));
}

void GearService::DismantleGearToken(OnDismantled onFinished, const std::string& reason, const std::string& gearId)
{
    // The final true sets showConnectionWait, which only dismantling and selling ask for.
    Send<GearTokenResponse>(server, "gear/dismantlegeartoken", GearTokenRequest{reason, gearId}, gearId,
                            std::move(onFinished), true);
}

void GearService::SellGearToken(OnSold onFinished, const std::string& reason, const std::string& gearId)
{
    Send<GearTokenResponse>(server, "gear/sellgeartoken", GearTokenRequest{reason, gearId}, gearId,
                            std::move(onFinished), true);
}

void GearService::RetrieveGearMetaData(RetrieveGearMetaDataTransaction::FinishedDelegate onFinished,
                                       const std::vector<std::string>& gearIds)
{
    NetworkManager::AddTransaction(std::make_shared<RetrieveGearMetaDataTransaction>(
        server, RetrieveGearMetaDataRequest{gearIds}, std::move(onFinished)));
}

} // namespace glimmets
