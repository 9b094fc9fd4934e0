/*
 * Shows small interfaces built from JSON and checks the rectangles, text sizes and draw order that
 * result. The earlier tests read their answers from widgets, labels and shaped text; the later
 * ones spawn a camera and either count draw calls or walk the indices of a DrawList. In that walk,
 * a later index means drawn later and so in front, and vertex colour tells which widget or model
 * an index belongs to.
 */
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/text/Label.h"
#include "support/InterfaceTest.h"

namespace engine
{
using WidgetLayout = InterfaceTest;

TEST_F(WidgetLayout, TallScreensKeepTheWidthAndWideOnesTheHeight)
{
    // At 768 by 1024 the height is 1068 units and the width follows: 1068 * 768 / 1024 = 801. At
    // 1080 by 1920 the same height would leave just 600.75 units of width, so the height grows to
    // 1137 instead and the width stays near 640.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(root->Size().y, 1137);
    Screen::SetSize(768, 1024);
    EXPECT_NEAR(root->Size().x, 801, 0.01);
    EXPECT_EQ(root->Size().y, 1068);
}

TEST_F(WidgetLayout, StacksShareRoomSkipInactiveChildrenAndFitTheirContent)
{
    Show(R"({"name":"Bar","components":{"Widget":{"anchor":"FillTop","margin":20},
                                         "Stack":{"direction":"Row","spacing":10,"padding":5}},
             "children":[{"name":"Icon","components":{"Widget":{"size":[80,60]}}},
                         {"name":"Off","active":false,"components":{"Widget":{"size":300}}},
                         {"name":"Rest","components":{"Widget":{"grow":1}}},
                         {"name":"Badge","components":{"Widget":{"size":10,"anchor":"TopRight"}}}]})");
    // The numbers imply a root 640 wide with its top at 534, half of 1068. A margin of 20 on both
    // sides leaves 600, from x = -300, and the top edge falls at 514. The height is the icon's 60
    // plus the padding twice: 70.
    EXPECT_EQ(RectOf("Bar"), (Rect{-300, 444, 600, 70}));
    EXPECT_EQ(RectOf("Icon"), (Rect{-295, 449, 80, 60}));
    // Inside the padding there are 590 units. The icon takes 80 and one spacing 10, so the growing
    // child gets 500, starting at -295 + 80 + 10 = -205. The inactive child costs neither its 300
    // nor a second spacing.
    EXPECT_EQ(RectOf("Rest"), (Rect{-205, 449, 500, 60}));
    // A child with an anchor of its own stands outside the row: it sits in the bar's corner,
    // ignoring the padding, and takes no room from the others.
    EXPECT_EQ(RectOf("Badge"), (Rect{290, 504, 10, 10}));

    // Once placed, a child may be moved by something else. A further step without a change to the
    // layout must not put it back.
    The<Transform>("Icon")->SetLocalPosition({1, 2, 0});
    Step();
    EXPECT_EQ(The<Transform>("Icon")->LocalPosition(), (Vector3{1, 2, 0})) << "the layout fights an animation";
}

TEST_F(WidgetLayout, LabelsWrapThenShrinkThenOverflow)
{
    Show(R"({"name":"Text","components":{"Label":{"size":[200,0],"text":"The quick brown fox jumps over it"}}})");
    const auto label = The<Label>("Text");
    EXPECT_GT(label->Height(), 90);
    EXPECT_LE(label->PrintedSize().x, 200);

    // A height of 0 above let the label grow with its wrapped lines. A fixed height makes the text
    // shrink to fit, and at 20 it can shrink no further, so it overflows.
    label->SetHeight(50);
    EXPECT_LT(label->PrintedSize().y, 56);
    EXPECT_FALSE(label->Overflows());
    label->SetHeight(20);
    EXPECT_TRUE(label->Overflows());
}

TEST_F(WidgetLayout, MarkupIsReadOnlyWhereAskedFor)
{
    const auto glyphs = [](bool markup) { return ShapedText("a[FF0000]b[-]c", markup).Wrap(20, 999).lines[0].glyphs; };
    // Read plainly, the tags are text too: 1 + 8 + 1 + 3 + 1 = 14 glyphs. Read as markup, just a,
    // b and c remain, and [-] takes c back to having no colour of its own.
    EXPECT_EQ(glyphs(false).size(), 14u);
    ASSERT_EQ(glyphs(true).size(), 3u);
    EXPECT_EQ(glyphs(true)[1].color, Color::red);
    EXPECT_EQ(glyphs(true)[2].color, std::nullopt);
    // Glyph index 0 is what a font gives for a character it lacks, so Latin, Cyrillic and Han must
    // each be found in some font.
    for (const ShapedGlyph& glyph : Font::Default().Shape(U"aЖ漢"))
        EXPECT_NE(glyph.id.index, 0);
}

TEST_F(WidgetLayout, AlternatingFramesAndTextsDrawInTwoCalls)
{
    Atlas::Shared().Add("Frame", {.uv = {0, 0, 1, 1}, .size = {40, 40}, .border = {10, 10, 10, 10}});
    const auto camera = Spawn<Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = -1;
    for (int row = 0; row < 5; ++row)
        Show(fmt::format(R"({{"name":"Row","position":[0,{},0],
                              "components":{{"SpriteWidget":{{"sprite":"Frame","size":[200,60]}}}},
                              "children":[{{"name":"Text","components":{{"Label":{{"text":"Hello"}}}}}}]}})",
                         row * 80));
    // Rows are 80 apart and 60 high, so they do not overlap. The five frames can then share one
    // draw and the five texts another, instead of ten draws in turn.
    EXPECT_EQ(Graphics::CountDrawCalls().drawCalls, 2);
}

