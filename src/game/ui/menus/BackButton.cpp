#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

// Lets a button that belongs to no menu in particular act as the back key.
class BackButton : public Component
{
public:
    static void Describe(Type<BackButton>& type) { type.Method("OnBack", &BackButton::OnBack); }

private:
    void OnBack() { MenuManager::Instance().OnSystemBackPressed(); }
};

REGISTER_TYPE(BackButton, Component);

} // namespace glimmets
