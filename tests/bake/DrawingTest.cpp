/*
 * Tests how SVG drawings, and the YAML files beside them, are baked into prefabs, sprites and
 * atlas pages. Most tests write a few small drawings, bake them, and then read the JSON and the
 * pixels of the output. The expected numbers rest on two conversions: 108 drawing pixels make one
 * unit, and y points down in a drawing but up in a prefab. The other tests check the path parser
 * by itself, the reported errors, and which output files a second bake touches.
 */
#include "BakeTest.h"

#include "bake/Files.h"
#include "bake/drawing/SvgSyntax.h"
#include "bake/picture/Image.h"

#include <fmt/core.h>

#include <filesystem>

namespace confetti::bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Alpha is in the top byte, then red, green and blue.
constexpr std::uint32_t Red = 0xffff0000, Green = 0xff00ff00, Blue = 0xff0000ff, Clear = 0;

auto Near(const std::vector<double>& expected)
{
    const auto numbers = [](const Json& json) { return json.get<std::vector<double>>(); };
    // Pointwise also compares the lengths, so a missing or extra number fails the match.
    return testing::ResultOf(numbers, testing::Pointwise(DoubleNear(1e-3), expected));
}

/// A prefab's node by its path, or a null.
Json NodeAt(Json node, const std::string& path)
{
    for (const std::string& name : Split(path, '/')) {
        const Json children = node["children"];
        const auto found = std::find_if(children.begin(), children.end(), [&](auto& c) { return c["name"] == name; });
        // A missing name turns the node into a null, whose "children" is null and empty too, so
        // the rest of the path also ends in a null instead of an error.
        node = found == children.end() ? Json() : *found;
    }
    return node;
}

Json ComponentAt(const Json& root, const std::string& path, const std::string& type)
{
    Json node = NodeAt(root, path);
    for (const Json& component : node["components"]) {
        if (component["type"] == type)
            return component;
    }
    // Tests compare with this null to check that a component is absent.
    return nullptr;
}

class DrawingTest : public BakeTest {
protected:
    /// A sprite's texel at so many pixels right of and below its pivot, as ARGB.
    std::uint32_t Texel(const std::string& path, int x, int y) const
    {
        const Json sprite = ReadJson("sprites.json").at(path);
        const std::vector<int> rect = sprite["rect"];
        // The rect is left, top, width and height on the page. The pivot's y counts from the
        // rect's bottom, so it is taken from the height: in a sprite 30 high, a pivot y of 10 lies
        // 20 rows below the top.
        const Image page = Image::FromPng(ReadFile(OutputFile(sprite["texture"])).value());
        return page.Cropped(rect[0], rect[1], rect[2], rect[3])
            .Cropped(sprite["pivot"][0].get<int>() + x, rect[3] - sprite["pivot"][1].get<int>() + y, 1, 1)
            .At(0, 0);
    }
};

