#pragma once

#include "bake/Diagnostics.h"
#include "bake/Files.h"
#include "bake/drawing/SvgSyntax.h"

#include <pugixml.hpp>

#include <map>

namespace confetti::bake {

using Element = pugi::xml_node;

/// A parsed drawing or kit. Its readers report what is malformed, and then act as if it were not there.
class SvgFile {
public:
    /// An element, and the file that it is in.
    struct Found {
        const SvgFile* file = nullptr;
        Element element;
    };

    /// Parses the file, checks its attributes, and folds every `at` into the element's `transform`.
    SvgFile(const SourceFile& source, Diagnostics& diagnostics);

    /// Puts the elements of the kit that the root names as its `base` before its own. Needs `kits`.
    void TakeInBase();

    bool IsKit() const;
    /// Null if the file could not be read.
    Element Root() const { return root; }
    Place At(Element element) const;
    /// The element with this id, here or in the nearest kit that has it.
    Found Find(const std::string& id) const;
    /// The file at that path, from the content's root or from this file's folder; null if there is none.
    const SvgFile* Other(const std::string& path) const;

    template <class... Args>
    void Error(Element element, fmt::format_string<Args...> format, Args&&... args) const
    {
        diagnostics.Error(At(element), format, std::forward<Args>(args)...);
    }

    /// Exactly `count` numbers, or none.
    std::vector<double> Numbers(Element element, const char* name, size_t count) const;
    std::optional<double> Number(Element element, const char* name) const;
    std::optional<Point> Pair(Element element, const char* name) const;
    std::optional<Rgba> Color(Element element, const char* name) const;
    /// One of the choices, or "".
    std::string Choice(Element element, const char* name, std::initializer_list<std::string_view> choices) const;
    bool Flag(Element element, const char* name, bool otherwise = false) const;
    Affine Transform(Element element) const;
    /// The edge of a basic shape or path, in its own coordinates.
    std::vector<Outline> Outlines(Element shape) const;

    const SourceFile& source;
    /// The kits that it may use, nearest first.
    std::vector<const SvgFile*> kits;
    /// All the files by their paths, for `copy`.
    const std::map<std::string, const SvgFile*>* others = nullptr;
    /// The kit that it builds on, if any.
    const SvgFile* base = nullptr;
    /// Its `<style>` elements.
    std::vector<Element> styles;

private:
    void Prepare(Element element);
    void CheckAttributes(Element element) const;
    Place AtOffset(std::ptrdiff_t offset) const;

    Diagnostics& diagnostics;
    pugi::xml_document document;
    Element root;
    std::vector<std::ptrdiff_t> lineEnds;
    std::map<std::string, Element> ids;
};

/// The element, or the nearest above it, that has this attribute; null if none has.
Element Inherited(Element element, const char* attribute);
/// Whether the element draws where it stands, unlike a gradient or `<defs>`.
bool IsGraphic(Element element);
/// Whether it is a shape that is a collider in place of being drawn.
bool IsColliderShape(Element element);

}
