/*
 * Listens for the end of a drag on the scroll view above and springs that view to a child.
 * Recenter picks the child and hands it to CenterOn, which sets the target and raises `onCenter`
 * at once, while the view is still on its way. The view's own LateUpdate does the moving.
 */
#include "engine/widgets/scroll/CenterOnChild.h"

#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/scroll/ScrollView.h"

namespace engine
{
REGISTER_TYPE(CenterOnChild, Component);

namespace
{
// How many frames of the glide a flick is taken to mean.
constexpr float FlickFrames = 12;

Vector2 OffsetFromMiddle(const ScrollView& view, const Transform& target)
{
    return view.AlongMovement(ConvertPoint({}, target, view.GetTransform()) - view.ViewRect().Center());
}
} // namespace

void CenterOnChild::Describe(Type<CenterOnChild>& type)
{
    type.Field("springStrength", &CenterOnChild::springStrength);
}

void CenterOnChild::CenterOn(Transform& target)
{
    const auto view = GetComponentInParent<ScrollView>();
    Layout::Update(GetObject());
    // The view moves against the offset: a target 200 right of the middle needs the view 200
    // further left.
    view->SpringTo(view->GetTransform().LocalPosition() - Vector3::FromXY(OffsetFromMiddle(*view, target)),
                   springStrength);
    centered = target.GetObject();
    onCenter.RaiseGuarded(centered);
}

void CenterOnChild::Recenter()
{
    const auto view = GetComponentInParent<ScrollView>();
    const auto distanceOf = [&](const Transform* child) {
        // Momentum must be read before CenterOn, because SpringTo clears it. A child at 100 with a
        // momentum of -10 counts as 100 - 120 = -20, so a flick can pass over nearer children.
        const Vector2 offset = OffsetFromMiddle(*view, *child) + view->CurrentMomentum() * FlickFrames;
        return child->GetObject().ActiveSelf() ? offset.Magnitude() : Math::infinity;
    };
    const std::vector<Transform*>& children = GetTransform().ChildList();
    const auto nearest = std::ranges::min_element(children, {}, distanceOf);
    // If all children are inactive, the search still returns one of them, at infinite distance.
    if (nearest != children.end() && (*nearest)->GetObject().ActiveSelf())
        CenterOn(**nearest);
}

void CenterOnChild::OnEnable()
{
    if (const auto view = GetComponentInParent<ScrollView>())
    {
        // With the restriction on, the view would pull its ends back to the edge, and the first
        // and last child might not reach the middle.
        view->restrictWithinPanel = false;
        view->onDragFinished += {this, &CenterOnChild::Recenter};
    }
}

void CenterOnChild::OnDisable()
{
    if (const auto view = GetComponentInParent<ScrollView>())
        view->onDragFinished.RemoveAll(this);
}

} // namespace engine
