/*
 * Init writes the reward's caption and requests its picture, while Show and Hide switch the
 * background and the label together.
 */
#include "game/profile/rewards/ui/UIMissionRewardNode.h"

#include "engine/widgets/text/Label.h"
#include "game/assets/AsyncAssetLoader.h"

namespace glimmets
{

REGISTER_TYPE(UIMissionRewardNode, Component);

void UIMissionRewardNode::Describe(Type<UIMissionRewardNode>& type)
{
    type.Field("background", &UIMissionRewardNode::background);
    type.Field("label", &UIMissionRewardNode::label);
    type.Field("textureLoader", &UIMissionRewardNode::textureLoader);
}

void UIMissionRewardNode::Init(const RewardPtr& data) const
{
    data->SetupLabelText(label);
    // A reward without a path starts no request, and the loader is left as it was.
    if (const OptionalText path = data->GetTexturePath())
        textureLoader->SetAssetAsync(*path);
}

void UIMissionRewardNode::SetShown(bool shown) const
{
    background->SetActive(shown);
    label->GetObject().SetActive(shown);
}

} // namespace glimmets
