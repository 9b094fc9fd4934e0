// Builds the host for a kind of synchronised object, by the kind's name.
#pragma once

#include "game/services/sync/SyncObject.h"

namespace glimmets::Quarb
{

class SyncObjectFactory
{
public:
    virtual ~SyncObjectFactory() = default;

    // Throws for a name that is not registered.
    std::shared_ptr<SyncHost> CreateHostObject(const std::string& typeEnumStr, int objID, int ownerID,
                                               bool isOwner) const;

protected:
    // To be called by the derived constructor.
    virtual void RegisterTypes() = 0;

    // Throws for a name that is registered already.
    template <class Host>
    void RegisterType(const std::string& typeEnumStr)
    {
        Add(typeEnumStr,
            [](int id, int ownerID, bool isOwner) { return std::make_shared<Host>(id, ownerID, isOwner); });
    }

private:
    using Constructor = std::function<std::shared_ptr<SyncHost>(int id, int ownerID, bool isOwner)>;

    void Add(const std::string& typeEnumStr, Constructor constructor);

    std::map<std::string, Constructor> typeMap;
};

} // namespace glimmets::Quarb
