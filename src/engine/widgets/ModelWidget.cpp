#include "engine/widgets/ModelWidget.h"

#include "engine/widgets/InterfaceRoot.h"

namespace engine
{
REGISTER_TYPE(ModelWidget, Widget);

namespace
{
void MoveToLayer(SceneObject& object, int layer)
{
    if (object.Layer() != layer)
        object.SetLayer(layer);
    for (Transform* child : object.GetTransform().ChildList())
        MoveToLayer(child->GetObject(), layer);
}
} // namespace

void ModelWidget::LateUpdate()
{
    if (const auto root = GetComponentInParent<InterfaceRoot>())
        MoveToLayer(GetObject(), root->GetObject().Layer());
}

} // namespace engine