TEST_F(WidgetLayout, ARootOfAHigherSortingOrderDrawsWhollyInFrontOfALowerOne)
{
    Atlas::Shared().Add("Frame", {.uv = {0, 0, 1, 1}, .size = {40, 40}, .border = {10, 10, 10, 10}});
    const auto camera = Spawn<Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = -1;
    // Frames and texts stacked on one spot cannot share draws, so this screen takes many of them.
    for (int layer = 0; layer < 8; ++layer)
        Show(R"({"name":"Card","components":{"SpriteWidget":{"sprite":"Frame","size":[300,300]}},
                 "children":[{"name":"Text","components":{"Label":{"text":"Hello"}}}]})");
    const auto sheet = Spawn<InterfaceRoot>();
    sheet->sortingOrder = 1;
    Instantiate(Templates::Build(Json::Parse(
                    R"({"name":"Sheet","components":{"SpriteWidget":{"sprite":"Frame","size":[200,200],
                                                                      "color":"#00FF00"}}})")),
                sheet->GetTransform());
    Step();

    DrawList list;
    list.Collect(*camera);
    const Color32 green(Color{0, 1, 0, 1});
    std::optional<std::size_t> firstOfSheet;
    std::size_t lastOfScreen = 0;
    // The first green index is kept and the last of the other colours overwritten, so one
    // comparison proves that no part of the screen is drawn after the sheet has begun.
    for (std::size_t i = 0; i < list.Indices().size(); ++i)
        if (list.Vertices()[list.Indices()[i]].color == green)
            firstOfSheet = firstOfSheet.value_or(i);
        else
            lastOfScreen = i;
    ASSERT_TRUE(firstOfSheet);
    EXPECT_GT(*firstOfSheet, lastOfScreen);
}

TEST_F(WidgetLayout, WidgetsInFrontOfAModelCoverWhatItDrawsBeyondItsWidget)
{
    Atlas::Shared().Add("Frame", {.uv = {0, 0, 1, 1}, .size = {40, 40}, .border = {10, 10, 10, 10}});
    const auto camera = Spawn<Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = -1;
    // The banner shares its picture with the card behind the model, and misses the model's own small widget.
    Show(R"({"name":"Card","components":{"SpriteWidget":{"sprite":"Frame","size":[600,600]}},
             "children":[{"name":"Hoard","components":{"ModelWidget":{"size":2,"depth":1}}},
                         {"name":"Banner","position":[0,160,0],
                          "components":{"SpriteWidget":{"sprite":"Frame","size":[500,100],"depth":2,
                                                        "color":"#00FF00"}}}]})");
    const std::array<Vector3, 4> corners{{{-100, -100, 0}, {-100, 100, 0}, {100, 100, 0}, {100, -100, 0}}};
    Mesh::Geometry square{{}, {quadIndices.begin(), quadIndices.end()}, {}};
    for (const Vector3 corner : corners)
        square.vertices.push_back({.position = corner, .color = Color::red});
    Mesh mesh(square);
    Material unlit(Shader::Get("Unlit"));
    const Color32 red(Color::red), green(Color{0, 1, 0, 1}), blue(Color::blue);

    // Whether the banner's first triangle comes after the last of the given colour.
    const auto bannerIsInFrontOf = [&](Color32 color) {
        Step();
        DrawList list;
        list.Collect(*camera);
        std::optional<std::size_t> firstOfBanner, lastOfModel;
        for (std::size_t i = 0; i < list.Indices().size(); ++i)
            if (const Color32 seen = list.Vertices()[list.Indices()[i]].color; seen == green)
                firstOfBanner = firstOfBanner.value_or(i);
            else if (seen == color)
                lastOfModel = i;
        // False also when either colour is missing, so an empty list cannot pass for a right
        // order.
        return firstOfBanner && lastOfModel && *firstOfBanner > *lastOfModel;
    };

    // A chest that stands up into the banner.
    const auto chest = Spawn<MeshRenderer>(The<Transform>("Hoard"));
    chest->SetSharedMesh(mesh);
    chest->SetSharedMaterial(unlit);
    // The square reaches 100 units up and down from its centre, so raised by 100 it spans 0 to 200
    // and crosses the banner's place at 160.
    chest->GetTransform().SetLocalPosition({0, 100, 0});
    EXPECT_TRUE(bannerIsInFrontOf(red));
    chest->SetEnabled(false);

    // A sparkle that rises into it.
    const auto sparkles = Spawn<ParticleSystem>(The<Transform>("Hoard"));
    // Particles simulated in world space do not follow the root's transform, so the position and
    // size below are converted from interface units by hand.
    sparkles->simulationSpace = SimulationSpace::World;
    sparkles->GetObject().AddComponent<ParticleRenderer>();
    sparkles->Emit(1);
    Particle& sparkle = sparkles->Particles()[0];
    sparkle = {.position = root->GetTransform().TransformPoint({0, 160, 0}),
               .startLifetime = 10,
               .remainingLifetime = 10,
               .size = 40 * root->GetTransform().LocalScale().x,
               .color = Color::blue};
    EXPECT_TRUE(bannerIsInFrontOf(blue));
}

} // namespace engine