// Positions, turns and the drawing order must survive the split into nodes, while scale and flips
// go into the pictures.
TEST_F(DrawingTest, NodesKeepTheirPlacesPivotsAndOrder)
{
    Draw("toy", R"svg(
        <rect width="10" height="10"/>
        <g node="arm" at="108 -216" transform="rotate(90) scale(2)">
          <rect node="hand" active="false" x="44" y="-5" width="20" height="10" fill="#f00"/>
        </g>
        <circle r="5"/>
        <g node="hold/point" at="0 54"/>
        <circle r="9"/>
        <g node="hold/lid" pivot="54 0" transform="scale(-1 1)"><rect width="54" height="9" fill="#00f"/></g>)svg");
    MustBake();
    const Json toy = ReadJson("toy.prefab");

    std::vector<std::string> names;
    for (const Json& child : toy["children"])
        names.push_back(child["name"]);
    // The first circle is drawn after the arm, so it needs a node of its own, "_1", to stay in
    // front of it. The second circle adds no further child to the root.
    EXPECT_THAT(names, ElementsAre("arm", "_1", "hold"));

    // 108 pixels to the right are 1 unit, and 216 pixels up are 2.
    EXPECT_THAT(NodeAt(toy, "arm")["position"], Near({1, 2, 0}));
    // SVG turns clockwise for positive angles because its y points down, so 90 becomes -90.
    EXPECT_THAT(NodeAt(toy, "arm")["rotation"], Near({0, 0, -90}));
    EXPECT_THAT(NodeAt(toy, "arm")["scale"], Near({1, 1, 1}));
    // The hand has no `at`, so its place is the middle of its picture: 44 + 20/2 = 54 pixels,
    // doubled by the arm's scale to 108, which is 1 unit.
    EXPECT_THAT(NodeAt(toy, "arm/hand")["position"], Near({1, 0, 0}));
    EXPECT_EQ(NodeAt(toy, "arm/hand")["active"], false);
    // The scale is in the picture, and the turn is not.
    EXPECT_EQ(Texel("toy/arm/hand", 19, 9), Red);
    // The 20 by 10 hand is baked at 40 by 20, so row 9 below the centre is its last and row 10 is
    // outside.
    EXPECT_EQ(Texel("toy/arm/hand", 19, 10), Clear);
    // So is a flip, which takes the pivot with it.
    EXPECT_THAT(NodeAt(toy, "hold/lid")["rotation"], Near({0, 0, 0}));
    // The pivot is at the right edge of the 54 pixel lid. Once flipped, the lid lies to the right
    // of its pivot, from 0 to 53.
    EXPECT_EQ(Texel("toy/hold/lid", 53, 0), Blue);
    EXPECT_EQ(Texel("toy/hold/lid", -1, 0), Clear);
}

