/*
 * Registers the two host classes with the factory, each under the name of its message type's enum
 * value.
 */
#include "game/services/sync/ZySyncObjectManager.h"

#include "RoomMessages.pb.h"
#include "game/services/sync/SampleSyncHost.h"
#include "game/services/sync/UserState.h"

namespace glimmets
{

void ZySyncObjectFactory::RegisterTypes()
{
    RegisterType<SampleSyncHost>(ESyncObjectType_Name(messages::SAMPLE_SYNCOBJ));
    RegisterType<UserState>(ESyncObjectType_Name(messages::USER_SYNCOBJ));
}

} // namespace glimmets
