/*
 * Parses one SVG file, checks it, and then answers typed questions about its elements. The
 * constructor loads the document, and Prepare walks it from the root down, filling `ids` and
 * `styles`, rewriting some attributes and checking the elements that draw. `kits` and `others`
 * start out empty and are filled from outside, which has to happen before TakeInBase and Other are
 * called. The readers report a malformed value through Error and return a neutral result, so that
 * reading can go on.
 */
#include "bake/drawing/SvgFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace confetti::bake {

namespace {

using Words = std::set<std::string, std::less<>>;

Words WordsOf(std::string_view text)
{
    const std::vector<std::string> words = Split(text, ' ');
    return {words.begin(), words.end()};
}

const Words Graphics = WordsOf("svg g use path rect circle ellipse line polyline polygon text image");
// Known, but not drawn where they stand. Prepare checks attributes only on graphic elements, so
// those of these elements go unchecked.
const Words Definitions = WordsOf("defs symbol linearGradient radialGradient stop pattern clipPath mask marker filter "
                                  "style tspan title desc metadata");
/// Ours, which mean something only on a node or the root.
const Words NodeAttributes = WordsOf("pivot active sprite include tint alpha order sorting-layer group stencil masked "
                                     "layer tag resolution rect anchor hit slice clip");
const Words RootAttributes = WordsOf("path scene ui base");
const Words GraphicAttributes = WordsOf(
    "node collider copy show hide only id class style transform href x y dx dy width height rx ry cx cy r x1 y1 x2 y2 "
    "d points viewBox "
    "preserveAspectRatio version xmlns overflow color opacity display visibility fill fill-opacity fill-rule stroke "
    "stroke-width stroke-opacity stroke-linecap stroke-linejoin stroke-miterlimit stroke-dasharray stroke-dashoffset "
    "paint-order clip-path clip-rule mask filter marker-start marker-mid marker-end shape-rendering vector-effect "
    "font-family font-size font-style font-weight letter-spacing text-anchor text-decoration dominant-baseline");

}

SvgFile::SvgFile(const SourceFile& source, Diagnostics& diagnostics) : source(source), diagnostics(diagnostics)
{
    // An unreadable file becomes an empty text, which fails to parse and leaves `root` null.
    const std::string text = ReadFile(source.file).value_or("");
    // Collected before parsing, because a parse error already needs AtOffset to find its line.
    for (size_t end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
        lineEnds.push_back(std::ptrdiff_t(end));

    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed)
        diagnostics.Error(AtOffset(parsed.offset), "malformed XML: {}", parsed.description());
    else if (root = document.child("svg"); !root)
        diagnostics.Error({source.file, 1}, "the root must be <svg>");
    else
        Prepare(root);
}

void SvgFile::Prepare(Element element)
{
    const std::string_view name = element.name();
    if (!Graphics.contains(name) && !Definitions.contains(name) && !name.starts_with("fe"))
        Error(element, "unknown element <{}>", name);
    if (name == "style")
        styles.push_back(element);
    // emplace keeps the first element with an id, so references go on leading there after the
    // error.
    if (const auto id = element.attribute("id"); id && !ids.emplace(id.value(), element).second)
        Error(element, "the id '{}' is used twice", id.value());

    // Turns `xlink:href` into `href`, the one name that the readers look for. As this comes before
    // CheckAttributes, an element with both is reported as writing it twice.
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (std::string_view(attribute.name()).ends_with(":href"))
            attribute.set_name("href");
    }
    // The translation goes in front, so it moves the element in its parent's coordinates, whatever
    // its own rotation: at="10 20" with rotate(45) becomes translate(10 20) rotate(45). Without a
    // transform, the cut after the last bracket takes off the trailing space.
    if (const auto at = Pair(element, "at")) {
        pugi::xml_attribute transform = element.attribute("transform");
        const std::string both = fmt::format("translate({} {}) {}", at->x, at->y, transform.value());
        (transform ? transform : element.append_attribute("transform")) = both.substr(0, both.rfind(')') + 1).c_str();
    }
    // Also removes a malformed `at`, which Pair has reported. CheckAttributes would otherwise
    // report it again as unknown.
    element.remove_attribute("at");
    if (IsGraphic(element))
        CheckAttributes(element);

    for (Element child : element.children()) {
        if (child.type() == pugi::node_element)
            Prepare(child);
    }
}