// A node's picture is baked apart from its drawing, so whatever it took from its surroundings,
// such as colour, stroke, clip and opacity, has to come along.
TEST_F(DrawingTest, ACutOutNodeLooksAsItDidInItsDrawing)
{
    // This kit and the next both define "dot", in red here and in blue in the nearer one. "badge"
    // is defined here and points to a "dot".
    Draw("common/kit", R"(<defs><rect id="dot" width="9" height="9" fill="#f00"/><use id="badge" href="#dot"/>
                          <rect id="tile" width="9" height="9" fill="currentColor"/></defs>)");
    Draw("scenes/a/kit", R"(<defs><rect id="dot" width="9" height="9" fill="#00f"/></defs>)");
    // "stroked" uses a gradient that is defined after it and takes its stop from another. The
    // gradient is in user space because a flat line has a bounding box without height, on which
    // one in bounding box units would not be painted.
    Draw("scenes/a/toy", R"svg(
        <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <clipPath id="left"><rect width="5" height="9"/></clipPath>
        <g color="#0f0" stroke-width="20">
          <use node="inherits" at="500 0" href="#tile"/>
          <path node="stroked" at="0 0" d="M0 0H9" stroke="url(#paint2)"/>
        </g>
        <linearGradient id="paint2" href="#paint" gradientUnits="userSpaceOnUse"/>
        <use node="nearest" at="0 0" href="#dot"/>
        <use node="kits-own" at="0 0" href="#badge"/>
        <g clip-path="url(#left)"><use node="clipped" at="0 0" href="#dot"/></g>
        <g opacity=".5"><g node="faded" at="0 0"><use href="#badge"/><use href="#dot"/></g></g>
        <rect node="pale" at="0 0" width="9" height="9" fill="#00f" opacity=".5"/>
        <g stroke="#00f" stroke-width="4"><rect node="rimmed" at="0 0" width="9" height="9" fill="#f00" opacity=".5"/></g>)svg");
    MustBake();

    // Colours are premultiplied: at half opacity both the alpha and the blue are 0x80.
    const std::uint32_t halfBlue = 0x80000080;
    // The stroke is 20 wide, so it reaches 9 below the line, and its cap covers 8 before the
    // start. "nearest" finds the nearer kit's blue dot, while "kits-own" stays red because the
    // badge keeps to its own kit's dot. "faded" and "rimmed" show no red, since opacity applies to
    // the finished group or shape, not to each layer in it.
    const std::tuple<std::string, int, int, std::uint32_t> cases[] = {
        {"inherits", 4, 4, Green}, {"stroked", -8, 0, Green}, {"stroked", 4, 9, Green}, {"nearest", 4, 4, Blue},
        {"kits-own", 4, 4, Red},   {"clipped", 4, 4, Blue},   {"clipped", 5, 4, Clear}, {"faded", 4, 4, halfBlue},
        {"pale", 4, 4, halfBlue},  {"rimmed", 1, 4, halfBlue}};
    for (const auto& [node, x, y, expected] : cases)
        EXPECT_EQ(Texel("scenes/a/toy/" + node, x, y), expected) << node;
    // A kit only lends its parts and gets no prefab of its own.
    EXPECT_FALSE(fs::exists(OutputFile("scenes/a/kit.prefab")));
}

// An upright rectangle becomes a box, a circle stays a circle, and turned or multiple shapes
// become a polygon.
TEST_F(DrawingTest, CollidersTakeTheShapeThatFits)
{
    Draw("toy", R"svg(
        <rect node="box" collider="off" at="0 0" width="108" height="216"/>
        <circle node="ball" collider="on" transform="scale(2)" cx="54" r="27"/>
        <g node="tilted" at="0 0"><rect collider="on" transform="rotate(45)" width="108" height="108"/></g>
        <g node="two" at="0 0"><path collider="on" d="M0 0h108v108z"/><ellipse collider="on" rx="9" ry="5"/></g>
        <g node="crumb" collider="auto"><rect node="part" width="216" height="10"/></g>)svg");
    MustBake();
    const Json toy = ReadJson("toy.prefab");

    const Json box = ComponentAt(toy, "box", "BoxCollider2D");
    // The rectangle runs from 0 to 108 and from 0 down to 216, so its middle is at 54 and 108
    // pixels, or 0.5 and -1 units.
    EXPECT_THAT(box["center"], Near({0.5, -1}));
    EXPECT_THAT(box["size"], Near({1, 2}));
    EXPECT_EQ(box["enabled"], false);
    // A shape that is marked as a collider is not drawn.
    EXPECT_EQ(ComponentAt(toy, "box", "SpriteRenderer"), nullptr);
    // The scale of 2 takes the centre from 54 to 108 pixels and the radius from 27 to 54, which
    // are 1 and 0.5 units.
    EXPECT_THAT(ComponentAt(toy, "ball", "CircleCollider2D")["center"], Near({1, 0}));
    EXPECT_EQ(ComponentAt(toy, "ball", "CircleCollider2D")["radius"], 0.5);
    // The corner at (108, 108) is turned by 45 degrees to lie straight below the origin, at the
    // length of the diagonal, the square root of 2 units.
    EXPECT_THAT(ComponentAt(toy, "tilted", "PolygonCollider2D")["paths"][0][2], Near({0, -std::sqrt(2)}));
    const Json paths = ComponentAt(toy, "two", "PolygonCollider2D")["paths"];
    // Two shapes in one node share a single collider, with a path for each.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], Json::parse("[[0, 0], [1, 0], [1, -1]]"));
    // The automatic box keeps the picture's width of 216 pixels, or 2 units, but its height of 10
    // pixels is raised to 90.
    EXPECT_THAT(ComponentAt(toy, "crumb", "BoxCollider2D")["size"], Near({2, 90 / 108.0}));
}

TEST(SvgSyntaxTest, CurvesAreFlattenedWhereTheyRun)
{
    // Each path stands with its bounds as left, top, right and bottom. In the first, a quadratic
    // curve reaches half as far as its control point, so -100 gives -50, and T mirrors that to 50.
    // The fourth packs its two arc flags against the next number, "00100", and its radius of 5
    // grows to 50 to span the 100 pixels. The last returns to (1, 1) at z and reads "-9.5.5" as
    // two numbers, which ends it at x = -8.5.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"M0 0Q50-100 100 0T200 0", {0, -50, 200, 50}}, {"m10 10c0 40 20 40 20 0s20-40 20 0", {10, -20, 50, 40}},
        {"M0 0A50 20 0 0 1 100 0", {0, -20, 100, 0}},   {"M0 0a5 5 0 00100 0", {0, 0, 100, 50}},
        {"M0 0A50 50 0 0 1 50 50", {0, 0, 50, 50}},     {"M0 0A50 50 0 1 1 50 50", {0, -50, 100, 50}},
        {"M1 1 5 1 5 5zl-9.5.5", {-8.5, 1, 5, 5}}};
    for (const auto& [path, expected] : cases) {
        Box box;
        const std::vector<Outline> outlines = ParsePath(path).value();
        for (const Outline& outline : outlines)
            box.Add(outline);
        // The curves are flattened into straight pieces whose corners can miss the true extreme a
        // little, hence the wide tolerance.
        EXPECT_THAT((std::vector{box.min.x, box.min.y, box.max.x, box.max.y}),
                    testing::Pointwise(DoubleNear(0.6), expected))
            << path;
    }
}

