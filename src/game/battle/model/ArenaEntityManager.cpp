#include "game/battle/model/ArenaEntityManager.h"

#include "engine/widgets/Panel.h"
#include "game/actors/core/Layer.h"
#include "game/ui/menus/MenuManager.h"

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
    if (MenuManager::Exists())
        GetTransform().SetParent(MenuManager::Instance().UIRoot()->GetTransform(), Keep::Local);
    GetObject().SetLayer(Layer::ActorUI.Value());
    GetObject().AddComponent<Panel>();
}

} // namespace glimmets
