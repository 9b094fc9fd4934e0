/*
 * Registers two prompt components and binds their fields and methods by name. Yes, No and Cancel
 * only raise the matching event; the prompt neither closes itself nor fills its labels, so its
 * listener must do both.
 */
#include "game/ui/popups/UIPrompt.h"

#include "engine/widgets/text/Label.h"
#include "game/assets/AsyncAssetLoader.h"
#include "game/ui/mentor/MentorUIAnimator.h"

namespace glimmets
{

REGISTER_TYPE(UIPrompt, Component);
REGISTER_TYPE(UIGiftPrompt, UIPrompt);

void UIPrompt::Describe(Type<UIPrompt>& type)
{
    type.Field("Mentor", &UIPrompt::Mentor);
    type.Field("TitleLabel", &UIPrompt::TitleLabel);
    type.Field("YesLabel", &UIPrompt::YesLabel);
    type.Field("NoLabel", &UIPrompt::NoLabel);
    type.Method("Yes", &UIPrompt::Yes);
    type.Method("No", &UIPrompt::No);
    type.Method("Cancel", &UIPrompt::Cancel);
}

// Lists only what the gift prompt adds to its registered base.
void UIGiftPrompt::Describe(Type<UIGiftPrompt>& type)
{
    type.Field("TextureLoader", &UIGiftPrompt::TextureLoader);
    type.Field("GiftQuantity", &UIGiftPrompt::GiftQuantity);
    type.Field("RequestLabel", &UIGiftPrompt::RequestLabel);
    type.Field("ComplimentLabel", &UIGiftPrompt::ComplimentLabel);
}

} // namespace glimmets
