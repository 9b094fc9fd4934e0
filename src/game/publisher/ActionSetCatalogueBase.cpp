#include "game/publisher/ActionSetCatalogueBase.h"

namespace glimmets
{

std::shared_ptr<LoadActionSetListTransaction> ActionSetCatalogueBase::InstantiateTransaction(
    FinishedDelegate onFinished)
{
    std::vector<std::string> names = RetrieveActionSetsToLoad();
    if (names.empty())
        return nullptr;
    return std::make_shared<LoadActionSetListTransaction>(std::move(names), NetworkManager::DataServer(),
                                                          std::move(onFinished));
}

void ActionSetCatalogueBase::BeforeNotifyRefreshComplete(const LoadActionSetListResponsePayload& payload)
{
    // A set that does not fit is reported on its own: the others are still kept, and the refresh still completes.
    for (const ActionSetData& data : payload.ReceivedActionSetDataList)
        Guarded([&] { AddActionSetDataToCatalogue(data); });
}

} // namespace glimmets