void SvgFile::CheckAttributes(Element element) const
{
    const bool isNode = element == root || element.attribute("node");
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // attribute() finds the first one of that name, so a different one is a repeat.
        if (element.attribute(attribute.name()) != attribute)
            Error(element, "'{}' is written twice", name);
        else if (NodeAttributes.contains(name) && !isNode)
            Error(element, "'{}' is for nodes, and this element has no node=\"name\"", name);
        else if (RootAttributes.contains(name) && element != root)
            Error(element, "'{}' is for the root", name);
        else if (!GraphicAttributes.contains(name) && !NodeAttributes.contains(name) &&
                 !RootAttributes.contains(name) && name.find(':') == name.npos)
            Error(element, "unknown attribute '{}'", name);
    }
    // The test of above.parent() ends the walk at the document, which has no parent. For the root,
    // the walk starts there.
    for (Element above = element.parent(); isNode && above != root && above.parent(); above = above.parent()) {
        if (!IsGraphic(above))
            Error(element, "a node cannot be inside <{}>", above.name());
    }
    if (element.attribute("copy") && element.name() != std::string_view("use"))
        Error(element, "'copy' is for <use>");
    // The renderer would pass over these faults without a word.
    Transform(element);
    if (const auto path = element.attribute("d"); path && !ParsePath(path.value()))
        Error(element, "malformed path data");
    // Values such as `none` or `url(#id)` do not begin with # and pass. So does the five-character
    // #rgba, because ParseColor takes only 3, 6 or 8 digits.
    for (const char* paint : {"fill", "stroke", "color"}) {
        if (const std::string_view value = element.attribute(paint).value();
            value.starts_with('#') && value.size() != 5)
            Color(element, paint);
    }
}

void SvgFile::TakeInBase()
{
    const pugi::xml_attribute name = root.attribute("base");
    if (!name)
        return;
    // As the kits are sorted nearest first, the nearest one of that name wins. A kit cannot be its
    // own base.
    const auto found = std::find_if(kits.begin(), kits.end(), [&](const SvgFile* kit) {
        return kit != this && NameOf(kit->source.path) == name.value();
    });
    if (found == kits.end()) {
        Error(root, "there is no kit '{}'", name.value());
        return;
    }
    base = *found;
    // Goes from last to first because each copy lands at the front: for a and b it puts b, then a
    // before it. It copies what the base holds at that moment, so a base with a base of its own
    // has to take that in first.
    for (Element child = base->root.last_child(); child; child = child.previous_sibling())
        root.prepend_copy(child);
}

bool SvgFile::IsKit() const
{
    const std::string name = NameOf(source.path);
    return name == "kit" || name.starts_with("kit-") || source.path.starts_with("common/kit");
}

Place SvgFile::At(Element element) const
{
    return AtOffset(element.offset_debug());
}

Place SvgFile::AtOffset(std::ptrdiff_t offset) const
{
    return {source.file, int(std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin()) + 1};
}

const SvgFile* SvgFile::Other(const std::string& path) const
{
    // `others` is dereferenced unchecked, so it must be set by now. A file without a root is
    // passed over, and the next candidate gets its turn.
    for (const std::string& candidate : {path, FolderOf(source.path) + '/' + path}) {
        if (const auto found = others->find(candidate); found != others->end() && found->second->root)
            return found->second;
    }
    return nullptr;
}

// Returns the file with the element, because references inside that element have to be looked up
// from there. The file's own ids hide those of the kits.
SvgFile::Found SvgFile::Find(const std::string& id) const
{
    if (const auto own = ids.find(id); own != ids.end())
        return {this, own->second};
    for (const SvgFile* kit : kits) {
        if (const auto shared = kit->ids.find(id); shared != kit->ids.end())
            return {kit, shared->second};
    }
    return {};
}

