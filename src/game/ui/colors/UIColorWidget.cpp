/*
 * Looks up a colour by type name and writes it to widgets, particle systems, sprites and a
 * material. Targets sit in parallel lists, where one index links a target with its status flag
 * and, for widgets, with the colour slot to set. Material colouring goes through
 * UIMaterialInstances, which swaps a private clone into the renderer on first use and puts the
 * original back when cleared. UIColorWidgetCollection passes one type name on to many colour
 * widgets.
 */
#include "game/ui/colors/UIColorWidget.h"

#include "engine/core/Strings.h"
#include "engine/widgets/text/Label.h"

#include <ranges>

namespace glimmets
{

namespace
{
// Normal must be handled by the caller, since whatever is not Effect or GrTop ends up in
// gradientBottom.
void SetLabelColor(Label& label, UIColorWidget::TargetColor which, Color color)
{
    using enum UIColorWidget::TargetColor;
    (which == Effect ? label.effectColor : which == GrTop ? label.gradientTop : label.gradientBottom) = color;
}

// With flags {true, false}, index 1 is refused while index 2, past the end, is accepted.
bool Applies(const std::vector<bool>& flags, size_t index)
{
    return index >= flags.size() || flags[index];
}

// Turns "Gold (Instance)" into "Gold", so an instance matches the name of the material it came
// from.
std::string CleanMaterialName(std::string_view name)
{
    return Strings::Trim(Strings::Replace(name, "(Instance)", ""));
}
} // namespace

REGISTER_TYPE(UIColorWidgetBase, Component);
REGISTER_TYPE(UIColorWidget, UIColorWidgetBase);
REGISTER_TYPE(UIColorWidgetCollection, Component);
REGISTER_TYPE(UIMaterialInstances, Component);

void UIColorWidget::Describe(Type<UIColorWidget>& type)
{
    type.Field("colors", &UIColorWidget::colors);
    type.Field("widgets", &UIColorWidget::widgetsToModify);
    type.Field("targetColors", &UIColorWidget::widgetsToModifyTargetColor);
    type.Field("particleSystems", &UIColorWidget::particleSystemsToModify);
    type.Field("spriteRenderers", &UIColorWidget::spriteRenderersToModify);
    type.Field("materialName", &UIColorWidget::materialName);
    type.Field("materials", &UIColorWidget::materialNamesToModify);
    type.Field("widgetsStatus", &UIColorWidget::WidgetsToModifyStatus);
    type.Field("particleSystemsStatus", &UIColorWidget::ParticleSystemsToModifyStatus);
    type.Field("spriteRenderersStatus", &UIColorWidget::SpriteRenderersToModifyStatus);
    type.Field("materialsStatus", &UIColorWidget::MaterialsToModifyStatus);
}

void UIColorWidget::ShowColorType(const std::string& colorType)
{
    if (!colors.contains(colorType))
        return;
    const Color color = colors.at(colorType);
    ColorWidgets(color);
    for (size_t i = 0; i < particleSystemsToModify.size(); ++i)
        if (const auto& system = particleSystemsToModify[i]; system && Applies(ParticleSystemsToModifyStatus, i))
        {
            // Particles already in the air are removed, so none in the old colour mix with the new
            // ones.
            system->Clear();
            system->startColor = color;
        }
    for (size_t i = 0; i < spriteRenderersToModify.size(); ++i)
        if (const auto& renderer = spriteRenderersToModify[i]; renderer && Applies(SpriteRenderersToModifyStatus, i))
            renderer->color = color;
    if (!materialName.empty())
        ColorMaterials(color);
}

void UIColorWidget::ColorWidgets(Color color) const
{
    for (size_t i = 0; i < widgetsToModify.size(); ++i)
    {
        if (!Applies(WidgetsToModifyStatus, i))
            continue;
        Widget* widget = widgetsToModify[i].Get();
        const auto which = i < widgetsToModifyTargetColor.size() ? widgetsToModifyTargetColor[i] : TargetColor::Normal;
        if (widget && which == TargetColor::Normal)
            widget->SetColor(color);
        else if (auto* label = dynamic_cast<Label*>(widget))
            SetLabelColor(*label, which, color);
    }
}

void UIColorWidget::ColorMaterials(Color color) const
{
    for (size_t i = 0; i < materialNamesToModify.size(); ++i)
        if (const auto material =
                Applies(MaterialsToModifyStatus, i) ? GetMaterialByName(materialNamesToModify[i]) : nullptr)
            material->SetColor(materialName, color);
}

std::vector<std::string> UIColorWidget::GetAllColorTypes() const
{
    const auto names = std::views::keys(colors);
    return {names.begin(), names.end()};
}

Handle<Material> UIColorWidget::GetMaterialByName(std::string_view name) const
{
    // Even this const lookup may add the component and swap the renderer's material, because the
    // copy is made before the names are compared.
    const auto material = GetObject().GetOrAddComponent<UIMaterialInstances>()->GetMaterial();
    return material && CleanMaterialName(material->Name()) == CleanMaterialName(name) ? material : nullptr;
}

void UIColorWidgetCollection::Describe(Type<UIColorWidgetCollection>& type)
{
    type.Field("widgets", &UIColorWidgetCollection::widgets);
}

void UIColorWidgetCollection::ShowColorType(const std::string& colorType) const
{
    for (const auto& listed : widgets.empty() ? GetComponentsInChildren<UIColorWidgetBase>(Inactive::Include) : widgets)
        if (listed)
            for (const auto& widget : listed->GetComponents<UIColorWidgetBase>())
                widget->ShowColorType(colorType);
}

// Makes the copy once and returns it from then on. Without a renderer or a material the result is
// null, and the next call tries again.
Handle<Material> UIMaterialInstances::GetMaterial()
{
    const auto renderer = GetComponent<Renderer>();
    if (!copy && renderer && renderer->SharedMaterial())
    {
        original = renderer->SharedMaterial();
        copy = original->Clone();
        // GetMaterialByName compares names, so the copy has to carry the original's.
        copy->SetName(original->Name());
        // The renderer gets a plain pointer while this component keeps ownership, so the copy must
        // outlive its use there.
        renderer->SetSharedMaterial(copy.get());
    }
    return copy.get();
}

void UIMaterialInstances::Clear()
{
    // The original goes back before the copy is destroyed, or the renderer would be left with a
    // dead material. A later GetMaterial starts afresh with a new copy.
    if (const auto renderer = GetComponent<Renderer>(); renderer && copy)
        renderer->SetSharedMaterial(original);
    copy.reset();
}

} // namespace glimmets
