// A rectangle of the interface, and the base of everything drawn in it. A plain widget draws nothing: it groups,
// places and fades its children. Units are the interface's own; y is up.
#pragma once

#include "engine/scene/Transform.h"
#include "engine/widgets/layout/Placement.h"

namespace engine
{
class Material;
class Texture;

struct WidgetVertex
{
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// What a widget draws, in its own space: four vertices to a quad, clockwise from the bottom left.
struct WidgetGeometry
{
    std::vector<WidgetVertex> vertices;
    /// Screen pixels to a unit, for whoever draws at the screen's resolution.
    float pixelsPerUnit = 1;

    void AddQuad(const Rect& area, const Rect& uv, const Color& color) { AddQuad(area, uv, color, color); }
    void AddQuad(const Rect& area, const Rect& uv, const Color& bottom, const Color& top);
};

class Widget : public Component
{
public:
    static void Describe(Type<Widget>& type);

    /// The size on screen: as last laid out or set, and before that the size it would choose.
    Vector2 Size() const;
    int Width() const { return int(Size().x); }
    int Height() const { return int(Size().y); }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(Vector2 value);
    /// The rectangle around the object's origin.
    Rect LocalRect() const;

    virtual Color GetColor() const { return color; }
    virtual void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// What the alpha of everything below this object is multiplied by.
    virtual float AlphaOfChildren() const { return color.a; }

    /// The size that the content asks for when it may be `width` wide.
    virtual Vector2 ContentSize(float width) const;
    /// Whether a stack may stretch it across when it has no size of its own.
    virtual bool Stretches() const { return true; }

    /// Appends the geometry, each time the widget is drawn.
    virtual void Fill(WidgetGeometry&) {}
    virtual Handle<Texture> MainTexture() const { return {}; }
    /// A material to draw with in place of the interface's own.
    virtual Handle<Material> GetMaterial() { return {}; }

    /// The size asked for; 0 on an axis leaves it to the content and the layout.
    Vector2 size;
    Pivot pivot = Pivot::Center;
    /// Added to the depth of the widgets above. Higher is in front; equals draw in the hierarchy's order.
    int depth = 0;
    Anchor anchor = Anchor::None;
    Insets margin;
    Vector2 offset;
    /// Its share of the room left over in a row or column.
    float grow = 0;

    /// Where the layout last put it in its parent, which a motion moves it from; none until it is laid out.
    std::optional<Vector2> LaidOutPosition() const { return laidOutPosition; }

protected:
    Color color{1, 1, 1, 1};

private:
    friend class Layout;

    std::optional<Vector2> laidOutSize;
    std::optional<Vector2> laidOutPosition;
};

} // namespace engine
