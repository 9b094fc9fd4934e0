// The sync manager that knows the game's own kinds of object.
#pragma once

#include "game/services/sync/SyncObjectManager.h"

namespace glimmets
{

class ZySyncObjectFactory final : public Quarb::SyncObjectFactory
{
public:
    ZySyncObjectFactory() { RegisterTypes(); }

private:
    void RegisterTypes() override;
};

class ZySyncObjectManager : public Quarb::SyncObjectManager
{
public:
    ZySyncObjectManager() : SyncObjectManager(std::make_unique<ZySyncObjectFactory>()) {}
};

} // namespace glimmets
