/*
 * Draws a material's icon with the owned and needed amounts. SetContext stores the values and
 * redraws the texts and colours at once, while the icon waits for its asset. A card can be given
 * another material while a load is running, so the load's callback checks the current context
 * before it adds anything.
 */
#include "game/items/materials/ui/EvoMaterialCostCard.h"

#include "engine/core/Format.h"
#include "engine/widgets/text/Label.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/data/Database.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/items/materials/EvoMaterials.h"
#include "game/ui/UIUtils.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/displays/ShowAsset.h"

namespace glimmets
{

REGISTER_TYPE(EvoMaterialCostCard, Component);

void EvoMaterialCostCard::Describe(Type<EvoMaterialCostCard>& type)
{
    // A part that the template leaves out stays null, which is why Redraw tests each one before
    // use.
    type.OptionalField("iconLocator", &EvoMaterialCostCard::iconLocator);
    type.OptionalField("availableText", &EvoMaterialCostCard::availableText);
    type.OptionalField("costText", &EvoMaterialCostCard::costText);
    type.OptionalField("availableColorizer", &EvoMaterialCostCard::availableColorizer);
    type.OptionalField("costColorizer", &EvoMaterialCostCard::costColorizer);
    type.Method("OnClicked", &EvoMaterialCostCard::OnClicked);
}

void EvoMaterialCostCard::SetContext(Context value)
{
    context = std::move(value);
    Redraw();
}

void EvoMaterialCostCard::Redraw()
{
    if (availableText)
        availableText->SetText(ToText(context.Available, "N0", LocalizeUtils::Locale()));
    if (costText)
        costText->SetText(Format(LocalizeUtils::Locale(), "/{0:N0}", context.Cost));
    // Both texts take the same verdict: 5 owned of 5 needed is enough, 4 of 5 is not.
    for (const auto& colorizer : {availableColorizer, costColorizer})
        if (colorizer)
            UIUtils::ColorizeAmount(colorizer, context.Available >= context.Cost);
    if (iconLocator)
        DrawIcon();
}

void EvoMaterialCostCard::DrawIcon()
{
    UIUtils::ClearChildren(*iconLocator);
    const std::string path = Database::Instance().GetItem<EvoMaterialDatabaseItem>().GetIcon(context.MaterialTag);
    // Path and material are copied, since the context may have changed by the time this runs. A
    // load for an earlier material is dropped, and of two loads for the same material only the
    // first adds an icon.
    LoadShared(*this, path, [this, path, material = context.MaterialTag] {
        if (material == context.MaterialTag && !(iconObject && iconObject->GetTransform().Parent() == iconLocator))
            iconObject = UIUtils::AddChild(*iconLocator, VAMAPI::GetAsset<SceneObject>(path));
    });
}

void EvoMaterialCostCard::OnDestroy()
{
    // The icon loads were made in this card's name, so they are given up with it.
    AssetsRegistrar::UnloadBucket(this);
}

} // namespace glimmets
