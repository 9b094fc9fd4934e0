// Colours things by the name of a colour type, such as an element, "positive" or a tier. The template holds the
// colours.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Widget.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIColorWidgetBase : public Component
{
public:
    virtual void ShowColorType(const std::string& colorType) = 0;
    virtual std::vector<std::string> GetAllColorTypes() const = 0;
};

class UIColorWidget : public UIColorWidgetBase
{
public:
    /// All but Normal are colours of a label.
    enum class TargetColor
    {
        Normal,
        Effect,
        GrTop,
        GrBtm
    };

    static void Describe(Type<UIColorWidget>& type);

    /// An unknown type changes nothing.
    void ShowColorType(const std::string& colorType) override;
    std::vector<std::string> GetAllColorTypes() const override;
    /// This object's private copy of its material, if it goes by that name.
    Handle<Material> GetMaterialByName(std::string_view name) const;

    OrderedMap<std::string, Color> colors;
    std::vector<Handle<Widget>> widgetsToModify;
    /// Which colour of each widget is set; Normal beyond the end of the list.
    std::vector<TargetColor> widgetsToModifyTargetColor;
    std::vector<Handle<ParticleSystem>> particleSystemsToModify;
    std::vector<Handle<SpriteRenderer>> spriteRenderersToModify;
    /// The colour property of the materials.
    std::string materialName;
    std::vector<std::string> materialNamesToModify;
    /// Whether each target of the lists above takes the colour; it does beyond the end of its list.
    std::vector<bool> WidgetsToModifyStatus, ParticleSystemsToModifyStatus, SpriteRenderersToModifyStatus,
        MaterialsToModifyStatus;

private:
    void ColorWidgets(Color color) const;
    void ColorMaterials(Color color) const;
};
ENUM_NAMES(UIColorWidget::TargetColor, Normal, Effect, GrTop, GrBtm)

/// Switches many colour widgets together. With none listed it takes all at and below its object.
class UIColorWidgetCollection : public Component
{
public:
    static void Describe(Type<UIColorWidgetCollection>& type);

    void ShowColorType(const std::string& colorType) const;

    std::vector<Handle<UIColorWidgetBase>> widgets;
};

/// Owns a copy of the material of its object's renderer, so that colouring it leaves the shared one alone.
class UIMaterialInstances : public Component
{
public:
    Handle<Material> GetMaterial();
    void Clear();

private:
    void OnDestroy() override { Clear(); }

    Handle<Material> original;
    std::unique_ptr<Material> copy;
};

} // namespace glimmets
