// A yes-or-no question that another screen places inside itself and listens to.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class AsyncTextureLoader;
class MentorUIAnimator;

class UIPrompt : public Component
{
public:
    using OnEvent = Event<>;

    static void Describe(Type<UIPrompt>& type);

    void Yes() { OnYes(); }
    void No() { OnNo(); }
    void Cancel() { OnCancel(); }

    Handle<MentorUIAnimator> Mentor;
    Handle<Label> TitleLabel;
    Handle<Label> YesLabel;
    Handle<Label> NoLabel;
    OnEvent OnYes;
    OnEvent OnNo;
    OnEvent OnCancel;
};

// A prompt that offers a gift.
class UIGiftPrompt : public UIPrompt
{
public:
    static void Describe(Type<UIGiftPrompt>& type);

    Handle<AsyncTextureLoader> TextureLoader;
    Handle<Label> GiftQuantity;
    Handle<Label> RequestLabel;
    Handle<Label> ComplimentLabel;
};

} // namespace glimmets
