/*
 * Four independent components that adjust sizes and transforms. The resizer and the resetter store
 * the authored values in Awake and work from those, so repeated changes do not add up. The root
 * helper and the scale inverter derive their values from the screen and from the root's scale.
 */
#include "game/ui/widgets/LayoutAdjusters.h"

#include "engine/render/Screen.h"
#include "engine/widgets/InterfaceRoot.h"

namespace glimmets
{

namespace
{
// The helper whose Awake ran last.
RunState<Handle<UIRootHelper>> currentRootHelper;
}

REGISTER_TYPE(LabelAutoResizer, Component);
REGISTER_TYPE(UIRootHelper, Component);
REGISTER_TYPE(UIScaleInverter, Component);
REGISTER_TYPE(UITransformResetter, Component);

void LabelAutoResizer::Describe(Type<LabelAutoResizer>& type)
{
    type.Field("padding", &LabelAutoResizer::padding);
    type.Field("alignment", &LabelAutoResizer::alignment);
    type.OptionalField("alignRoot", &LabelAutoResizer::alignRoot);
    type.Field("toResize", &LabelAutoResizer::toResize);
    type.Field("toMove", &LabelAutoResizer::toMove);
}

void LabelAutoResizer::Awake()
{
    label = GetComponent<Label>();
    labelOrigLabelHeight = float(label->Height());
    if (alignRoot)
        originalAlignRootPosition = alignRoot->LocalPosition();
    // An empty entry still gets a 0, since Resize pairs both lists by index. The public lists must
    // therefore not become shorter or change their order after Awake.
    for (const auto& widget : toResize)
        originalHeights.push_back(widget ? float(widget->Height()) : 0);
    for (const auto& moved : toMove)
        originalYPositions.push_back(moved ? moved->LocalPosition().y : 0);
}

void LabelAutoResizer::Update()
{
    // Stores the new size and compares the old one with it, so the layout is touched only when the
    // text's printed size changes.
    if (std::exchange(printedSize, label->PrintedSize()) != label->PrintedSize())
        Resize(printedSize.y + padding - labelOrigLabelHeight);
}

// `growth` is measured from the authored state and is negative when text and padding need less
// than the label's first height. For a growth of 20, each widget becomes 20 higher and each moved
// object sits 10 below its first place; with Top the root also goes down by 10, with Bottom up by
// 10.
void LabelAutoResizer::Resize(float growth)
{
    const float half = growth / 2;
    for (size_t i = 0; i < originalHeights.size(); ++i)
        if (toResize[i])
            toResize[i]->SetHeight(int(originalHeights[i] + growth));
    for (size_t i = 0; i < originalYPositions.size(); ++i)
        if (toMove[i])
            toMove[i]->SetLocalPosition(toMove[i]->LocalPosition().WithY(originalYPositions[i] - half));
    if (alignRoot && alignment != Alignment::Center)
        alignRoot->SetLocalPosition(originalAlignRootPosition +
                                    Vector3::up * (alignment == Alignment::Top ? -half : half));
}

void UIRootHelper::Describe(Type<UIRootHelper>& type)
{
    type.Field("manualWidth", &UIRootHelper::manualWidth);
    type.Field("maxAspectRatio", &UIRootHelper::maxAspectRatio);
}

Handle<UIRootHelper> UIRootHelper::CurrentRootHelper()
{
    return *currentRootHelper;
}

void UIRootHelper::Awake()
{
    *currentRootHelper = this;
    UpdateHeight();
}

// The ratio is height over width, so a larger one means a taller screen. With the default values,
// a screen of 720 by 1280 has 1.78, above 1.67, and gets a manual height of 1137 for the width of
// 640. At or below the limit the root's own manual height is used as it stands.
void UIRootHelper::UpdateHeight()
{
    const auto root = GetComponent<InterfaceRoot>();
    const float ratio = float(Screen::Height()) / float(Screen::Width());
    if (ratio > maxAspectRatio)
        root->manualHeight = int(ratio * float(manualWidth));
    logicalHeight = root->manualHeight;
}

void UIScaleInverter::Describe(Type<UIScaleInverter>& type)
{
    type.Field("uiRoot", &UIScaleInverter::uiRoot);
}

void UIScaleInverter::Start()
{
    const Vector3 scale = uiRoot->GetTransform().LocalScale();
    // A root scale of 0.5 gives 2 here. No axis of the root's scale may be 0.
    GetTransform().SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
}

void UITransformResetter::Describe(Type<UITransformResetter>& type)
{
    type.Field("resetOnEnable", &UITransformResetter::resetOnEnable);
    type.Field("resetOnDisable", &UITransformResetter::resetOnDisable);
}

void UITransformResetter::Awake()
{
    // Local values, so a reset keeps the object in its place relative to its parent, wherever that
    // has moved.
    initialPosition = GetTransform().LocalPosition();
    initialScale = GetTransform().LocalScale();
    initialRotation = GetTransform().LocalRotation();
}

void UITransformResetter::ResetIf(bool wanted)
{
    if (!wanted)
        return;
    GetTransform().SetLocalPosition(initialPosition);
    GetTransform().SetLocalScale(initialScale);
    GetTransform().SetLocalRotation(initialRotation);
}

} // namespace glimmets