// In a drawing with `ui`, sizes and positions stay in pixels instead of units, and a node's place
// is the middle of its rectangle, measured from the middle of its parent.
TEST_F(DrawingTest, APanelIsRectanglesInPixels)
{
    Draw("ui/a/row", R"(<text node="name" x="10" y="34" font-size="40" fill="#f00">Hi</text>)", R"(ui="200 100")");
    Draw("ui/a/panel", R"(
        <g node="bar" anchor="stretch-top" rect="0 0 1920 200" hit="true" slice="1 2 3 4">
          <rect width="960" height="50"/>
        </g>
        <g node="list" clip="true"><g node="a" at="100 500" include="row"/><g node="b" at="100 700" include="row"/></g>
        <g node="catcher" hit="true"/>)",
         R"(ui="1920 1080" path="panels/A")");
    MustBake();
    const Json panel = ReadJson("panels/A.prefab");

    EXPECT_EQ(panel["ui"], true);
    // The bar's middle is at (960, 100) from the top left and the panel's at (960, 540), so the
    // bar is 440 above it.
    EXPECT_THAT(NodeAt(panel, "bar")["position"], Near({0, 440, 0}));
    const Json bar = NodeAt(panel, "bar")["components"][0];
    EXPECT_THAT(bar["anchorMin"], Near({0, 1}));
    EXPECT_THAT(bar["size"], Near({1920, 200}));
    // The picture covers 960 by 50 of the bar's 1920 by 200, which is half the width and a quarter
    // of the height. It lies at the top, so it starts at 0.75 from the bottom.
    EXPECT_THAT(ComponentAt(panel, "bar", "Image")["fit"], Near({0, 0.75, 0.5, 0.25}));
    // The second and fourth widths of `slice` change places in the border.
    EXPECT_THAT(ReadJson("sprites.json")["panels/A/bar"]["border"], Near({1, 4, 3, 2}));

    // The list has no rectangle and takes the bounds of its rows. These are 200 by 100 around y
    // 500 and 700, so they run from 450 to 750, which is 300.
    EXPECT_THAT(ComponentAt(panel, "list", "RectTransform")["size"], Near({200, 300}));
    EXPECT_NE(ComponentAt(panel, "list", "RectMask"), nullptr);
    // The middle of the list is at y 600, so the row at 700 is 100 below it.
    EXPECT_THAT(NodeAt(panel, "list/b")["position"], Near({0, -100, 0}));
    // The row's middle is (100, 50). The text starts at x 10, which gives -90. Its baseline at 34
    // becomes a middle line at 20, higher by 14 or 0.35 of the font size, which gives 30.
    EXPECT_THAT(NodeAt(panel, "list/b/name")["position"], Near({-90, 30, 0}));
    EXPECT_THAT(ComponentAt(panel, "list/b/name", "Text")["color"], Near({1, 0, 0, 1}));
    // An empty node without a rectangle fills the panel. It has no picture, so an EmptyGraphic
    // takes the touches.
    EXPECT_THAT(ComponentAt(panel, "catcher", "RectTransform")["size"], Near({1920, 1080}));
    EXPECT_NE(ComponentAt(panel, "catcher", "EmptyGraphic"), nullptr);
}

