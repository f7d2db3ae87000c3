/*
 * Builds the SVG text for chosen shapes of a drawing. Cutter copies the groups around each added
 * shape, puts the contents of other drawings in place of `copy` elements, and points references at
 * ids of its own. While shapes are copied, the definitions they refer to are just queued in
 * `used`; Finish copies them into `defs`, so it has to be called once, after the last Add.
 */
#include "bake/drawing/Cutout.h"

#include <algorithm>
#include <sstream>

namespace confetti::bake {

namespace {

/// The renderer pays for each `opacity` with a layer as large as the whole picture, which adds up on a backdrop. A
/// shape with only a fill or only a stroke looks the same with the opacity on that paint.
void MoveOpacityToPaint(Element shape)
{
    const std::string_view name = shape.name();
    // Opacity on these applies to their content as a whole. Moved to the paints, it would let
    // overlapping parts show through each other.
    if (!shape.attribute("opacity") || name == "g" || name == "use" || name == "text" || name == "image")
        return;
    // A style or class can set paints that the attributes do not show, a filter works on the
    // finished shape, and a paint opacity already there would clash with the renamed one.
    for (const char* complication : {"style", "class", "filter", "fill-opacity", "stroke-opacity"}) {
        if (Inherited(shape, complication))
            return;
    }
    // The initial values are SVG's own: without attributes, a shape is filled black and has no
    // stroke. So a red shape with opacity 0.5 and no `stroke` gets fill-opacity 0.5. With both
    // paints the opacity stays, as the fill would show through the stroke's inner half.
    const auto isNone = [&](const char* paint, const char* initial) {
        return Inherited(shape, paint).attribute(paint).as_string(initial) == std::string_view("none");
    };
    if (isNone("stroke", "none"))
        shape.attribute("opacity").set_name("fill-opacity");
    else if (isNone("fill", "black"))
        shape.attribute("opacity").set_name("stroke-opacity");
}

void MoveOpacitiesToPaints(Element element)
{
    if (!IsGraphic(element))
        return;
    MoveOpacityToPaint(element);
    for (Element child : element.children())
        MoveOpacitiesToPaints(child);
}

/// The nodes that a `<use copy>` names in one of its attributes.
class NodeList {
public:
    NodeList() = default;
    explicit NodeList(pugi::xml_attribute list) : paths(Split(list.value(), ' ')), unmet(paths.begin(), paths.end()) {}

    // Also crosses the path off `unmet`, so it has to be asked even where the answer would change
    // nothing.
    bool Has(const std::string& path)
    {
        unmet.erase(path);
        return std::ranges::find(paths, path) != paths.end();
    }

    std::vector<std::string> paths;
    std::set<std::string> unmet;
};

struct NodeChoice {
    // `show` brings in nodes that are not active, `only` limits the picture to the nodes it names,
    // and `hide` wins over both.
    NodeList show, hide, only;
};

class Cutter {
public:
    Cutter(const SvgFile& drawing, const Affine& view) : drawing(drawing)
    {
        Element top = document.append_child("g");
        top.append_attribute("transform") =
            fmt::format("matrix({} {} {} {} {} {})", view[0].x, view[0].y, view[1].x, view[1].y, view[2].x, view[2].y)
                .c_str();
        // Attributes on the outermost group act as defaults, which any element further in can
        // override.
        top.append_attribute("stroke-linejoin") = "round";
        top.append_attribute("stroke-linecap") = "round";
        top.append_attribute("font-family") = "Quicksand, WenQuanYi Micro Hei";
        top.append_attribute("font-weight") = "500";
        // This entry ends the climb in GroupFor, which would otherwise go on past the drawing's
        // root.
        groups[drawing.Root().parent()] = top;
        definitions = GroupFor(drawing.Root()).append_child("defs");
        for (Element style : drawing.styles)
            Copy(drawing, style, definitions);
    }

    void Add(Element shape) { Copy(drawing, shape, GroupFor(shape.parent())); }

    std::string Finish()
    {
        // Runs before the queued definitions are copied in, so those keep their opacities as
        // written.
        MoveOpacitiesToPaints(document.first_child());
        // Copying one definition can call for more.
        for (size_t i = 0; i < used.size(); ++i)
            Copy(*used[i].file, used[i].element, definitions).append_attribute("id") = fmt::format("d{}", i).c_str();
        std::ostringstream text;
        document.first_child().print(text, "", pugi::format_raw);
        return text.str();
    }

private:
    /// The copy of one of the drawing's groups, which starts empty.
    Element GroupFor(Element group)
    {
        // Shapes with the same parent share one copy of it. A shape added later to a group already
        // copied is therefore painted with that group, beneath whatever follows the group.
        if (!groups.contains(group)) {
            const Element copy = GroupFor(group.parent()).append_child("g");
            CopyAttributes(drawing, group, copy);
            groups[group] = copy;
        }
        return groups[group];
    }

    Element Copy(const SvgFile& file, Element from, Element parent)
    {
        if (from.attribute("copy"))
            return CopyDrawing(file, from, parent);
        Element copy = parent.append_child(from.name());
        CopyAttributes(file, from, copy);
        for (Element child : from.children()) {
            // Text is relinked too, since a style sheet can refer to definitions by url(#id).
            if (child.type() != pugi::node_element)
                copy.append_child(pugi::node_pcdata).set_value(Relink(file, from, child.value()).c_str());
            else if (!IsColliderShape(child))
                Copy(file, child, copy);
        }
        return copy;
    }

