/*
 * Shapes text with HarfBuzz into glyphs measured in ems, and renders single glyphs with FreeType
 * into coverage bitmaps. Shape cuts the text into runs that one face can serve and ShapeRun shapes
 * a run. The glyph ids that come out carry the index of their face, by which Draw finds the
 * outlines again, so the order of the face list must stay fixed once ids are handed out. The const
 * methods share one HarfBuzz buffer and one stroker, so two threads must not use a font at once.
 */
#include "engine/widgets/text/Font.h"

#include "engine/core/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

namespace engine
{
namespace
{
// The first is the game's face; a character it lacks comes from the next that has it.
constexpr std::array FontFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

// Quicksand's bold is slender for a toy box, so every glyph is thickened by this part of an em.
constexpr float ExtraWeight = 0.022f;

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& drawn)
{
    GlyphBitmap bitmap{int(drawn.bitmap.width), int(drawn.bitmap.rows), drawn.left, drawn.top, {}};
    for (int row = 0; row < bitmap.height; ++row)
    {
        // FreeType may pad its rows, so a row starts at a multiple of the pitch, while the copy is
        // packed at exactly `width` bytes a row.
        const uint8_t* start = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}
} // namespace

struct Font::Faces
{
    struct Face
    {
        FT_Face outlines = nullptr;
        hb_font_t* shaper = nullptr;
    };

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<Face> list;

    // The outlines are not released one by one because FT_Done_FreeType closes the faces opened
    // from the library. The stroker takes its memory from the library and so has to go first.
    ~Faces()
    {
        for (const Face& face : list)
            hb_font_destroy(face.shaper);
        hb_buffer_destroy(buffer);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // A file that cannot be opened is passed over, so an index in `list` counts the faces that
    // loaded, not the entries of FontFiles.
    void Add(const char* file)
    {
        Face face;
        if (FT_New_Face(library, file, 0, &face.outlines) != 0)
            return;
        hb_blob_t* blob = hb_blob_create_from_file(file);
        hb_face_t* tables = hb_face_create(blob, 0);
        face.shaper = hb_font_create(tables);
        // HarfBuzz counts references: the font holds on to the tables and they to the blob, so
        // these local references can be dropped.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
        list.push_back(face);
    }
};

Font& Font::Default()
{
    // If the constructor throws, the static stays unmade and the next call tries again.
    static Font font;
    return font;
}

Font::Font() : faces(std::make_unique<Faces>())
{
    if (FT_Init_FreeType(&faces->library) != 0 || FT_Stroker_New(faces->library, &faces->stroker) != 0)
        throw IoError("FreeType could not be started");
    for (const char* file : FontFiles)
        faces->Add(file);
    if (faces->list.empty())
        throw IoError(fmt::format("No font is installed; expected {}", FontFiles.front()));
}

// Defined here because unique_ptr needs the complete Faces to delete it.
Font::~Font() = default;

uint16_t Font::FaceFor(char32_t character) const
{
    // Glyph index 0 means that a face lacks the character. If they all lack it, face 0 is chosen
    // and its missing-glyph sign is shown.
    for (uint16_t face = 0; face < faces->list.size(); ++face)
        if (FT_Get_Char_Index(faces->list[face].outlines, character) != 0)
            return face;
    return 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const
{
    std::vector<ShapedGlyph> glyphs;
    // Characters served by faces 0, 0, 1, 0 give the runs 0 to 2, 2 to 3 and 3 to 4. The first
    // character of a run matches its own face, so `end` moves on each time round.
    for (size_t start = 0, end = 0; start < text.size(); start = end)
    {
        const uint16_t face = FaceFor(text[start]);
        while (end < text.size() && FaceFor(text[end]) == face)
            ++end;
        ShapeRun(text, start, end, glyphs);
    }
    return glyphs;
}

void Font::ShapeRun(std::u32string_view text, size_t start, size_t end, std::vector<ShapedGlyph>& glyphs) const
{
    const uint16_t faceIndex = FaceFor(text[start]);
    const Faces::Face& face = faces->list[faceIndex];
    hb_buffer_t* buffer = faces->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster value is the index in the whole text, not in the run; it comes back below as
    // `character`.
    for (size_t i = start; i < end; ++i)
        hb_buffer_add(buffer, text[i], unsigned(i));
    hb_buffer_guess_segment_properties(buffer);
    // A ligature would merge several characters into one glyph, but a ShapedGlyph names one
    // character, from which it later takes its colour.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face.shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to the face's units per em, so an advance of 600 in a face of
    // 1000 units becomes 0.6.
    const float em = face.outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({{faceIndex, uint16_t(infos[i].codepoint)},
                          int(infos[i].cluster),
                          float(places[i].x_advance) / em,
                          float(places[i].x_offset) / em,
                          float(places[i].y_offset) / em});
}

GlyphBitmap Font::Draw(GlyphId id, int pixelSize, float outline) const
{
    FT_Face face = faces->list.at(id.face).outlines;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    // The stroker's radius reaches out on one side, hence half the extra weight. At 100 pixels
    // with an outline of 10 the growth is 10 + 1.1, passed on as 710 sixty-fourths of a pixel.
    const float growth = outline + (id.face == 0 ? ExtraWeight * float(pixelSize) / 2 : 0);
    if (growth > 0)
    {
        FT_Stroker_Set(faces->stroker, FT_Fixed(growth * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which encloses the grown shape, and replaces the old
        // glyph, freeing it.
        FT_Glyph_StrokeBorder(&glyph, faces->stroker, false, true);
    }
    GlyphBitmap bitmap;
    // Success replaces the outline with a bitmap glyph, which makes the cast valid; either kind is
    // freed by FT_Done_Glyph.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace engine
