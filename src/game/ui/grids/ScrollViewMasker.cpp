/*
 * Creates up to two mask planes at Awake, against the upper and lower edges of the panel's
 * clipping area as it is then. A side without a material gets none.
 */
#include "game/ui/grids/ScrollViewMasker.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

namespace
{
constexpr float planeSide = 10;
}

REGISTER_TYPE(ScrollViewMasker, Component);

void ScrollViewMasker::Describe(Type<ScrollViewMasker>& type)
{
    type.Field("zOffset", &ScrollViewMasker::zOffset);
    type.OptionalField("topMaskMaterial", &ScrollViewMasker::topMaskMaterial);
    type.OptionalField("bottomMaskMaterial", &ScrollViewMasker::bottomMaskMaterial);
}

void ScrollViewMasker::Awake()
{
    const auto plane = VAMAPI::GetAsset<SceneObject>("EmbeddedUI/RangeMask/MaskPlane");
    const Rect clip = GetComponent<Panel>()->ClipRect();
    Transform& root = SceneObject::Create("ScrollView_Masks")->GetTransform();
    // The masks hang beside the panel, not under it, so they stay put when the panel moves to
    // scroll.
    root.SetParent(GetTransform().Parent(), Keep::Local);
    root.SetPosition(GetTransform().Position());
    const auto addMask = [&](const char* name, const Handle<Material>& material, float y) {
        if (!material)
            return;
        const auto mask = Instantiate(plane, root);
        mask->SetName(name);
        mask->GetComponent<Renderer>()->SetSharedMaterial(material);
        mask->GetTransform().SetLocalPosition({0, y, zOffset});
    };
    // Half the plane plus half the clipping height: a scale of 20 makes a plane of 200, and with a
    // height of 600 its centre lies 400 away and its near edge at 300, right on the border.
    const float offset = (plane->GetTransform().LocalScale().x * planeSide + clip.height) / 2;
    addMask("Top", topMaskMaterial, clip.Center().y + offset);
    addMask("Bottom", bottomMaskMaterial, clip.Center().y - offset);
}

} // namespace glimmets
