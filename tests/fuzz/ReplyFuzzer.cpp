// Feeds the game's readers of server replies, as JSON and as BSON. They may refuse their input with an Error, and
// do nothing worse.

#include "engine/io/Bson.h"
#include "game/net/login/HelloRecords.h"
#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/publisher/backend/AmbervaultRequestException.h"
#include "game/publisher/backend/AmbervaultSession.h"

namespace
{

using namespace glimmets;

// Catches Error and nothing else: another exception leaves the fuzz target, which libFuzzer
// reports as a crash.
template <class Work>
void Attempt(Work work)
{
    try
    {
        work();
    }
    catch (const Error&)
    {
    }
}

// Wraps each reader in its own Attempt, so that one refusing the document does not keep the
// following ones from seeing it.
template <class... Readers>
void ReadWithEach(const Json& document, Readers... readers)
{
    (Attempt([&] { readers(document); }), ...);
}

void ReadHello(const Json& document)
{
    for (ScheduledEvent event : FromJson<HelloResponse>(document).events)
    {
        event.ParseStart();
        // A fixed date rather than the current time, so that an input gives the same result on
        // each run.
        event.StateAt(DateTime(2030, 1, 1));
    }
}

void ReadChanges(const Json& document)
{
    VirtualItemDTO::ToVirtualItemList(FromJson<VirtualItemAndGameDataChangeResponse>(document).modifiedItems);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = AsText({data, size});
    // The outer Attempt catches a refusal by the parser itself, before there is a document for the
    // readers. The same bytes are then still tried as BSON.
    Attempt([&] {
        ReadWithEach(Json::Parse(text), ReadHello, ReadChanges, Quarb::LoginPlusAmbervaultResponse::Read,
                     Quarb::QuarbRequestException::FromJson);
    });
    Attempt([&] {
        ReadWithEach(Bson::Decode(text), AmbervaultRequestException::FromBSONResponse, GameConfiguration::FromBSON,
                     GameDataBase::FromBSONResponse, VirtualItem::FromBSONResponse, VirtualItemInfo::FromBSONResponse,
                     ActionSetResult::FromBSONResponse, Product::FromBSONResponse,
                     Ambervault::Player::FromBSONResponse);
    });
    return 0;
}