// The YAML file is matched to the drawing by its name, and "." in it stands for the root. Its
// components must arrive in any drawing that includes the lamp.
TEST_F(DrawingTest, ComponentsComeFromTheFileBesideAndTravelWithAnInclude)
{
    Draw("lamp", R"(<circle node="bulb" r="9" collider="auto"/><circle node="lit" r="20" active="false"/>)");
    Write("lamp.yaml", R"(nodes:
        .: {Animator: {off: {}, blink: {bulb: {sprite: {0: lit, 1: [bulb, step]}}}}}
        bulb: {SpriteRenderer: {additive: true}, BoxCollider2D: {enabled: false}})");
    Draw("room", R"svg(<g node="left" at="108 0" transform="scale(-2 2)" include="lamp"/>)svg");
    MustBake();
    const Json room = ReadJson("room.prefab");

    // An included drawing shares the sprites of its source, so here the scale and the flip stay on
    // the node and are not drawn into a picture.
    EXPECT_THAT(NodeAt(room, "left")["scale"], Near({-2, 2, 1}));
    EXPECT_THAT(NodeAt(room, "left/bulb")["scale"], Near({1, 1, 1}));
    // The short names in the clip become full sprite paths. Comparing the dumped text also checks
    // that the clips keep the order they were written in.
    EXPECT_EQ(ComponentAt(room, "left", "Animator")["clips"].dump(),
              R"({"off":{},"blink":{"bulb":{"sprite":{"0":"lamp/lit","1":["lamp/bulb","step"]}}}})");
    // The YAML settings are merged into the renderer and the collider that the drawing made; a
    // second copy of either would raise the count.
    EXPECT_EQ(NodeAt(room, "left/bulb")["components"].size(), 2u);
    EXPECT_EQ(ComponentAt(room, "left/bulb", "SpriteRenderer")["sprite"], "lamp/bulb");
    EXPECT_EQ(ComponentAt(room, "left/bulb", "SpriteRenderer")["additive"], true);
    EXPECT_EQ(ComponentAt(room, "left/bulb", "BoxCollider2D")["enabled"], false);
}

TEST_F(DrawingTest, ADrawingBuildsOnTheNodesAndClipsOfItsBase)
{
    Draw("kit-rig", R"(<g node="body" at="108 0"><circle r="9"/></g>)");
    // The clip moves a "head" that the kit itself does not have and only the doll adds, yet the
    // kit must bake without an error.
    Write("kit-rig.yaml", "nodes: {body: {Armature: {nod: {head: {rotate: 5}}}}}");
    Draw("doll", R"(<circle node="body/head" r="5"/>)", R"(base="kit-rig")");
    MustBake();
    const Json doll = ReadJson("doll.prefab");

    // "body/head" must hang under the base's body and not make a second one.
    EXPECT_EQ(doll["children"].size(), 1u);
    // The head is drawn at the origin and its parent is at 108 pixels, so it sits at -1 from the
    // body.
    EXPECT_THAT(NodeAt(doll, "body/head")["position"], Near({-1, 0, 0}));
    // The base's art is baked again as the doll's own sprite.
    EXPECT_EQ(ComponentAt(doll, "body", "SpriteRenderer")["sprite"], "doll/body");
    EXPECT_TRUE(ComponentAt(doll, "body", "Armature")["clips"].contains("nod"));

    Draw("doll", "", R"(base="kit-lost")");
    EXPECT_THAT(Errors(), testing::ElementsAre("doll.svg:1: error: there is no kit 'kit-lost'"));
}

