// Sits on the template UI/MenuSystem and joins its managers up: menus animate, alerts get the back key first, and
// every shown menu is announced.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class MenuSystem : public Component
{
protected:
    void Awake() override;
};

} // namespace glimmets
