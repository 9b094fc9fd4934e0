// Colours one part of a button, with a colour for each state the button can be in.
#pragma once

#include "engine/widgets/Widget.h"
#include "game/Prelude.h"

namespace glimmets
{

class UIButtonColorTweener : public Component
{
public:
    enum class Theme
    {
        Normal,
        Hover,
        Pressed,
        Disabled,
        /// A spare slot for a saved colour.
        Backup,
        /// The colour that the target has right now.
        Target,
        Active = Hover
    };

    static void Describe(Type<UIButtonColorTweener>& type);

    void Tween(float duration, Theme theme);
    Color GetColorFromTheme(Theme theme) const;
    Color GetTargetColor() const;
    void SetTargetColor(Color color);
    void CopyTheme(Theme to, Theme from) { CopyTheme(to, GetColorFromTheme(from)); }
    void CopyTheme(Theme to, Color color);
    Color DefaultColor();
    void SetDefaultColor(Color color);

    /// The tweener's own object when not set.
    Handle<SceneObject> target;
    Color normal = grey;
    Color hover = grey;
    Color pressed = grey;
    Color disabled = grey;
    Color backup = magenta;

private:
    static constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color magenta{1, 0, 1, 1};

    void Start() override { Init(); }
    void Init();
    Handle<Widget> TargetWidget() const;

    bool initialized = false;
};

} // namespace glimmets
