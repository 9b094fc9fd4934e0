// The first card of the material finder's list: the offer of a fusion, or the reason why there is none.
#pragma once

#include "game/ui/grids/DynamicContent.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class EvoMaterialCostCard;
class UIColorWidgetCollection;

struct FusionOffer
{
    std::string Title;
    std::string SubTitle;
    /// The grade that is used up.
    std::string MaterialTag;
    int MaterialCost = 0;
    int CurrencyCost = 0;
    bool EnoughCurrencies = false;
    Callback OnPressed;
};

class EvoMaterialUpgradeCard : public DynamicContent::Cell<FusionOffer>
{
public:
    static void Describe(Type<EvoMaterialUpgradeCard>& type);

    void OnPressed() { item.OnPressed(); }

private:
    void Show(const FusionOffer& offer) override;

    Handle<Label> title;
    Handle<Label> subTitle;
    Handle<EvoMaterialCostCard> materialIcon;
    Handle<Label> materialCost;
    Handle<Label> currencyCost;
    Handle<UIColorWidgetCollection> colorizer;
};

struct FusionRefusal
{
    std::string Title;
    std::string Tip;
};

class EvoMaterialDisabledCard : public DynamicContent::Cell<FusionRefusal>
{
public:
    static void Describe(Type<EvoMaterialDisabledCard>& type);

private:
    void Show(const FusionRefusal& refusal) override;

    Handle<Label> title;
    Handle<Label> tip;
};

} // namespace glimmets