// An absent attribute gives an empty result without an error. A result that is not empty has
// exactly `count` entries, and Number and Pair index it on the strength of that.
std::vector<double> SvgFile::Numbers(Element element, const char* name, size_t count) const
{
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute)
        return {};
    if (auto numbers = ParseNumbers(attribute.value()); numbers && numbers->size() == count)
        return *numbers;
    Error(element, "{}=\"{}\" should be {} number{}", name, attribute.value(), count, count == 1 ? "" : "s");
    return {};
}

std::optional<double> SvgFile::Number(Element element, const char* name) const
{
    const std::vector<double> numbers = Numbers(element, name, 1);
    return numbers.empty() ? std::nullopt : std::optional(numbers[0]);
}

std::optional<Point> SvgFile::Pair(Element element, const char* name) const
{
    const std::vector<double> numbers = Numbers(element, name, 2);
    return numbers.empty() ? std::nullopt : std::optional(Point(numbers[0], numbers[1]));
}

std::optional<Rgba> SvgFile::Color(Element element, const char* name) const
{
    const pugi::xml_attribute attribute = element.attribute(name);
    const std::optional<Rgba> color = ParseColor(attribute.value());
    if (attribute && !color)
        Error(element, "{}=\"{}\" should be a colour such as #ff9db8", name, attribute.value());
    return color;
}

std::string SvgFile::Choice(Element element, const char* name, std::initializer_list<std::string_view> choices) const
{
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute || std::find(choices.begin(), choices.end(), attribute.value()) != choices.end())
        return attribute.value();
    Error(element, "{}=\"{}\" should be one of: {}", name, attribute.value(), fmt::join(choices, ", "));
    return "";
}

bool SvgFile::Flag(Element element, const char* name, bool otherwise) const
{
    const std::string choice = Choice(element, name, {"true", "false"});
    // An absent value and a wrong one both come back as "", and both give `otherwise`.
    return choice.empty() ? otherwise : choice == "true";
}

// Both faults end in Identity, so callers get a matrix that has an inverse. scale(1 0), for one,
// has a determinant of 0 and none.
Affine SvgFile::Transform(Element element) const
{
    const std::optional<Affine> transform = ParseTransform(element.attribute("transform").value());
    if (!transform)
        Error(element, "malformed transform");
    else if (glm::determinant(*transform) == 0)
        Error(element, "this transform squashes everything flat");
    else
        return *transform;
    return Identity;
}

std::vector<Outline> SvgFile::Outlines(Element shape) const
{
    const std::string_view name = shape.name();
    const auto pair = [&](const char* x, const char* y) {
        return Point(Number(shape, x).value_or(0), Number(shape, y).value_or(0));
    };
    if (name == "rect")
        return {Box{pair("x", "y"), pair("x", "y") + pair("width", "height")}.Corners()};
    if (name == "circle")
        return {Ellipse(pair("cx", "cy"), pair("r", "r"))};
    if (name == "ellipse")
        return {Ellipse(pair("cx", "cy"), pair("rx", "ry"))};
    if (name == "line")
        return {Outline{pair("x1", "y1"), pair("x2", "y2")}};
    // An M in front makes a path of the points, since pairs after a moveto count as lines: "0,0
    // 10,0 10,10" gives three points. An element without points, such as `image`, gives a bare M,
    // which fails to parse and yields no outlines.
    const std::string path =
        name == "path" ? shape.attribute("d").value() : fmt::format("M{}", shape.attribute("points").value());
    return ParsePath(path).value_or(std::vector<Outline>());
}

Element Inherited(Element element, const char* attribute)
{
    // Starts with the element itself, and ends with null above the document.
    while (element && !element.attribute(attribute))
        element = element.parent();
    return element;
}

bool IsGraphic(Element element)
{
    return Graphics.contains(std::string_view(element.name()));
}

bool IsColliderShape(Element element)
{
    const std::string_view collider = element.attribute("collider").value();
    return collider == "on" || collider == "off";
}

}
