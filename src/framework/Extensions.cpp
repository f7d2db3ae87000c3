/*
 * Reads and writes the numbers and vectors of configuration texts, guards callbacks by their
 * owner, and walks node trees. Vectors are cut up by ParseVector and their parts read by
 * ReadFloat; a bad part is logged and becomes 0 by way of FloatPrase, or voids the whole result in
 * ReadVec3. FindChildToDo gathers its nodes through TraverseChildrenToDo, while
 * FindHelper::FindChild does its own search.
 */
#include "framework/Extensions.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>

namespace confetti {
inline namespace Extensions {
namespace {

constexpr char VECTOR_SEP = ';';

/// Nothing for a text that is not one finite number.
std::optional<float> ReadFloat(std::string_view text)
{
    if (text.empty())
        return 0.0f;

    // from_chars ignores the locale, but takes no blanks, no plus sign and no commas between thousands.
    std::string number(text);
    std::erase(number, ',');
    // If there are only blanks, npos + 1 wraps to 0 and everything is erased. Such a text then
    // fails to parse, unlike an empty one, which is 0. " +1,250.5 " becomes "1250.5".
    number.erase(number.find_last_not_of(" \t") + 1);
    number.erase(0, number.find_first_not_of(" \t+"));

    float value = 0;
    const char* end = number.data() + number.size();
    // Parsing must also stop at the very end, or "12px" would pass as 12.
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // It also reads "nan" and "inf", which place nothing anywhere.
    if (error == std::errc() && stop == end && std::isfinite(value))
        return value;
    return std::nullopt;
}

template <class Vector>
Vector ParseVector(std::string_view text, const auto& parse)
{
    // Calls parse once for each component, with an empty text when the parts run out: as a Vec3,
    // "1;2" gives (1, 2, 0). Surplus parts are ignored.
    Vector vector(0);
    for (int i = 0; i < Vector::length(); ++i) {
        const std::size_t end = text.find(VECTOR_SEP);
        vector[i] = parse(text.substr(0, end));
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
    }
    return vector;
}

}

std::function<void()> WhileAlive(const Object* owner, std::function<void()> action)
{
    // Keeps a Ref, not the bare pointer, so the test at call time notices that the owner has gone.
    return [owner = Ref<const Object>(owner), action = std::move(action)] {
        if (owner)
            action();
    };
}

void DestroyObj(Node* node)
{
    if (node && node->IsAlive())
        node->Destroy();
}

void TraverseChildrenToDo(Node* source, const NodeAction& action, const NodeTest& interrupt, bool ifParent)
{
    if (!source || !source->IsAlive())
        return;
    if (ifParent)
        action(*source);
    // Goes by index and asks for the size each time, because an action may add children, which
    // could invalidate iterators.
    for (std::size_t i = 0; i < source->Children().size(); ++i) {
        Node* child = source->Children()[i];
        action(*child);
        // Asked after the action, so it sees what the action changed. The recursion passes false
        // because the child has just been visited.
        if (!interrupt || !interrupt(*child))
            TraverseChildrenToDo(child, action, interrupt, false);
    }
}

void FindChildToDo(Node* source, const NodeTest& validate, const NodeAction& action, bool ifOnlyFirst)
{
    if (!validate || !action)
        return;
    // Acting only after the walk lets an action change the tree without affecting which nodes are
    // found. With ifOnlyFirst the walk still runs to its end, but validate is no longer called
    // after a match.
    std::vector<Node*> found;
    const auto collect = [&](Node& node) {
        if ((!ifOnlyFirst || found.empty()) && validate(node))
            found.push_back(&node);
    };
    TraverseChildrenToDo(source, collect, {}, false);
    for (Node* node : found)
        action(*node);
}

Vec2 String2Vec2(std::string_view text)
{
    return ParseVector<Vec2>(text, FloatPrase);
}

Vec3 String2Vec3(std::string_view text)
{
    return ParseVector<Vec3>(text, FloatPrase);
}

Color String2Color(std::string_view text)
{
    return ParseVector<Color>(text, FloatPrase);
}

std::optional<Vec3> ReadVec3(std::string_view text)
{
    // "1;x;3" gives nothing, while "1;;3" gives (1, 0, 3), since an empty part is a valid 0.
    bool whole = true;
    const Vec3 vector = ParseVector<Vec3>(text, [&whole](std::string_view part) {
        const std::optional<float> number = ReadFloat(part);
        whole = whole && number;
        return number.value_or(0.0f);
    });
    return whole ? std::optional(vector) : std::nullopt;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // The parts are views into the caller's text, which must outlive them. "a;;b" cut at
    // semicolons gives three parts, the middle one empty.
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

int ParseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // Digits before the bad character still count: "12x" is logged and returns 12. Empty text is 0
    // without a complaint.
    if (!text.empty() && std::from_chars(text.data(), end, value).ptr != end)
        Log::Error("\"{}\" is not a whole number", text);
    return value;
}

float FloatPrase(std::string_view text)
{
    if (const std::optional<float> value = ReadFloat(text))
        return *value;
    Log::Error("\"{}\" is not a finite number", text);
    return 0;
}

std::string Vector2ConfigVal(Vec2 vector, int decimals)
{
    // The inner braces take the precision from the next argument: (1.5, 2) with two decimals gives
    // "1.50;2.00", which String2Vec2 reads back.
    return fmt::format("{:.{}f}{}{:.{}f}", vector.x, decimals, VECTOR_SEP, vector.y, decimals);
}

std::string Vector2ConfigVal(Vec3 vector, int decimals)
{
    return fmt::format("{}{}{:.{}f}", Vector2ConfigVal(Vec2(vector), decimals), VECTOR_SEP, vector.z, decimals);
}

}

Node* FindHelper::FindChild(const Node* parent, std::string_view name)
{
    // Tries Find on this node, then searches each child's subtree in turn; the first match ends
    // the search. The parent must not be null.
    Node* found = parent->Find(name);
    for (std::size_t i = 0; !found && i < parent->Children().size(); ++i)
        found = FindChild(parent->Children()[i], name);
    return found;
}

}
