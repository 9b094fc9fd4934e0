/*
 * Links a derived catalogue to the loading of action sets: the derived class supplies the names to
 * ask for and stores what arrives, while this base builds the transaction and passes the received
 * sets on one at a time.
 */
#pragma once

#include "engine/core/Format.h"
#include "game/publisher/LoadActionSetListTransaction.h"
#include "game/publisher/ServerCatalogueBase.h"

namespace glimmets
{

/// A catalogue of action sets whose names follow one pattern, such as "GEAR.Upgrade.{0}".
class ActionSetCatalogueBase
    : public ServerCatalogueBase<LoadActionSetListTransaction, LoadActionSetListResponsePayload>
{
public:
    template <class... Parameters>
    std::string GetActionSetName(const Parameters&... formatParameters) const
    {
        // With the pattern "GEAR.Upgrade.{0}", the argument 7 gives "GEAR.Upgrade.7".
        return Format(ActionSetFormatString(), formatParameters...);
    }

protected:
    virtual std::string ActionSetFormatString() const = 0;
    virtual int ActionSetIdentifierCount() const = 0;
    // An empty list makes no transaction, and the refresh then completes at once.
    virtual std::vector<std::string> RetrieveActionSetsToLoad() = 0;
    virtual void AddActionSetDataToCatalogue(const ActionSetData& data) = 0;

    std::shared_ptr<LoadActionSetListTransaction> InstantiateTransaction(FinishedDelegate onFinished) override;
    void BeforeNotifyRefreshComplete(const LoadActionSetListResponsePayload& payload) override;
};

} // namespace glimmets
