// The heroes screen: the whole collection, from which a hero is looked at, improved or summoned.
#pragma once

#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class UIHeroSelect;

class HeroImprovePanel : public MenuBase
{
public:
    static void Describe(Type<HeroImprovePanel>& type);

    /// Loads the portraits, so that the list is complete when it shows.
    Routine OnPrepare(MenuContext context, Callback doAbort) override;
    void Show(const MenuContext& context) override;
    MenuContext Hide() override;
    void OnSortButtonClick();

private:
    Handle<UIHeroSelect> heroSelect;
};

} // namespace glimmets
