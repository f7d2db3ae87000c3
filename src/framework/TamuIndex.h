#pragma once

#include <compare>
#include <functional>

namespace confetti {

/// The identity of one unit, shared by every layer that wraps it. The default names no unit.
struct TamuIndex {
    int InstanceID = 0;

    /// The next identity of this run, counting from 1.
    static TamuIndex CreateNew();

    explicit operator bool() const { return InstanceID != 0; }
    auto operator<=>(const TamuIndex&) const = default;
};

}

template <>
struct std::hash<confetti::TamuIndex> {
    std::size_t operator()(confetti::TamuIndex index) const noexcept { return index.InstanceID; }
};