// All the faults are gathered in a single bake, so one must not hide those after it, in the same
// file or in another.
TEST_F(DrawingTest, EveryFaultIsReportedWithItsLine)
{
    // This kit belongs to another scene's folder, so the toy must not find its "private" circle.
    Draw("scenes/other/kit", R"(<circle id="private" r="5"/>)");
    Write("broken.svg", "<svg>\n<g>\n</svg>");
    Draw("toy", R"svg(<g node="a" at="1"/>
        <use href="#private"/>
        <g node="b" piovt="0 0"/>
        <g node="c" sprite="nothing"/>
        <g node="d" include="toy"/>
        <path d="M0 0Q5 5"/>
        <rect node="wide" width="9000" height="1"/>
        <defs><g node="lost"/></defs>)svg");
    Write("toy.yaml", R"(nodes:
        ghost: {Button: {}}
        .:
          Animator:
            one: {next: none}
            two: {hold: two}
            three: {ghost: {rotate: 1}}
            four: {a: {spin: 1}}
            five: {a: {rotate: {1: [5, wobbly]}}}
            six: {a: {move: 5}}
            seven: {c: {sprite: nothing}}
            seven: {})");
    Write("typo.yaml", "\nnods: {}");
    Write("unclosed.yaml", "nodes: [");

    const std::pair<const char*, const char*> faults[] = {
        {"broken.svg:3:", "XML"},   {"toy.svg:2:", "2 numbers"},   {"toy.svg:3:", "#private"},
        {"toy.svg:4:", "piovt"},    {"toy.svg:5:", "nothing"},     {"toy.svg:6:", "itself"},
        {"toy.svg:7:", "path"},     {"toy.svg:8:", "8192"},        {"toy.svg:9:", "<defs>"},
        {"toy.yaml:2:", "ghost"},   {"toy.yaml:5:", "none"},       {"toy.yaml:6:", "itself"},
        {"toy.yaml:7:", "ghost"},   {"toy.yaml:8:", "spin"},       {"toy.yaml:9:", "wobbly"},
        {"toy.yaml:10:", "[x, y]"}, {"toy.yaml:11:", "nothing"},   {"toy.yaml:12:", "twice"},
        {"typo.yaml:2:", "nods"},   {"unclosed.yaml:1:", "end of"}};
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [place, word] : faults)
        expected.push_back(AllOf(StartsWith(place), HasSubstr(word)));
    // The order counts too: the errors come sorted by file and then by line.
    EXPECT_THAT(Errors(), testing::ElementsAreArray(expected));
}

// Pictures are grouped into atlases by folder, equal ones are stored once, and each has its edge
// colours repeated around it.
TEST_F(DrawingTest, AtlasesAreGroupedSharedAndPadded)
{
    const auto square = [](int size, const char* fill) {
        return fmt::format(R"(<rect width="{0}" height="{0}" fill="{1}"/>)", size, fill);
    };
    Draw("scenes/a/one", square(1200, "#f00"));
    Draw("scenes/a/same", square(1200, "red"));
    Draw("scenes/a/deep/other", square(1200, "#00f"));
    Draw("scenes/a/backdrop", R"(<rect width="6400" height="30"/>)", R"(scene="6400")");
    Draw("ui/b/green", square(10, "#0f0"), R"(ui="10 10")");
    Draw("ui/b/red", square(10, "#f00"), R"(ui="10 10")");
    MustBake();
    const Json sprites = ReadJson("sprites.json");
    const auto texture = [&](const char* path) { return sprites.at(path)["texture"].get<std::string>(); };
    const auto page = [&](const char* path) { return Image::FromPng(ReadFile(OutputFile(texture(path))).value()); };

    // The two drawings spell red differently but give the same pixels, so both names must lead to
    // the same place on the page.
    EXPECT_EQ(sprites["scenes/a/one"], sprites["scenes/a/same"]);
    // A deeper folder still belongs to the atlas of "scenes/a", but its big square goes on another
    // page.
    EXPECT_THAT(texture("scenes/a/deep/other"),
                AllOf(StartsWith("atlas/scenes-a-"), testing::Ne(texture("scenes/a/one"))));
    EXPECT_EQ(page("scenes/a/backdrop").width, 6400);
    // The pivot is the middle of a 1920 by 1080 screen, (960, 540) from the top left. Counted from
    // the bottom of the 30 pixel strip, that is 30 - 540 = -510.
    EXPECT_THAT(sprites["scenes/a/backdrop"]["pivot"], Near({960, 30 - 540}));

    // The page is cropped to the two squares, each with its own colour repeated all round it.
    const Image both = page("ui/b/red");
    // Each 10 pixel square has 2 pixels of padding on every side, which makes it 14 by 14.
    EXPECT_EQ(both.pixels.size(), 2u * 14 * 14);
    const std::vector<int> rect = sprites["ui/b/red"]["rect"];
    // The rect leaves out the padding, so the crop starts 2 pixels before it and must be red up to
    // its edge.
    EXPECT_THAT(both.Cropped(rect[0] - 2, rect[1] - 2, 14, 14).pixels, testing::Each(Red));
}

