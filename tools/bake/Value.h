#pragma once

#include "bake/Diagnostics.h"
#include "bake/Geometry.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace confetti::bake {

class YamlFile;

/// Thrown to give up on one entry of a content file.
struct Refusal {
    Place place;
    std::string message;
};

/// Runs `work` and reports its refusal, so that the other entries are still checked. False if it refused.
template <class Work>
bool Checked(Diagnostics& diagnostics, const Work& work)
{
    try {
        work();
        return true;
    } catch (const Refusal& refusal) {
        diagnostics.Error(refusal.place, "{}", refusal.message);
        return false;
    }
}

/// A value of a YAML file that knows where it was written. Reading it as what it is not throws a Refusal.
class Value {
public:
    /// That section of every file that has it.
    static std::vector<Value> Sections(std::vector<YamlFile>& files, const std::string& name);
    /// The entries of those sections.
    static std::vector<Value> EntriesOf(std::vector<YamlFile>& files, const std::string& name, Diagnostics&);

    explicit operator bool() const { return type != Type::Absent; }
    bool IsText() const { return type == Type::Scalar; }
    bool IsList() const { return type == Type::List; }
    bool IsMap() const { return type == Type::Map; }
    bool IsInt() const;

    /// A map's entry, which tests false if there is none.
    const Value& operator[](std::string_view name) const;
    /// A map's entry that has to be there.
    const Value& Need(std::string_view name) const;
    /// A map's entries; none if it is absent.
    std::span<const Value> Entries() const;
    /// A list's items. Any other value is a list of one, or of none if it is absent.
    std::span<const Value> Items() const;
    /// Refuses a map with other keys than these.
    void Allow(std::initializer_list<std::string_view> names) const;

    /// Its key, as a text written in the same place.
    Value KeyAsValue() const;

    const std::string& Text() const;
    int Int() const;
    bool Bool() const;
    double Number() const;
    double NumberOr(double fallback) const { return *this ? Number() : fallback; }
    Point AsPoint() const;

    template <class... Args>
    [[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) const
    {
        throw Refusal{place, fmt::format(format, std::forward<Args>(args)...)};
    }

    /// Its key; an item of a list has the list's.
    std::string key;
    Place place;
    /// The resource folder of its file.
    std::string folder;

private:
    enum class Type { Absent, Scalar, List, Map };
    friend struct ValueReader;

    Type type = Type::Absent;
    std::string text;
    std::vector<Value> children;
};

}
