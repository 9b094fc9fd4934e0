// The requests by which the server changes the player's gear. A reply is applied to the inventory, the records, the
// catalogues and the tokens before the caller hears of it. A request that fails, also one the server refuses, puts up
// the connection error: Retry sends it again, and Cancel calls back with an empty payload, whose success is false.
// A change asked for while another request that the player waits for is under way is not taken by the network hub:
// it is never sent, and calls back at once with such an empty payload. No callback comes when its owner is gone. An
// added gear waits for the hub instead.
#pragma once

#include "game/items/gear/GearPayloads.h"

namespace glimmets
{

class GearService : public Tracked
{
public:
    using OnDone = Delegate<void(const BasicResponsePayload&)>;
    using OnNewGear = Delegate<void(const UpgradeGearTokenResponsePayload&)>;
    using OnDismantled = Delegate<void(const DismantleGearTokenResponsePayload&)>;
    using OnSold = Delegate<void(const SellGearTokenResponsePayload&)>;

    explicit GearService(Handle<GlimmetServer> server) : server(std::move(server)) {}

    void AddGearToken(OnNewGear onFinished, const std::string& reason, const std::string& gearId);
    void EquipGearToken(OnDone onFinished, const std::string& reason, const std::string& heroId,
                        const std::string& gearId);
    void UnequipGearToken(OnDone onFinished, const std::string& reason, const std::string& heroId,
                          const std::string& gearId);
    void EquipGearTokenAndUnequip(OnDone onFinished, const std::string& reason, const std::string& heroId,
                                  const std::string& gearId, const std::string& wornGearId);
    void EquipGearTokenAndDestroy(OnDone onFinished, const std::string& reason, const std::string& heroId,
                                  const std::string& gearId, const std::string& wornGearId);
    void UpgradeGearTokenEquipped(OnNewGear onFinished, const std::string& reason, const std::string& heroId,
                                  const std::string& gearId);
    void UpgradeGearTokenNotEquipped(OnNewGear onFinished, const std::string& reason, const std::string& gearId);
    void DismantleGearToken(OnDismantled onFinished, const std::string& reason, const std::string& gearId);
    void SellGearToken(OnSold onFinished, const std::string& reason, const std::string& gearId);
    void RetrieveGearMetaData(RetrieveGearMetaDataTransaction::FinishedDelegate onFinished,
                              const std::vector<std::string>& gearIds);

private:
    Handle<GlimmetServer> server;
};

} // namespace glimmets
