#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

/// Says that a newer version is needed. Its template does all the work, through a `UIAppUpgradeBtn`.
class UIUpgradeAppPopup : public MenuBase
{
public:
    void Show(const MenuContext&) override {}
    MenuContext Hide() override { return nullptr; }
};

} // namespace glimmets
