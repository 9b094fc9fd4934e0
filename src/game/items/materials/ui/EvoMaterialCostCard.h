// An evolution material with how much of it is owned and needed. A template may leave out any part.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class UIColorWidget;

class EvoMaterialCostCard : public Component
{
public:
    struct Context
    {
        std::string MaterialTag;
        int Available = 0;
        int Cost = 0;
        Delegate<void(const std::string& materialTag)> OnPressed{};
    };

    static void Describe(Type<EvoMaterialCostCard>& type);

    void SetContext(Context value);
    void Redraw();
    void OnClicked() { context.OnPressed(context.MaterialTag); }

private:
    void DrawIcon();
    void OnDestroy() override;

    Handle<Transform> iconLocator;
    Handle<Label> availableText, costText;
    Handle<UIColorWidget> availableColorizer, costColorizer;
    Handle<SceneObject> iconObject;
    Context context;
};

} // namespace glimmets
