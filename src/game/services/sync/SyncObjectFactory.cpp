/*
 * Keeps a map from kind name to constructor function, which RegisterType fills through Add and
 * CreateHostObject consults to build a fresh host.
 */
#include "game/services/sync/SyncObjectFactory.h"

#include "engine/core/Errors.h"

namespace glimmets::Quarb
{

std::shared_ptr<SyncHost> SyncObjectFactory::CreateHostObject(const std::string& typeEnumStr, int objID, int ownerID,
                                                              bool isOwner) const
{
    const auto found = typeMap.find(typeEnumStr);
    if (found == typeMap.end())
        throw engine::KeyNotFoundError("Type not registered + " + typeEnumStr);
    return found->second(objID, ownerID, isOwner);
}

void SyncObjectFactory::Add(const std::string& typeEnumStr, Constructor constructor)
{
    // emplace keeps the first constructor when the name is taken, so the throw leaves the map
    // unchanged.
    if (!typeMap.emplace(typeEnumStr, std::move(constructor)).second)
        throw engine::ArgumentError("Type already resgistered: " + typeEnumStr);
}

} // namespace glimmets::Quarb
