#pragma once

#include "engine/core/Node.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace confetti {

/// Small helpers that every part of the game leans on.
inline namespace Extensions {

/// Whether the value lies between the two ends or on one, whichever of them is the greater.
inline bool Between(float value, float a, float b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

/// Adds one to a count, which stops at the largest int rather than overflow.
inline void CountUp(int& count)
{
    if (count < std::numeric_limits<int>::max())
        ++count;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Removes the first element that equals the value, and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// Disposes everything that a list or a map's values point to, and empties it.
template <class Container>
void ContainerClear(Container& container)
{
    for (auto& element : std::exchange(container, {})) {
        if constexpr (requires { element.second; }) {
            if (element.second)
                element.second->Dispose();
        } else if (element) {
            element->Dispose();
        }
    }
}

/// A callback that does nothing once the owner is gone, for handing to what knows no owners.
std::function<void()> WhileAlive(const Object* owner, std::function<void()> action);

/// Destroys the node, if there still is one.
void DestroyObj(Node* node);

using NodeTest = std::function<bool(Node&)>;
using NodeAction = std::function<void(Node&)>;

/// Visits what is below the source, parents first, and with ifParent the source before them. A child that passes
/// `interrupt` is visited, but nothing below it.
void TraverseChildrenToDo(Node* source, const NodeAction& action, const NodeTest& interrupt = {}, bool ifParent = true);

/// Collects the nodes below the source that pass the test, or only the first of them, and then acts on each. Without
/// a test or an action it does nothing.
void FindChildToDo(Node* source, const NodeTest& validate, const NodeAction& action, bool ifOnlyFirst = false);

/// Vectors and colours as the tables and the saves spell them: numbers joined by semicolons, with a decimal point in
/// every locale. An empty or absent part is 0; one that is no finite number is a logged error, and 0 too.
Vec2 String2Vec2(std::string_view text);
Vec3 String2Vec3(std::string_view text);
Color String2Color(std::string_view text);
float FloatPrase(std::string_view text);
/// As String2Vec3 reads it, for a text from outside the game: nothing, and no complaint, if a part is no finite
/// number.
std::optional<Vec3> ReadVec3(std::string_view text);
int ParseInt(std::string_view text);
/// The parts between the separators; always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Vector2ConfigVal(Vec2 vector, int decimals);
std::string Vector2ConfigVal(Vec3 vector, int decimals);

}

namespace FindHelper {

/// The node of that name or path anywhere below the parent. A node's own children are tried before it goes deeper.
Node* FindChild(const Node* parent, std::string_view name);

/// The T of that node, which gets one if it has none.
template <class T>
T* FindChild(const Node* parent, std::string_view name)
{
    Node* child = FindChild(parent, name);
    return child ? child->GetOrAdd<T>() : nullptr;
}

}
}
