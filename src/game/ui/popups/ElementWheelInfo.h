// Explains which element beats which.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class ElementWheelInfo : public MenuBase
{
public:
    static void Describe(Type<ElementWheelInfo>& type) { type.Method("Close", &ElementWheelInfo::Close); }

    void Show(const MenuContext&) override {}
    void Close();
};

} // namespace glimmets
