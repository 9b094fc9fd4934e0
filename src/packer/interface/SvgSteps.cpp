// Packs every sprite sheet into the interface's atlas, and each other SVG file into a texture of its own.
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "packer/PackStep.h"
#include "packer/interface/Svg.h"

#include <bit>

namespace packer
{
using namespace engine;

namespace
{
constexpr int pageSide = 2048;
constexpr float pixelsPerUnit = 2;
// Each sprite's edge is repeated this far out, so that filtering never meets a neighbour.
constexpr int gutter = 4;

struct Cell
{
    const SpriteSource* sprite;
    int x, y, width, height;
};

using Page = std::vector<Cell>;

std::string Packed(Image image, Texture::Sampling sampling)
{
    image.BleedEdges();
    const Bytes bytes = Texture::Pack(image, sampling);
    return {bytes.begin(), bytes.end()};
}

// Shelves, lowest sprites first: that keeps the kit's frames together on the first page.
std::vector<Page> Paginate(const std::vector<SpriteSource>& sprites)
{
    std::multimap<int, Cell> byHeight;
    for (const SpriteSource& sprite : sprites)
    {
        const Cell cell{&sprite, 0, 0, int(std::ceil(sprite.size.x * pixelsPerUnit)),
                        int(std::ceil(sprite.size.y * pixelsPerUnit))};
        if (std::max(cell.width, cell.height) > pageSide / 2)
            throw PackError(sprite.place, "too large for a sprite; give it an SVG file of its own");
        byHeight.emplace(sprite.border.Total() == Vector2::zero ? cell.height : 0, cell);
    }

    std::vector<Page> pages(1);
    int x = 0, y = 0, shelfHeight = 0;
    for (auto [order, cell] : byHeight)
    {
        if (x + cell.width + 2 * gutter > pageSide)
            std::tie(x, y, shelfHeight) = std::tuple(0, y + shelfHeight, 0);
        if (y + cell.height + 2 * gutter > pageSide)
        {
            pages.emplace_back();
            x = y = shelfHeight = 0;
        }
        cell.x = x + gutter;
        cell.y = y + gutter;
        pages.back().push_back(cell);
        x += cell.width + 2 * gutter;
        shelfHeight = std::max(shelfHeight, cell.height + 2 * gutter);
    }
    return pages;
}

struct PageSize
{
    int width, height;
};

// A page is only as large as its sprites need, rounded up to a power of two: the last one is often mostly empty, and
// the game would otherwise hold its empty part, with its mip chain, for as long as it runs.
PageSize SizeOf(const Page& page)
{
    int width = 1, height = 1;
    for (const Cell& cell : page)
    {
        width = std::max(width, cell.x + cell.width + gutter);
        height = std::max(height, cell.y + cell.height + gutter);
    }
    return {static_cast<int>(std::bit_ceil(static_cast<unsigned>(width))),
            static_cast<int>(std::bit_ceil(static_cast<unsigned>(height)))};
}

Image DrawPage(const Page& page, PageSize size)
{
    Image sheet(size.width, size.height);
    for (const Cell& cell : page)
    {
        const Image image = DrawSvg(cell.sprite->drawing, pixelsPerUnit, cell.sprite->place);
        for (int y = -gutter; y < cell.height + gutter; ++y)
            for (int x = -gutter; x < cell.width + gutter; ++x)
                sheet.At(cell.x + x, cell.y + y) =
                    image.At(std::clamp(x, 0, cell.width - 1), std::clamp(y, 0, cell.height - 1));
    }
    return sheet;
}

void PackPage(PackJob& job, const Page& page, int number)
{
    const PageSize size = SizeOf(page);
    std::string inputs = fmt::format("{}x{}", size.width, size.height);
    for (const Cell& cell : page)
    {
        inputs += fmt::format("{} {} {}", cell.x, cell.y, cell.sprite->drawing);
        const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
        const Rect uv{float(cell.x) / width, 1 - float(cell.y + cell.height) / height, float(cell.width) / width,
                      float(cell.height) / height};
        const Json record = ToJson(AtlasSprite{number, uv, cell.sprite->size, cell.sprite->border});
        for (const std::string& name : cell.sprite->names)
            job.EmitPart(name, "text", record.Dump()).place = cell.sprite->place;
    }
    job.EmitPart(std::to_string(number), "texture",
                 job.Cached(inputs, [&] { return Packed(DrawPage(page, size), {.mipmaps = true}); }));
}

void PackAtlas(PackJob& job)
{
    const std::vector<SpriteSource> sprites = ReadSpriteSheets(job.Sources());
    int number = 0;
    for (const Page& page : Paginate(sprites))
        PackPage(job, page, number++);
}

void PackPicture(PackJob& job)
{
    if (job.Where().file.ends_with(spriteSheetSuffix))
        return;
    const Texture::Sampling sampling{.repeat = job.Bytes().find("data-repeat") != std::string::npos};
    job.Emit("texture",
             job.Cached(job.Bytes(), [&] { return Packed(DrawSvg(job.Bytes(), 1, job.Where()), sampling); }));
}

const SpriteSource& SpriteNamed(const std::vector<SpriteSource>& sprites, const Node& name)
{
    for (const SpriteSource& sprite : sprites)
        if (std::ranges::count(sprite.names, name.AsText()) > 0)
            return sprite;
    name.Fail("there is no such sprite");
}

// A sprite as a large texture, for code that asks for one; perhaps with a second in its corner.
void PackSpritePicture(PackJob& job)
{
    constexpr float enlargement = 4;
    const Node& document = job.Document();
    const std::vector<SpriteSource> sprites = ReadSpriteSheets(job.Sources());
    const SpriteSource& sprite = SpriteNamed(sprites, document.At("sprite"));
    const std::string badge = document.Has("badge") ? SpriteNamed(sprites, document["badge"]).drawing : "";
    const std::string drawing =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{})"
                    R"svg(<g transform="translate({} {}) scale(.5)">{}</g></svg>)svg",
                    sprite.size.x, sprite.size.y, sprite.drawing, sprite.size.x / 2, sprite.size.y / 2, badge);
    job.Emit("texture", job.Cached(drawing, [&] {
        return Packed(DrawSvg(drawing, enlargement, job.Where()), {.mipmaps = true});
    }));
}

// An SVG drawing that is put together in YAML, and so can be made of pieces.
void PackDrawing(PackJob& job)
{
    const std::string drawing = job.Document().At("svg").AsText();
    job.Emit("texture",
             job.Cached(drawing, [&] { return Packed(DrawSvg(drawing, 1, job.Where()), {.mipmaps = true}); }));
}

const PackStep drawingStep{"drawing", PackDrawing};
const PackStep spritePictureStep{"picture", PackSpritePicture};
const PackStep atlasStep{"atlas", PackAtlas};
const PackStep pictureStep{".svg", PackPicture};
} // namespace

} // namespace packer
