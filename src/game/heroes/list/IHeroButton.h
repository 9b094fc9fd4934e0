// What every card or button that stands for a hero has in common, as a cell of the hero list too.
#pragma once

#include "game/heroes/list/HeroSorting.h"
#include "game/ui/grids/DynamicContent.h"

namespace glimmets
{

struct HeroButtonData
{
    SortableHero sortableHero;
    Callback onHeroSelection;
    /// Already in the squad that the list chooses heroes for.
    bool isInSquad = false;
};

class IHeroButton : public DynamicContent::ICellHandler
{
public:
    virtual std::string ActorTag() const = 0;
    virtual void AssignHero(const ActorData& actorData) = 0;

    std::any Context() const override { return context; }
    void SetContext(const std::any& data) override
    {
        context = std::any_cast<HeroButtonData>(data);
        OnHeroSelected = context.onHeroSelection;
        ShowContext();
    }

    Callback OnHeroSelected;

protected:
    virtual void ShowContext() = 0;

    HeroButtonData context;
};

} // namespace glimmets
