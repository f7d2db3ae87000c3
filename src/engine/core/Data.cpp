/*
 * Parses JSON text and reads it through small handles that share ownership of the whole document.
 * Parse refuses text that nests too deep before the parser sees it; indexing and listing then make
 * further handles into the same tree through Inner. Absent values and JSON nulls both become a
 * null pointer, so a chain of lookups passes the absence on until a reader answers with its
 * fallback.
 */
#include "engine/core/Data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace confetti {
namespace {

// A single number fills all components; otherwise each is read from the list item at its index or
// keeps its fallback. With the fallback (1, 1, 1), the list [2, 5] reads as (2, 5, 1), and a value
// that is no list gives the fallback unchanged.
template <class Vector>
Vector ReadVector(const Data& data, Vector result)
{
    if (data.IsNumber())
        return Vector(data.Float());
    for (int i = 0; i < Vector::length(); ++i)
        result[i] = data[i].Float(result[i]);
    return result;
}

/// Some of what is parsed comes from servers, and copying or freeing a document recurses as deep as it is nested.
constexpr int DeepestNesting = 200;

/// Whether the lists and objects of the text nest deeper than that, outside its strings. It is read before the text
/// is parsed: the parser's own callback would look through every value parsed so far in a list at the end of each of
/// its objects, which makes a list of many thousand objects take seconds.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so that an escaped quote does not end
            // the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 200 brackets may be open at once; the 201st refuses the text.
            if (++depth > DeepestNesting)
                return true;
        } else if (c == ']' || c == '}') {
            // Brackets are not matched by kind, and the depth may fall below zero; the parser
            // refuses such text afterwards.
            --depth;
        }
    }
    return false;
}

}

Data Data::Parse(std::string_view text)
{
    Data data;
    if (NestsTooDeep(text))
        return data;
    // With exceptions switched off, text that is not JSON gives a discarded document rather than a
    // throw.
    auto document = std::make_shared<Json>(Json::parse(text, nullptr, false));
    if (!document->is_discarded() && !document->is_null())
        data.value = std::move(document);
    return data;
}

Data Data::Inner(const Json& part) const
{
    Data data;
    // The pointer aims at the part but shares ownership of the document, so a handle stays valid
    // after the one it came from is gone. The part has to lie inside the document that `value`
    // owns.
    if (!part.is_null())
        data.value = std::shared_ptr<const Json>(value, &part);
    return data;
}

bool Data::IsBool() const
{
    return value && value->is_boolean();
}

bool Data::IsNumber() const
{
    return value && value->is_number();
}

bool Data::IsString() const
{
    return value && value->is_string();
}

bool Data::IsList() const
{
    return value && value->is_array();
}

bool Data::IsMap() const
{
    return value && value->is_object();
}

Data Data::operator[](std::string_view member) const
{
    if (!IsMap())
        return {};
    const auto& members = value->get_ref<const Json::object_t&>();
    const auto found = members.find(member);
    return found == members.end() ? Data() : Inner(found->second);
}

Data Data::operator[](int index) const
{
    return IsList() && index >= 0 && index < static_cast<int>(value->size()) ? Inner((*value)[index]) : Data();
}

std::vector<Data> Data::Items() const
{
    std::vector<Data> items;
    if (IsList())
        for (const Json& part : *value)
            items.push_back(Inner(part));
    return items;
}

std::size_t Data::Size() const
{
    return IsList() ? value->size() : 0;
}

std::vector<std::pair<std::string, Data>> Data::Members() const
{
    std::vector<std::pair<std::string, Data>> members;
    if (IsMap())
        for (const auto& [name, part] : value->get_ref<const Json::object_t&>())
            members.emplace_back(name, Inner(part));
    return members;
}

bool Data::Bool(bool fallback) const
{
    // Numbers are not taken for booleans: 1 reads as the fallback.
    return IsBool() ? value->get<bool>() : fallback;
}

int Data::Int(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    // Clamped as a double before the cast, because converting a number outside the range of int is
    // undefined. 2.9 becomes 2, and 1e12 becomes the largest int.
    return IsNumber() ? static_cast<int>(std::clamp<double>(value->get<double>(), Limits::min(), Limits::max()))
                      : fallback;
}

float Data::Float(float fallback) const
{
    return IsNumber() ? value->get<float>() : fallback;
}

std::string Data::String(std::string_view fallback) const
{
    return IsString() ? value->get<std::string>() : std::string(fallback);
}

Vec2 Data::AsVec2(Vec2 fallback) const
{
    return ReadVector(*this, fallback);
}

Vec3 Data::AsVec3(Vec3 fallback) const
{
    return ReadVector(*this, fallback);
}

Color Data::AsColor(Color fallback) const
{
    if (!IsString())
        return ReadVector(*this, fallback);

    const std::string text = String();
    // The lengths include the '#': 4 has one digit for each of three channels, 7 and 9 have two
    // digits for each of three or four.
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return fallback;
    const int digits = text.size() == 4 ? 1 : 2;
    // Begins with all channels at 1, so alpha stays 1 when the text gives only three.
    Color color(1);
    for (int i = 0; 1 + i * digits < static_cast<int>(text.size()); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned channel = 0;
        // Both digits of a pair must be used up: in "#124g56" the second pair stops at the 'g',
        // and the whole colour becomes the fallback.
        if (std::from_chars(first, first + digits, channel, 16).ptr != first + digits)
            return fallback;
        // One digit is divided by 15, so "#f80" gives the same 1, 0.533 and 0 as "#ff8800".
        color[i] = static_cast<float>(channel) / (digits == 1 ? 15.0f : 255.0f);
    }
    return color;
}

}
