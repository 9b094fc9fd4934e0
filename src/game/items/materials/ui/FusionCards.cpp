/*
 * Fills the two cards that can head the finder's list. Both are cells that get their content
 * through Show: an offer with its costs, or a refusal with a title and a tip. Pressing the offer
 * only calls the callback that it carries, so the cards hold no fusion logic of their own.
 */
#include "game/items/materials/ui/FusionCards.h"

#include "engine/widgets/text/Label.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/materials/ui/EvoMaterialCostCard.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(EvoMaterialUpgradeCard, Component);
REGISTER_TYPE(EvoMaterialDisabledCard, Component);

void EvoMaterialUpgradeCard::Describe(Type<EvoMaterialUpgradeCard>& type)
{
    type.Field("title", &EvoMaterialUpgradeCard::title);
    type.Field("subTitle", &EvoMaterialUpgradeCard::subTitle);
    type.Field("materialIcon", &EvoMaterialUpgradeCard::materialIcon);
    type.Field("materialCost", &EvoMaterialUpgradeCard::materialCost);
    type.Field("currencyCost", &EvoMaterialUpgradeCard::currencyCost);
    type.Field("colorizer", &EvoMaterialUpgradeCard::colorizer);
    type.Method("OnPressed", &EvoMaterialUpgradeCard::OnPressed);
}

void EvoMaterialUpgradeCard::Show(const FusionOffer& offer)
{
    title->SetText(offer.Title);
    subTitle->SetText(offer.SubTitle);
    materialCost->SetText(Format(LocalizeUtils::Locale(), "{0:N0}", offer.MaterialCost));
    currencyCost->SetText(Format(LocalizeUtils::Locale(), "{0:N0}", offer.CurrencyCost));
    // Goes by currency alone; the finder makes no offer unless there are enough materials too.
    UIUtils::ColorizeAmount(colorizer, offer.EnoughCurrencies);
    // Passes the tag for the icon and leaves both amounts at 0, since materialCost already shows
    // the number needed.
    materialIcon->SetContext({.MaterialTag = offer.MaterialTag});
}

void EvoMaterialDisabledCard::Describe(Type<EvoMaterialDisabledCard>& type)
{
    type.Field("title", &EvoMaterialDisabledCard::title);
    type.Field("tip", &EvoMaterialDisabledCard::tip);
}

void EvoMaterialDisabledCard::Show(const FusionRefusal& refusal)
{
    title->SetText(refusal.Title);
    tip->SetText(refusal.Tip);
}

} // namespace glimmets
