// Components that keep an object's size or place right as the text, the screen or an animation changes it.
#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

/// Grows backgrounds and moves neighbours as the label on its object gets more or fewer lines.
class LabelAutoResizer : public Component
{
public:
    /// The edge that stays where it is.
    enum class Alignment
    {
        Center,
        Top,
        Bottom
    };

    static void Describe(Type<LabelAutoResizer>& type);

    float padding = 0;
    Alignment alignment = Alignment::Center;
    Handle<Transform> alignRoot;
    std::vector<Handle<Widget>> toResize;
    std::vector<Handle<Transform>> toMove;

private:
    void Awake() override;
    void Update() override;
    void Resize(float growth);

    Handle<Label> label;
    float labelOrigLabelHeight = 0;
    Vector3 originalAlignRootPosition;
    std::vector<float> originalHeights;
    std::vector<float> originalYPositions;
    Vector2 printedSize;
};
ENUM_NAMES(LabelAutoResizer::Alignment, Center, Top, Bottom)

/// On the interface root: keeps the logical width on tall screens, and publishes the logical height.
class UIRootHelper : public Component
{
public:
    static void Describe(Type<UIRootHelper>& type);
    static Handle<UIRootHelper> CurrentRootHelper();

    void UpdateHeight();
    int LogicalHeight() const { return logicalHeight; }

private:
    void Awake() override;

    int manualWidth = 640;
    float maxAspectRatio = 1.67f;
    int logicalHeight = 0;
};

/// Cancels the interface root's scale.
class UIScaleInverter : public Component
{
public:
    static void Describe(Type<UIScaleInverter>& type);

    Handle<SceneObject> uiRoot;

private:
    void Start() override;
};

/// Puts its object back where it first stood.
class UITransformResetter : public Component
{
public:
    static void Describe(Type<UITransformResetter>& type);

    bool resetOnEnable = false;
    bool resetOnDisable = false;

private:
    void Awake() override;
    void OnEnable() override { ResetIf(resetOnEnable); }
    void OnDisable() override { ResetIf(resetOnDisable); }
    void ResetIf(bool wanted);

    Vector3 initialPosition;
    Vector3 initialScale;
    Quaternion initialRotation;
};

} // namespace glimmets
