/*
 * Turns sprite sheets into standalone SVG documents, and draws SVG documents into images with
 * librsvg. ReadSpriteSheets makes two passes: the first parses all sheets and collects their
 * definitions by id, the second expands each group into variants and wraps each one with the
 * attributes and definitions it needs. The passes can't be merged, because a sprite may use a
 * definition from a sheet that is read later. DrawSvg shares no state with this and works on the
 * finished text.
 */
#include "packer/interface/Svg.h"

#include "packer/source/SourceTree.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

namespace packer
{
using engine::Image;

namespace
{
// Splits at whitespace. For numbers, reading stops at the first word that isn't one, so "10 x 5"
// gives just 10, and callers check how many came out.
template <class T>
std::vector<T> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<T>(stream), {}};
}

std::string TextOf(const pugi::xml_node& node)
{
    // The raw format adds no indentation or line breaks, which could otherwise show up inside text
    // elements.
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

Place PlaceOf(const std::string& file, std::string_view text, ptrdiff_t offset)
{
    // The line is one more than the newlines before the offset: after two newlines it is 3.
    return {file, 1 + int(std::ranges::count(text.substr(0, size_t(offset)), '\n'))};
}

// `data-each="name color; Fire red; Water blue"` gives the text once for each row, with {name} and {color} filled in.
std::vector<std::string> Variants(const std::string& text, const std::string& table, const Place& place)
{
    if (table.empty())
        return {text};
    std::istringstream rows(table);
    std::string row;
    std::getline(rows, row, ';');
    const auto headings = Words<std::string>(row);
    std::vector<std::string> variants;
    // A semicolon as the very last character adds no row, but a space after it makes a row without
    // values, which fails below.
    while (std::getline(rows, row, ';'))
    {
        const auto values = Words<std::string>(row);
        if (values.size() != headings.size())
            throw PackError(place, fmt::format("the row '{}' of data-each needs {} values", row, headings.size()));
        std::string& variant = variants.emplace_back(text);
        for (size_t i = 0; i < values.size(); ++i)
        {
            // For the heading "name" and the value "Fire", each {name} becomes Fire. The search
            // goes on behind the inserted value, so a value that contains its own mark can't loop
            // forever.
            const std::string mark = "{" + headings[i] + "}";
            for (size_t at = 0; (at = variant.find(mark, at)) != std::string::npos; at += values[i].size())
                variant.replace(at, mark.size(), values[i]);
        }
    }
    return variants;
}

using Definitions = std::map<std::string, std::string>;

// Only those in use, so that a new definition redraws nothing else.
std::string DefinitionsFor(const std::string& drawing, const Definitions& all)
{
    // Finds ids in href="#glow" and url(#glow), also in xlink:href. Ids may consist of letters,
    // digits, underscores and hyphens.
    static const std::regex reference(R"((?:href="|url\()#([\w-]+))");
    std::set<std::string> seen;
    std::string used;
    // Definitions can refer to others, so each one found is searched in turn: if the drawing uses
    // a, and a uses b, both are included. `seen` stops circles and repeats. An id that isn't
    // defined is passed over without an error.
    for (std::vector<std::string> open{drawing}; !open.empty();)
    {
        // Moved out of the list because the matches point into this text while the loop adds to
        // `open`.
        const std::string text = std::move(open.back());
        open.pop_back();
        for (std::sregex_iterator match(text.begin(), text.end(), reference), end; match != end; ++match)
            if (const auto found = all.find(match->str(1)); found != all.end() && seen.insert(found->first).second)
                used += open.emplace_back(found->second);
    }
    return used;
}

// The sheet's attributes are defaults for its sprites.
SpriteSource ReadSprite(const pugi::xml_node& sheet, const std::string& text, const Definitions& all,
                        const Place& place)
{
    pugi::xml_document parsed;
    parsed.load_string(text.c_str());
    const pugi::xml_node sprite = parsed.first_child();
    // An attribute on the sprite wins even when it is empty, so data-filter="" switches off the
    // sheet's filter just as "none" does.
    const auto setting = [&](const char* name) -> std::string {
        return sprite.attribute(name).as_string(sheet.attribute(name).value());
    };
    const auto size = Words<float>(setting("data-size"));
    const auto border = Words<float>(setting("data-slice"));
    // The id is looked for on the sprite itself, since `setting` would fall back to the sheet's.
    // No data-slice at all is allowed and means no border.
    if (!sprite.attribute("id") || size.size() != 2 || border.size() == 3 || border.size() > 4)
        throw PackError(place, "a sprite needs an id and a data-size of two numbers; data-slice takes 1, 2 or 4");

    std::string style;
    // These go on a group round the sprite, so that a property set on the sprite itself takes
    // precedence over the inherited one.
    for (const pugi::xml_attribute& attribute : sheet.attributes())
        if (const std::string_view name = attribute.name(); !name.starts_with("data-") && !name.starts_with("xmlns"))
            style += fmt::format(" {}=\"{}\"", name, attribute.value());
    if (const std::string filter = setting("data-filter"); !filter.empty() && filter != "none")
        style += fmt::format(" filter=\"url(#{})\"", filter);
    // Definitions are looked up for this whole group, not for the sprite's text alone, so that
    // those named by the sheet's attributes or the filter are included.
    const std::string body = fmt::format("<g{}>{}</g>", style, text);
    return {Words<std::string>(setting("id") + " " + setting("data-alias")),
            {size[0], size[1]},
            border.empty() ? engine::Insets{} : engine::Insets::FromList(border),
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
                        "<defs>{2}</defs>{3}</svg>",
                        size[0], size[1], DefinitionsFor(body, all), body),
            place};
}

Image Render(RsvgHandle* svg, int width, int height)
{
    // Cairo draws straight into this image's memory, four bytes to a pixel, so the image must
    // outlive the surface. Being declared first, it is destroyed last.
    Image image(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Pixels().data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(svg, canvas.get(), &viewport, nullptr);
    // Cairo may hold drawing back; it must be finished before the pixels are touched directly.
    cairo_surface_flush(surface.get());
    // Cairo keeps a pixel as one 32-bit word, which in little-endian memory puts blue first and
    // red third.
    for (engine::Color32& pixel : image.Pixels())
        std::swap(pixel.r, pixel.b);
    // Cairo's colours are multiplied by alpha: pure red at alpha 128 is stored as 128 and has to
    // become 255 again.
    image.Unpremultiply();
    return image;
}
} // namespace

std::vector<SpriteSource> ReadSpriteSheets(const SourceTree& sources)
{
    // Keeps the parsed documents alive for the second pass and sorts them by file name, so the
    // sprites come out in a stable order.
    std::map<std::string, pugi::xml_document> sheets;
    Definitions definitions;
    for (const std::string& file : sources.Files({}, ".svg"))
    {
        if (!file.ends_with(spriteSheetSuffix))
            continue;
        const std::string& text = sources.Read(file);
        if (const auto result = sheets[file].load_string(text.c_str()); !result)
            throw PackError(PlaceOf(file, text, result.offset), result.description());
        // Ids must be unique across all sheets and within each. Definitions without an id share
        // the empty one, so a second such definition fails as well.
        for (const pugi::xml_node& each : sheets[file].document_element().child("defs"))
            if (!definitions.emplace(each.attribute("id").value(), TextOf(each)).second)
                throw PackError(PlaceOf(file, text, each.offset_debug()), "another sheet has a definition of this id");
    }

    std::vector<SpriteSource> sprites;
    // Groups directly under the root are sprites; deeper ones are part of their drawing. All
    // variants of a group report the group's own line.
    for (const auto& [file, document] : sheets)
        for (const pugi::xml_node& group : document.document_element().children("g"))
        {
            const Place place = PlaceOf(file, sources.Read(file), group.offset_debug());
            for (const std::string& text : Variants(TextOf(group), group.attribute("data-each").value(), place))
                sprites.push_back(ReadSprite(document.document_element(), text, definitions, place));
        }
    return sprites;
}

Image DrawSvg(std::string_view document, float scale, const Place& place)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg)
    {
        // Copied first, because freeing the error frees its message too.
        const std::string message = error->message;
        g_error_free(error);
        throw PackError(place, message);
    }
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height))
        throw PackError(place, "the drawing needs a width and a height");
    // Rounding up keeps a partly covered last pixel: 10.2 units at scale 2 give 21 pixels. The
    // atlas sizes its cells by the same rule, and the two must agree.
    return Render(svg.get(), int(std::ceil(width * scale)), int(std::ceil(height * scale)));
}

} // namespace packer