TEST_F(DrawingTest, OnlyWhatChangedIsWrittenAndWhatIsGoneIsRemoved)
{
    Draw("common/kit", R"(<defs><rect id="dot" width="9" height="9" fill="#f00"/></defs>)");
    Draw("scenes/a/toy", R"(<use href="#dot"/>)");
    Draw("scenes/b/still", R"(<circle r="9"/>)");
    Draw("scenes/c/gone", R"(<circle r="9"/>)");
    MustBake();
    // The files are dated an hour back, so any file that the second bake writes stands out, even
    // if both bakes fall within one tick of the file clock.
    const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(OutputFile("")))
        fs::last_write_time(entry, past);

    Draw("common/kit", R"(<defs><rect id="dot" width="9" height="9" fill="#00f"/></defs>)");
    fs::remove(content + "/scenes/c/gone.svg");
    MustBake();

    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(OutputFile(""))) {
        if (entry.is_regular_file() && entry.last_write_time() != past)
            written.insert(entry.path().filename());
    }
    // The new colour changes the page of scenes/a, and the removed drawing changes the list of
    // sprites. The toy's prefab keeps its old date, as do the files of scenes/b.
    EXPECT_THAT(written, ElementsAre("scenes-a-0.png", "sprites.json"));
    EXPECT_EQ(Texel("scenes/a/toy", 4, 4), Blue);
    // Removing the last drawing of a folder also removes the folder and its atlas page from the
    // output.
    EXPECT_FALSE(fs::exists(OutputFile("scenes/c")));
    EXPECT_FALSE(fs::exists(OutputFile("atlas/scenes-c-0.png")));
}

TEST_F(DrawingTest, ACopyShowsTheChosenNodesOfAnotherDrawing)
{
    Draw("scenes/a/box", R"(<rect node="lid" width="9" height="9" fill="#f00"/>
                            <rect node="gift" active="false" width="9" height="9" fill="#00f"/>)");
    Draw("ui/hint", R"(<use node="shut" copy="scenes/a/box"/><use node="open" copy="scenes/a/box" show="gift"/>)");
    MustBake();
    // Without `show`, the gift stays hidden as in its own drawing and the lid is seen. With it,
    // the gift covers the lid.
    EXPECT_EQ(Texel("ui/hint/shut", 0, 0), Red);
    EXPECT_EQ(Texel("ui/hint/open", 0, 0), Blue);

    Draw("ui/hint", R"(<use copy="scenes/a/box" hide="door"/>)");
    // A name that the copied drawing does not have is refused at the line of the copy.
    EXPECT_THAT(Errors(), IsOneRefusal("ui/hint.svg:2", "no node 'door'"));
    Draw("ui/hint", R"(<use copy="ui/hint"/>)");
    EXPECT_THAT(Errors(), IsOneRefusal("ui/hint.svg:2", "would copy itself"));
}

// The output folder holds a file that no bake has made, so the bake must throw and leave that file
// as it was.
TEST_F(DrawingTest, AFolderOfOtherFilesIsNotEmptied)
{
    Draw("toy", "");
    WriteFile(OutputFile("letter.txt"), "keep");
    EXPECT_THROW(Errors(), std::runtime_error);
    EXPECT_EQ(ReadFile(OutputFile("letter.txt")), "keep");
}

}
}