    Element CopyDrawing(const SvgFile& file, Element use, Element parent)
    {
        Element group = parent.append_child("g");
        CopyAttributes(file, use, group);
        NodeChoice choice{NodeList(use.attribute("show")), NodeList(use.attribute("hide")),
                          NodeList(use.attribute("only"))};
        const char* path = use.attribute("copy").value();
        if (const SvgFile* other = file.Other(path); !other)
            file.Error(use, "there is no drawing '{}'", path);
        else if (!Flatten(*other, group, choice))
            file.Error(use, "'{}' would copy itself", path);
        // What is left in `unmet` was not reached by the walk: the name is wrong, or the node lies
        // below one that is not shown.
        for (const NodeList* list : {&choice.show, &choice.hide, &choice.only}) {
            for (const std::string& name : list->unmet)
                file.Error(use, "'{}' shows no node '{}'", path, name);
        }
        return group;
    }

    /// Adds what a drawing shows, unless that is already under way.
    bool Flatten(const SvgFile& file, Element parent, NodeChoice& choice)
    {
        // Holds the drawings being flattened at this moment, not all seen so far. The same drawing
        // can thus be copied twice side by side, but one that leads back to itself is stopped.
        if (!flattening.insert(&file).second)
            return false;
        FlattenElement(file, file.Root(), parent, "", choice, choice.only.paths.empty());
        flattening.erase(&file);
        return true;
    }

    // `path` joins the node names passed so far with slashes, and `wanted` tells whether shapes
    // are drawn yet. With only="body/arm", the group `body` is still copied, as its attributes
    // affect what is inside, but its own shapes are left out; at `arm`, `wanted` becomes true for
    // everything below.
    void FlattenElement(const SvgFile& file, Element from, Element parent, std::string path, NodeChoice& choice,
                        bool wanted)
    {
        if (const pugi::xml_attribute name = from.attribute("node")) {
            path += (path.empty() ? "" : "/") + std::string(name.value());
            const bool singled = choice.only.Has(path);
            // The order of the tests here and in the next line lets no short circuit skip a list,
            // so all three cross off the path.
            const bool shown = choice.show.Has(path) || singled || from.attribute("active").as_bool(true);
            if (choice.hide.Has(path) || !shown || from.attribute("stencil").as_bool())
                return;
            wanted = wanted || singled;
        }
        if (!IsGraphic(from) || IsColliderShape(from))
            return;

        Element copy;
        if (from == file.Root() || from.name() == std::string_view("g")) {
            copy = parent.append_child("g");
            CopyAttributes(file, from, copy);
            for (const char* borrowing : {"sprite", "include"}) {
                // A borrowed drawing gets an empty choice, so the lists of the `<use>` do not
                // reach into it. It is added before the group's children and so lies beneath them.
                NodeChoice all;
                if (const SvgFile* guest = file.Other(from.attribute(borrowing).value()); guest && wanted)
                    Flatten(*guest, copy, all);
            }
            for (Element child : from.children())
                FlattenElement(file, child, copy, path, choice, wanted);
        } else if (wanted) {
            copy = Copy(file, from, parent);
        }
        // If nothing was copied, `copy` is an empty handle, on which these pugixml calls do
        // nothing.
        if (!copy.attribute("opacity"))
            copy.attribute("alpha").set_name("opacity");
    }

    void CopyAttributes(const SvgFile& file, Element from, Element to)
    {
        for (pugi::xml_attribute attribute : from.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            // Ids are left out because Finish gives the copied definitions new ones.
            if (name == "id" || name == "xmlns" || name.find(':') != name.npos || to.attribute(attribute.name()))
                continue;
            to.append_attribute(attribute.name()) =
                (name == "href" ? '#' + Link(file, from, value) : Relink(file, from, value)).c_str();
        }
    }

    /// The text with every "url(#id)" pointing at that definition's copy.
    std::string Relink(const SvgFile& file, Element user, std::string text)
    {
        const std::string_view opening = "url(#";
        for (size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            // Moves on to the id itself, so the next search starts behind this opening. If `glow`
            // is the first definition used, "url(#glow)" becomes "url(#d0)".
            at += opening.size();
            const size_t length = text.find(')', at) - at;
            text.replace(at, length, Link(file, user, '#' + text.substr(at, length)));
        }
        return text;
    }

    /// The id of the copy of what "#id" means in that file. Ids are made anew, as files may use the same ones.
    std::string Link(const SvgFile& file, Element user, const std::string& reference)
    {
        const SvgFile::Found found = reference.starts_with('#') ? file.Find(reference.substr(1)) : SvgFile::Found();
        if (!found.element) {
            file.Error(user, "'{}' is neither in this file nor in a kit", reference);
            return "none";
        }
        const auto isFound = [&](const SvgFile::Found& other) { return other.element == found.element; };
        // The position in `used` is the number in the id, and Finish names its copies by the same
        // count, so entries must not be reordered or removed.
        const size_t index = std::find_if(used.begin(), used.end(), isFound) - used.begin();
        if (index == used.size())
            used.push_back(found);
        return fmt::format("d{}", index);
    }

    const SvgFile& drawing;
    // Owns the copied nodes; the Element values for copies are mere handles into it.
    pugi::xml_document document;
    Element definitions;
    std::map<Element, Element> groups;
    std::vector<SvgFile::Found> used;
    std::set<const SvgFile*> flattening;
};

}

std::string CutOut(const SvgFile& file, const std::vector<Element>& shapes, const Affine& view)
{
    Cutter cutter(file, view);
    for (Element shape : shapes)
        cutter.Add(shape);
    return cutter.Finish();
}

}
