#pragma once

#include "game/publisher/AmbervaultTransactionBase.h"

namespace glimmets
{

/// Writes to the backend the item and record changes that were pending when it was made. However often it is tried,
/// they are applied once.
class SavePlayerTransaction : public AmbervaultTransactionBase<bool>
{
public:
    SavePlayerTransaction(Handle<AmbServer> server, FinishedDelegate onFinished);

private:
    int Request() override;
    void OnResponse(const std::vector<VirtualItem>& changedItems, std::exception_ptr error);

    std::vector<VirtualItemChange> virtualItemChanges;
    std::vector<GameDataString> gameDataChanges;
    /// The request that the backend may or may not have applied.
    int unsettledRequestId = NothingSent;
    bool isApplied = false;
};

} // namespace glimmets
