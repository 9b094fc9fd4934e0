/*
 * Tints one target, a Widget or else a Renderer's material, by tweening it to the colour kept for
 * a theme. Tween, DefaultColor and SetDefaultColor call Init first, which settles the target and
 * takes its present colour as `normal`. When there is nothing to tint, Init clears the target, and
 * Tween then returns without effect.
 */
#include "game/ui/buttons/UIButtonColorTweener.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/tween/Tweens.h"

namespace glimmets
{

REGISTER_TYPE(UIButtonColorTweener, Component);

void UIButtonColorTweener::Describe(Type<UIButtonColorTweener>& type)
{
    type.OptionalField("target", &UIButtonColorTweener::target);
    type.Field("normal", &UIButtonColorTweener::normal);
    type.Field("hover", &UIButtonColorTweener::hover);
    type.Field("pressed", &UIButtonColorTweener::pressed);
    type.Field("disabled", &UIButtonColorTweener::disabled);
    type.Field("backup", &UIButtonColorTweener::backup);
}

void UIButtonColorTweener::Init()
{
    // The flag is set on the way in, so the target's colour is read once, and not again halfway
    // through a tween.
    if (std::exchange(initialized, true))
        return;
    if (!target)
        target = GetObject();
    // The colour found here replaces whatever `normal` held before. A Widget is preferred over a
    // Renderer.
    if (const auto widget = TargetWidget())
        normal = widget->GetColor();
    else if (const auto renderer = target->GetComponent<Renderer>(); renderer && renderer->SharedMaterial())
        normal = renderer->GetMaterial().GetColor();
    else
    {
        target = nullptr;
        Log::Warning(GetObject().Path() + " has nothing for UIButtonColorTweener to colour");
        SetEnabled(false);
    }
}

void UIButtonColorTweener::Tween(float duration, Theme theme)
{
    Init();
    if (!target)
        return;
    // Only these three states have a tint of their own to tween to; other themes lead back to
    // `normal`.
    const bool isState = theme == Theme::Hover || theme == Theme::Pressed || theme == Theme::Disabled;
    ColorTween::Begin(*target, duration, isState ? GetColorFromTheme(theme) : normal);
}

Color UIButtonColorTweener::GetColorFromTheme(Theme theme) const
{
    switch (theme)
    {
    case Theme::Normal:
        return normal;
    case Theme::Hover:
        return hover;
    case Theme::Pressed:
        return pressed;
    case Theme::Disabled:
        return disabled;
    case Theme::Backup:
        return backup;
    case Theme::Target:
        return GetTargetColor();
    }
    return magenta;
}

void UIButtonColorTweener::CopyTheme(Theme to, Color color)
{
    switch (to)
    {
    case Theme::Normal:
        normal = color;
        break;
    case Theme::Hover:
        hover = color;
        break;
    case Theme::Pressed:
        pressed = color;
        break;
    case Theme::Disabled:
        disabled = color;
        break;
    case Theme::Backup:
        backup = color;
        break;
    case Theme::Target:
        SetTargetColor(color);
        break;
    }
}

Handle<Widget> UIButtonColorTweener::TargetWidget() const
{
    // The target can be empty before Init has run, and after it when nothing was found to colour.
    return target ? target->GetComponent<Widget>() : nullptr;
}

Color UIButtonColorTweener::GetTargetColor() const
{
    const auto widget = TargetWidget();
    // Only a Widget is asked, so a target tinted through its Renderer reads as magenta here.
    return widget ? widget->GetColor() : magenta;
}

void UIButtonColorTweener::SetTargetColor(Color color)
{
    if (const auto widget = TargetWidget())
        widget->SetColor(color);
}

Color UIButtonColorTweener::DefaultColor()
{
    Init();
    return normal;
}

void UIButtonColorTweener::SetDefaultColor(Color color)
{
    // Needed before the assignment: a first Init coming later would overwrite the new colour with
    // the target's own.
    Init();
    normal = color;
}

} // namespace glimmets
