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
    for (const ActionSetData& data : payload.ReceivedActionSetDataList)
        AddActionSetDataToCatalogue(data);
}

} // namespace glimmets
