// Draws text. It wraps at its width; with no height of its own it grows to hold the text, and otherwise the text
// shrinks to fit. Text is shown as it stands unless `markup` is on, so what other players wrote is safe by default.
#pragma once

#include "engine/widgets/Widget.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine
{

class Label : public Widget
{
public:
    enum class Effect
    {
        None,
        Shadow,
        Outline
    };

    static void Describe(Type<Label>& type);

    const std::string& Text() const;
    /// Shows this text, and forgets the key.
    void SetText(std::string value);
    const std::string& Key() const { return key; }
    /// Shows the localised text of a key, following changes of language.
    void SetKey(std::string value);

    /// The size of the text as drawn.
    Vector2 PrintedSize() const;
    /// Where the text is drawn, in the label's own space.
    Rect PrintedRect() const;
    /// The place just after the last character, at the middle of its line.
    Vector2 EndOfText() const;
    /// Even at its smallest the text does not fit.
    bool Overflows() const;

    Vector2 ContentSize(float width) const override;
    void Fill(WidgetGeometry& geometry) override;
    Handle<Texture> MainTexture() const override;

    float fontSize = 28;
    /// Shrinking stops here.
    float minFontSize = 15;
    /// 0 allows any number.
    int maxLines = 0;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool markup = false;
    Effect effect = Effect::None;
    Color effectColor{0.106f, 0.086f, 0.251f, 1};
    Color gradientTop{1, 1, 1, 1};
    Color gradientBottom{1, 1, 1, 1};

private:
    struct Constraints
    {
        Vector2 room;
        float fontSize = 0;
        int maxLines = 0;
        bool operator==(const Constraints&) const = default;
    };

    struct Pass;

    void Reshape() const;
    const TextLayout& Fitted(Vector2 room) const;
    bool Fits(const TextLayout& layout, Vector2 room) const;
    Vector2 LineOrigin(const TextLayout& layout, size_t line) const;
    void FillPass(WidgetGeometry& geometry, const Pass& pass) const;

    std::string key;
    mutable std::string text;
    /// The language in which `text` was looked up from the key.
    mutable std::optional<std::string> textLanguage;
    mutable std::optional<std::pair<std::string, bool>> shapedFrom;
    mutable ShapedText shaped;
    /// The layout asks about the same few sizes every frame.
    mutable std::deque<std::pair<Constraints, TextLayout>> recentLayouts;
};
ENUM_NAMES(Label::Effect, None, Shadow, Outline)

} // namespace engine
