/*
 * Fits text into the label's rectangle and emits a textured quad per glyph. Text yields the
 * string, Reshape shapes it when it or `markup` has changed, and Fitted wraps the shaped words at
 * falling font sizes until they fit. Measuring and drawing both go through Fitted, which keeps
 * recent results, so they agree on size and line breaks.
 */
#include "engine/widgets/text/Label.h"

#include "engine/core/Localization.h"
#include "engine/widgets/layout/Layout.h"
#include "engine/widgets/text/GlyphSheet.h"

namespace engine
{
REGISTER_TYPE(Label, Widget);

namespace
{
constexpr size_t RememberedLayouts = 6;
constexpr float ShrinkStep = 0.94f;
// Glyphs land between pixels, and stay crisp there if they are drawn a little larger than they are shown.
constexpr float Oversampling = 1.3f;
constexpr int GlyphSizeStep = 4;
constexpr int LargestGlyph = 128;
// As parts of the font size.
constexpr float OutlineWidth = 0.1f;
constexpr float EffectDrop = 0.06f;
// Lines have air above and below, which may stick out of the label.
constexpr float SpareLeading = 0.2f;
} // namespace

struct Label::Pass
{
    bool isEffect = false;
    float outline = 0;
    float drop = 0;
};

void Label::Describe(Type<Label>& type)
{
    type.Field("text", &Label::text);
    type.Field("key", &Label::key);
    type.Field("fontSize", &Label::fontSize);
    type.Field("minFontSize", &Label::minFontSize);
    type.Field("maxLines", &Label::maxLines);
    type.Field("align", &Label::align);
    type.Field("verticalAlign", &Label::verticalAlign);
    type.Field("markup", &Label::markup);
    type.Field("effect", &Label::effect);
    type.Field("effectColor", &Label::effectColor);
    type.Field("gradientTop", &Label::gradientTop);
    type.Field("gradientBottom", &Label::gradientBottom);
}

const std::string& Label::Text() const
{
    // With a key, the text is looked up on first use and again after a change of language, which
    // is why const methods may alter it.
    if (!key.empty() && textLanguage != Localization::Language())
    {
        text = Localization::Get(key);
        textLanguage = Localization::Language();
    }
    return text;
}

void Label::SetText(std::string value)
{
    // A key left in place would overwrite the new text at the next change of language.
    key.clear();
    text = std::move(value);
}

void Label::SetKey(std::string value)
{
    key = std::move(value);
    text.clear();
    // Without this, a key set in the same language would not be looked up and the text would stay
    // empty.
    textLanguage.reset();
}

Vector2 Label::PrintedSize() const
{
    // The empty case is separate because a layout without text still has one line and thus a
    // height.
    return Text().empty() ? Vector2{} : Fitted({Size().x, size.y > 0 ? size.y : Layout::Unbounded}).size;
}

Rect Label::PrintedRect() const
{
    const Rect area = LocalRect();
    const Vector2 printed = Fitted(area.Size()).size;
    const Vector2 spare = area.Size() - printed;
    // The vertical share counts from the top while y grows upwards, so it is turned round: a share
    // of 0 puts all the spare height below the text.
    return {area.x + spare.x * ShareBefore(align), area.y + spare.y * (1 - ShareBefore(verticalAlign)), printed.x,
            printed.y};
}

Vector2 Label::EndOfText() const
{
    const TextLayout& layout = Fitted(Size());
    const Vector2 origin = LineOrigin(layout, layout.lines.size() - 1);
    // The line origin lies on the baseline, and the middle of the line is 0.94 - 0.6 = 0.34 em
    // above it.
    return origin + Vector2{layout.lines.back().width, layout.fontSize * (Font::Baseline - Font::LineHeight / 2)};
}

bool Label::Overflows() const
{
    return !Text().empty() && !Fits(Fitted(Size()), Size());
}

Vector2 Label::ContentSize(float width) const
{
    const TextLayout& layout = Fitted({width, size.y > 0 ? size.y : Layout::Unbounded});
    // Text that had to shrink keeps all the width, or it would be offered less each time it is asked.
    const float taken = layout.fontSize < fontSize ? width : std::min(std::ceil(layout.size.x), width);
    // Rounding up keeps the text from wrapping when it is given back the width it asked for: 83.2
    // becomes 84. An unbounded width cannot be claimed, so there even shrunken text answers with
    // its own.
    return {taken >= Layout::Unbounded / 2 ? std::ceil(layout.size.x) : taken, std::ceil(layout.size.y)};
}

Handle<Texture> Label::MainTexture() const
{
    return GlyphSheet::Shared().GetTexture();
}

void Label::Fill(WidgetGeometry& geometry)
{
    // Later quads cover earlier ones, so the effect goes first and the letters last. An outline
    // takes two passes, one in place and one dropped; a shadow takes just the dropped one.
    if (effect == Effect::Outline)
        FillPass(geometry, {.isEffect = true, .outline = OutlineWidth});
    if (effect != Effect::None)
        FillPass(geometry, {true, effect == Effect::Outline ? OutlineWidth : 0, EffectDrop});
    FillPass(geometry, {});
}

void Label::Reshape() const
{
    if (shapedFrom && shapedFrom->first == Text() && shapedFrom->second == markup)
        return;
    shapedFrom = {Text(), markup};
    shaped = ShapedText(Text(), markup);
    // These were wrapped from the old words, and their constraints do not tell which text they
    // belong to.
    recentLayouts.clear();
}

// The reference points into `recentLayouts`. It holds until the text or markup changes or newer
// layouts push this one out, so use it at once.
const TextLayout& Label::Fitted(Vector2 room) const
{
    Reshape();
    const Constraints constraints{room, fontSize, maxLines};
    for (const auto& [asked, layout] : recentLayouts)
        if (asked == constraints)
            return layout;

    TextLayout layout = shaped.Wrap(fontSize, room.x);
    // From 28 down to 15 the sizes tried are 28, 26, 24, 22, 20, 18, 16 and 15. A word broken
    // across lines forces a smaller size even if the height fits. At the minimum the layout is
    // taken as it is, and Overflows can report it.
    while ((layout.brokeWord || !Fits(layout, room)) && layout.fontSize > minFontSize)
        layout = shaped.Wrap(std::max(minFontSize, std::floor(layout.fontSize * ShrinkStep)), room.x);
    if (recentLayouts.size() == RememberedLayouts)
        recentLayouts.pop_front();
    return recentLayouts.emplace_back(constraints, std::move(layout)).second;
}

bool Label::Fits(const TextLayout& layout, Vector2 room) const
{
    // One line at size 28 is 33.6 high and still fits a label 30 high, as 5.6 of it may stick out.
    return layout.size.y <= room.y + layout.fontSize * SpareLeading &&
           (maxLines == 0 || int(layout.lines.size()) <= maxLines);
}

Vector2 Label::LineOrigin(const TextLayout& layout, size_t line) const
{
    const Rect area = LocalRect();
    const float top = area.YMax() - (area.height - layout.size.y) * ShareBefore(verticalAlign);
    return {area.x + (area.width - layout.lines[line].width) * ShareBefore(align),
            top - (float(line) * Font::LineHeight + Font::Baseline) * layout.fontSize};
}

void Label::FillPass(WidgetGeometry& geometry, const Pass& pass) const
{
    const TextLayout& layout = Fitted(Size());
    // Sizes go up in steps so that similar labels share glyphs in the sheet. Size 28 at one pixel
    // per unit wants 36.4 pixels, is drawn at 40 and shown at a scale of 0.7.
    const int steps = Math::CeilToInt(layout.fontSize * geometry.pixelsPerUnit * Oversampling / GlyphSizeStep);
    const int pixelSize = Math::Clamp(steps * GlyphSizeStep, GlyphSizeStep, LargestGlyph);
    const int outline = Math::RoundToInt(pass.outline * float(pixelSize));
    const float scale = layout.fontSize / float(pixelSize);
    for (size_t line = 0; line < layout.lines.size(); ++line)
    {
        const Vector2 origin = LineOrigin(layout, line) - Vector2{0, pass.drop * layout.fontSize};
        for (const TextLayout::Glyph& glyph : layout.lines[line].glyphs)
        {
            const GlyphSheet::Entry entry = GlyphSheet::Shared().Get(glyph.id, pixelSize, outline);
            const Rect area = RectAround(origin + glyph.pen + entry.area.Center() * scale, entry.area.Size() * scale);
            // A markup colour replaces the label's colour but takes over its alpha, so coloured
            // words fade with the rest.
            const Color ink = glyph.color.value_or(color).WithAlpha(color.a);
            // The gradient runs from the baseline to 0.75 em above it, measured per line, so
            // neighbouring letters of different heights match.
            const auto shadeAt = [&](float y) {
                return ink * Color::Lerp(gradientBottom, gradientTop, (y - origin.y) / (layout.fontSize * 0.75f));
            };
            // The label's alpha counts twice, so the effect fades ahead of the letters: at 0.5 it
            // keeps a quarter of its strength.
            if (pass.isEffect)
                geometry.AddQuad(area, entry.uv, effectColor.WithAlpha(effectColor.a * color.a * color.a));
            else
                geometry.AddQuad(area, entry.uv, shadeAt(area.y), shadeAt(area.YMax()));
        }
    }
}

} // namespace engine
