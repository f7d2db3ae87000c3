#pragma once

#include "bake/Geometry.h"

#include <array>
#include <optional>
#include <string_view>

namespace confetti::bake {

// Readers of SVG's attribute values. Each gives nothing if the text is malformed.

/// Red, green, blue and alpha, from 0 to 1.
using Rgba = std::array<double, 4>;

/// Numbers between spaces or commas.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);
std::optional<Affine> ParseTransform(std::string_view text);
/// "#rgb", "#rrggbb", "#rrggbbaa" or "white".
std::optional<Rgba> ParseColor(std::string_view text);
/// A path's `d` as straight lines: one outline for each subpath, its first point not repeated at the end.
std::optional<std::vector<Outline>> ParsePath(std::string_view text);

/// Points on an ellipse's rim, among them its four extremes.
Outline Ellipse(Point middle, Point radii);

}
