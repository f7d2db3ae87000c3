/*
 * Turns yaml-cpp nodes into a tree of Value objects and gives typed access to them. ValueReader
 * builds the tree, in which a scalar stays plain text until an accessor parses it, so the same
 * value can be read as a name or as a number. An accessor that does not fit throws a Refusal at
 * the value's own place, and Checked turns that into a report.
 */
#include "bake/Value.h"

#include "bake/YamlFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace confetti::bake {

namespace {

// The number has to fill the whole text: from_chars stops at the first character that does not
// belong, so "12px" gives nothing, and neither does "1.5" as an int.
template <class Number>
std::optional<Number> Parse(const std::string& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}

struct ValueReader {
    const YamlFile& file;

    // `mark` is the node whose line gets reported, which for a map's entry is its key. A null
    // node, as in `key:` with nothing after it, matches no branch and stays Absent, so it reads
    // like a missing entry.
    Value Read(const YAML::Node& node, const std::string& key, const YAML::Node& mark) const
    {
        Value value;
        value.key = key;
        value.place = file.At(mark);
        value.folder = FolderOf(file.source.path);
        if (node.IsScalar()) {
            value.type = Value::Type::Scalar;
            value.text = node.Scalar();
        } else if (node.IsSequence()) {
            value.type = Value::Type::List;
            for (const YAML::Node& item : node)
                value.children.push_back(Read(item, key, item));
        } else if (node.IsMap()) {
            value.type = Value::Type::Map;
            for (const auto& entry : node)
                value.children.push_back(Read(entry.second, entry.first.Scalar(), entry.first));
        }
        return value;
    }
};

std::vector<Value> Value::Sections(std::vector<YamlFile>& files, const std::string& name)
{
    std::vector<Value> sections;
    for (YamlFile& file : files) {
        if (const YAML::Node section = file.Section(name))
            sections.push_back(ValueReader{file}.Read(section, name, section));
    }
    return sections;
}

std::vector<Value> Value::EntriesOf(std::vector<YamlFile>& files, const std::string& name, Diagnostics& diagnostics)
{
    std::vector<Value> entries;
    // Each section is checked on its own, so one that is not a map is reported and adds nothing
    // while the others still count.
    for (const Value& section : Sections(files, name))
        Checked(diagnostics, [&] { std::ranges::copy(section.Entries(), std::back_inserter(entries)); });
    return entries;
}

bool Value::IsInt() const
{
    return Parse<int>(text).has_value();
}

// An absent map has no entries, so lookups can be chained: `value["a"]["b"]` tests false when `a`
// is missing. The shared `absent` has no key or place, which is why Need refuses at the map
// instead.
const Value& Value::operator[](std::string_view name) const
{
    static const Value absent;
    for (const Value& entry : Entries()) {
        if (entry.key == name)
            return entry;
    }
    return absent;
}

const Value& Value::Need(std::string_view name) const
{
    const Value& entry = (*this)[name];
    if (!entry)
        Refuse("'{}' needs '{}'", key, name);
    return entry;
}

std::span<const Value> Value::Entries() const
{
    if (*this && !IsMap())
        Refuse("'{}' should be a map, {{key: value}}", key);
    return children;
}

std::span<const Value> Value::Items() const
{
    if (!*this || IsList())
        return children;
    // The span points at this very value and is valid only while the value lives.
    return {this, 1};
}

void Value::Allow(std::initializer_list<std::string_view> names) const
{
    for (const Value& entry : Entries()) {
        if (std::ranges::find(names, entry.key) == names.end())
            entry.Refuse("unknown key '{}'; expected {}", entry.key, fmt::join(names, ", "));
    }
}

Value Value::KeyAsValue() const
{
    Value name;
    name.key = name.text = key;
    name.place = place;
    name.folder = folder;
    name.type = Type::Scalar;
    return name;
}

const std::string& Value::Text() const
{
    if (!IsText())
        Refuse("'{}' should be a name or a text", key);
    return text;
}

int Value::Int() const
{
    if (!IsInt())
        Refuse("'{}' should be a whole number", key);
    return *Parse<int>(text);
}

bool Value::Bool() const
{
    if (text != "true" && text != "false")
        Refuse("'{}' should be true or false", key);
    return text == "true";
}

double Value::Number() const
{
    const std::optional<double> number = Parse<double>(text);
    if (!number)
        Refuse("'{}' should be a number", key);
    return *number;
}

Point Value::AsPoint() const
{
    if (!IsList() || children.size() != 2 || !Parse<double>(children[0].text) || !Parse<double>(children[1].text))
        Refuse("'{}' should be [x, y]", key);
    return {children[0].Number(), children[1].Number()};
}

}
