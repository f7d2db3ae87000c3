/*
 * Loads a YAML file, checks it for syntax errors and repeated keys, and converts nodes to JSON.
 * Load comes first; Section then notes each name it is asked for, and CheckAllRead compares the
 * file's top-level keys with those notes, so it belongs after the last Section call.
 */
#include "bake/YamlFile.h"

#include <charconv>
#include <cmath>

namespace confetti::bake {

namespace {

// Each map gets its own `seen`, so the same key may stand in two different maps. Scalars have no
// entries, which ends the recursion.
void CheckKeys(const YamlFile& file, const YAML::Node& node, Diagnostics& diagnostics)
{
    std::set<std::string> seen;
    for (const auto& entry : node) {
        if (node.IsMap() && !seen.insert(entry.first.Scalar()).second)
            diagnostics.Error(file.At(entry.first), "'{}' is written twice", entry.first.Scalar());
        CheckKeys(file, node.IsMap() ? entry.second : static_cast<const YAML::Node&>(entry), diagnostics);
    }
}

template <class Number>
bool ParseWhole(const std::string& text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Json ScalarToJson(const YAML::Node& node)
{
    const std::string& text = node.Scalar();
    // yaml-cpp tags a quoted scalar with "!", so "12" in quotes stays a text.
    if (node.Tag() == "!") // quoted
        return text;
    if (text == "true" || text == "false")
        return text == "true";
    // Tried before double, which would take whole numbers as well: 3 becomes an integer, while 3.5
    // stops at the point here and becomes a real number below.
    if (std::int64_t whole; ParseWhole(text, whole))
        return whole;
    if (double real; ParseWhole(text, real) && std::isfinite(real))
        return real;
    return text;
}

}

void YamlFile::Load(const SourceFile& file, Diagnostics& diagnostics)
{
    source = file;
    try {
        const YAML::Node loaded = YAML::LoadFile(file.file);
        if (loaded.IsMap())
            root = loaded;
        else if (!loaded.IsNull())
            diagnostics.Error(At(loaded), "expected sections such as 'nodes:' or 'units:'");
        CheckKeys(*this, root, diagnostics);
    } catch (const YAML::Exception& error) {
        diagnostics.Error({file.file, error.mark.line + 1}, "{}", error.msg);
    }
}

YAML::Node YamlFile::Section(const std::string& name)
{
    read.insert(name);
    const YAML::Node section = std::as_const(root)[name];
    // For a missing key the const lookup gives an invalid node that throws when asked for its
    // type. An Undefined node can be asked and still tests false.
    return section ? section : YAML::Node(YAML::NodeType::Undefined);
}

void YamlFile::CheckAllRead(Diagnostics& diagnostics) const
{
    for (const auto& entry : root) {
        if (!read.contains(entry.first.Scalar()))
            diagnostics.Error(At(entry.first), "unknown section '{}'", entry.first.Scalar());
    }
}

Place YamlFile::At(const YAML::Node& node) const
{
    // yaml-cpp counts lines from 0.
    return {source.file, node ? node.Mark().line + 1 : 0};
}

Json ToJson(const YAML::Node& node)
{
    if (!node || node.IsNull())
        return nullptr;
    if (node.IsScalar())
        return ScalarToJson(node);
    Json json = node.IsMap() ? Json::object() : Json::array();
    for (const auto& entry : node) {
        if (node.IsMap())
            json[entry.first.Scalar()] = ToJson(entry.second);
        else
            json.push_back(ToJson(entry));
    }
    return json;
}

}
