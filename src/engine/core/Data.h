#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace confetti {

/// A value in a JSON document, read only. Whatever is absent or of another type reads as the fallback, so
/// data["a"]["b"].Float(1) never fails. Members keep the order of the file.
class Data {
public:
    Data() = default;
    /// Absent when the text is not JSON.
    static Data Parse(std::string_view text);

    explicit operator bool() const { return value != nullptr; }
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsMap() const;

    Data operator[](std::string_view member) const;
    Data operator[](const char* member) const { return (*this)[std::string_view(member)]; }
    Data operator[](int index) const;
    std::vector<Data> Items() const;
    /// How many items a list has, without making a reader of each; 0 for what is no list.
    std::size_t Size() const;
    std::vector<std::pair<std::string, Data>> Members() const;

    bool Bool(bool fallback = false) const;
    int Int(int fallback = 0) const;
    float Float(float fallback = 0) const;
    std::string String(std::string_view fallback = {}) const;
    /// A list of numbers, or one number for all components.
    Vec2 AsVec2(Vec2 fallback = Vec2(0)) const;
    Vec3 AsVec3(Vec3 fallback = Vec3(0)) const;
    /// [r, g, b, a], "#rgb", "#rrggbb" or "#rrggbbaa".
    Color AsColor(Color fallback = Color(1)) const;

    /// The same for all readers of one value in one document, to key what is derived from it.
    const void* Identity() const { return value.get(); }

private:
    Data Inner(const Json& part) const;

    std::shared_ptr<const Json> value;
};

}
