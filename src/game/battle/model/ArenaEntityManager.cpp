#include "game/battle/model/ArenaEntityManager.h"

#include "engine/widgets/Panel.h"
#include "game/actors/core/Layer.h"

namespace glimmets
{

REGISTER_TYPE(ArenaEntityManager, Component);

void ArenaEntityManager::Destroy()
{
    if (Exists())
        Instance().Reset(SingletonResetMode::Zozi);
}

void ArenaEntityManager::AwakeDerived()
{
    // TODO(wire): parent this, keeping its local placement, under MenuManager's UI root
    GetObject().SetLayer(Layer::ActorUI.Value());
    GetObject().AddComponent<Panel>();
}

} // namespace glimmets
