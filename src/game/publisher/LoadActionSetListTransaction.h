/*
 * Pairs a fixed list of names with the retry handling of the backend transaction base.
 */
#pragma once

#include "game/publisher/AmbervaultTransactionBase.h"

namespace glimmets
{

/// Reads the named action sets from the backend.
class LoadActionSetListTransaction : public AmbervaultTransactionBase<LoadActionSetListResponsePayload>
{
public:
    LoadActionSetListTransaction(std::vector<std::string> actionSetNameArray, Handle<AmbServer> server,
                                 FinishedDelegate onFinished = {});

private:
    int Request() override;
    LoadActionSetListResponsePayload OnLoadActionSetsComplete(const std::vector<ActionSet>& actionSets);

    // `Request` reads the list without moving it out, so a further try asks for the same names.
    std::vector<std::string> actionSetNameArray;
};

} // namespace glimmets
