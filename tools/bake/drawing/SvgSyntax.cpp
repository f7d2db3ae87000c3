/*
 * Turns the texts of SVG attributes into numbers, matrices, colours and outlines. The Parse
 * functions return nullopt for malformed text. All but ParseColor read through a Scanner, whose
 * `failed` flag stays set, so several values can be read before the flag is looked at. Path data
 * goes on to a PathTracer, which flattens curves and arcs into straight pieces.
 */
#include "bake/drawing/SvgSyntax.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace confetti::bake {

namespace {

constexpr double Pi = std::numbers::pi;

/// Takes tokens off the front of a text. After a failure it gives zeros.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    /// The next character that is no separator; 0 at the end.
    char Peek()
    {
        // At the end of the text the search gives npos, which min turns into the remaining length.
        // The 0 after a failure ends the callers' loops, which would otherwise stay at the same
        // spot forever.
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\r\n"), rest.size()));
        return rest.empty() || failed ? '\0' : rest.front();
    }

    bool Take(std::string_view token)
    {
        if (!Peek() || !rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    double Number()
    {
        // from_chars accepts neither a leading plus nor blanks. Take skips the blanks even when
        // there is no plus.
        Take("+");
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // from_chars also reads `inf` and `nan`, which are refused here.
        failed |= error != std::errc() || !std::isfinite(value);
        rest.remove_prefix(end - rest.data());
        return failed ? 0 : value;
    }

    Point Pair()
    {
        const double x = Number();
        return {x, Number()};
    }

    bool Flag()
    {
        // Takes a single character, because arc flags may be written without separators: in "0110
        // 5" the flags are 0 and 1, and the point is (10, 5). Number would read 0110 as one value.
        const bool set = Take("1");
        failed |= !set && !Take("0");
        return set;
    }

    std::string_view rest;
    bool failed = false;
};

std::optional<Affine> OneTransform(std::string_view name, const std::vector<double>& n)
{
    if (name == "translate" && (n.size() == 1 || n.size() == 2))
        return Translation({n[0], n.size() == 2 ? n[1] : 0});
    // With one number n.back() is that number again, so scale(2) means scale(2 2).
    if (name == "scale" && (n.size() == 1 || n.size() == 2))
        return Scaling({n[0], n.back()});
    if (name == "rotate" && n.size() == 1)
        return Rotation(n[0]);
    if (name == "rotate" && n.size() == 3)
        return Translation({n[1], n[2]}) * Rotation(n[0]) * Translation({-n[1], -n[2]});
    // glm takes a matrix column by column, so the tangent in fourth place adds a share of y to x.
    if (name == "skewX" && n.size() == 1)
        return Affine(1, 0, 0, std::tan(n[0] * Pi / 180), 1, 0, 0, 0, 1);
    if (name == "skewY" && n.size() == 1)
        return Affine(1, std::tan(n[0] * Pi / 180), 0, 0, 1, 0, 0, 0, 1);
    if (name == "matrix" && n.size() == 6)
        return Affine(n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1);
    return std::nullopt;
}

/// Follows a path's commands and keeps the points it passes.
class PathTracer {
public:
    bool Trace(Scanner& in)
    {
        char command = 0;
        while (const char next = in.Peek()) {
            // Numbers without a letter repeat the last command, and after a moveto they are lines.
            // After Z they are malformed: Z reads nothing, so repeating it would not get any
            // further in the text.
            if (std::isalpha(static_cast<unsigned char>(next)) && in.Take({&next, 1}))
                command = next;
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                return false;
            if (!Follow(command, in))
                return false;
        }
        return !in.failed;
    }

    std::vector<Outline> outlines;

private:
    static constexpr int CurveSteps = 8;

    bool Follow(char command, Scanner& in)
    {
        const char kind = char(std::toupper(command));
        // Taken before the pen moves, so all the pairs of a relative curve count from its start.
        const Point base = command == kind ? Point(0) : pen;
        if (kind != 'M' && outlines.empty())
            return false;
        // Z has put the pen back at the start, and drawing on without a moveto opens a new outline
        // there.
        if (kind != 'M' && kind != 'Z' && previous == 'Z')
            outlines.push_back({pen});
        // Mirrors the last control point about the pen: pen (10, 0) and control (8, 3) give (12,
        // -3). It has to run before `control` is overwritten. After any other kind of command the
        // pen itself serves.
        const auto mirrored = [&](char a, char b) {
            return previous == a || previous == b ? 2.0 * pen - control : pen;
        };

        if (kind == 'M') {
            outlines.emplace_back();
            LineTo(base + in.Pair());
        } else if (kind == 'L') {
            LineTo(base + in.Pair());
        } else if (kind == 'H') {
            LineTo({base.x + in.Number(), pen.y});
        } else if (kind == 'V') {
            LineTo({pen.x, base.y + in.Number()});
        } else if (kind == 'C' || kind == 'S') {
            const Point first = kind == 'C' ? base + in.Pair() : mirrored('C', 'S');
            control = base + in.Pair();
            CurveTo(first, control, base + in.Pair());
        } else if (kind == 'Q' || kind == 'T') {
            control = kind == 'Q' ? base + in.Pair() : mirrored('Q', 'T');
            const Point end = base + in.Pair();
            // The cubic curve with the same course: for 0, 3 and 6 along one axis, the inner
            // points are 2 and 4.
            CurveTo(glm::mix(pen, control, 2.0 / 3), glm::mix(end, control, 2.0 / 3), end);
        } else if (kind == 'A') {
            // Read in separate statements, because C++ leaves open the order in which arguments
            // are evaluated.
            const Point radii = glm::abs(in.Pair());
            const double degrees = in.Number();
            const bool large = in.Flag();
            const bool clockwise = in.Flag();
            ArcTo(radii, degrees, large, clockwise, base + in.Pair());
        } else if (kind == 'Z') {
            // The start is not added a second time, so the closing edge is implied.
            pen = outlines.back().front();
        } else {
            return false;
        }
        previous = kind;
        return true;
    }

    void LineTo(Point end) { outlines.back().push_back(pen = end); }

    void CurveTo(Point first, Point second, Point end)
    {
        const Point start = pen;
        for (int step = 1; step <= CurveSteps; ++step) {
            const double t = double(step) / CurveSteps;
            const double s = 1 - t;
            LineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
        }
    }

    void ArcTo(Point radii, double degrees, bool large, bool clockwise, Point end)
    {
        // An arc with a zero radius, or with no distance to go, is just the line to its end. The
        // check also keeps `half` above 0 for the division below.
        if (radii.x > 0 && radii.y > 0 && end != pen) {
            // Seen from the chord's middle, with the ellipse made a circle.
            const Affine space = Translation((pen + end) / 2.0) * Rotation(degrees) * Scaling(radii);
            const Point start = Apply(glm::inverse(space), pen);
            const double half = glm::length(start);
            // Radii too small for the chord grow until they span it: radius 5 over a chord of 20
            // gives a `half` of 2, and so an actual radius of 10.
            const double radius = std::max(half, 1.0);
            const Point middle = Point(start.y, -start.x) / half * std::sqrt(radius * radius - half * half) *
                                 (large != clockwise ? 1.0 : -1.0);
            const double from = std::atan2(start.y - middle.y, start.x - middle.x);
            const double small = 2 * std::asin(half / radius);
            const double sweep = (large ? 2 * Pi - small : small) * (clockwise ? 1 : -1);
            // Stops one step short of the end, which LineTo(end) then adds free of rounding.
            for (int step = 1; step < 2 * CurveSteps; ++step) {
                const double angle = from + sweep * step / (2 * CurveSteps);
                LineTo(Apply(space, middle + radius * Point(std::cos(angle), std::sin(angle))));
            }
        }
        LineTo(end);
    }

    Point pen{0};
    Point control{0};
    char previous = 0;
};

}

// An empty text gives an empty list, not a failure. A `px` after a number is dropped.
std::optional<std::vector<double>> ParseNumbers(std::string_view text)
{
    Scanner in(text);
    std::vector<double> numbers;
    while (in.Peek()) {
        numbers.push_back(in.Number());
        in.Take("px");
    }
    return in.failed ? std::nullopt : std::optional(numbers);
}

std::optional<Affine> ParseTransform(std::string_view text)
{
    Affine transform = Identity;
    for (Scanner in(text); in.Peek();) {
        const size_t open = in.rest.find('(');
        const size_t close = in.rest.find(')');
        // Also catches a missing opening bracket, since npos is greater than any position.
        if (close == text.npos || open > close)
            return std::nullopt;
        const auto numbers = ParseNumbers(in.rest.substr(open + 1, close - open - 1));
        const auto step =
            numbers ? OneTransform(in.rest.substr(0, in.rest.find_first_of(" (")), *numbers) : std::nullopt;
        if (!step)
            return std::nullopt;
        // Multiplied in on the right, so the step written last acts first: translate(10 0)
        // scale(2) takes (1, 0) to (12, 0).
        transform *= *step;
        in.rest.remove_prefix(close + 1);
    }
    return transform;
}

std::optional<Rgba> ParseColor(std::string_view text)
{
    Rgba color{1, 1, 1, 1};
    if (text == "white")
        return color;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const size_t digits = text.size() == 4 ? 1 : 2;
    for (size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* start = text.data() + 1 + i * digits;
        unsigned value = 0;
        if (std::from_chars(start, start + digits, value, 16).ptr != start + digits)
            return std::nullopt;
        // One digit over 15 equals the doubled digit over 255: 8 / 15 is the same as 0x88 / 255.
        color[i] = value / (digits == 1 ? 15.0 : 255.0);
    }
    return color;
}

std::optional<std::vector<Outline>> ParsePath(std::string_view text)
{
    Scanner in(text);
    PathTracer tracer;
    if (!tracer.Trace(in))
        return std::nullopt;
    for (Outline& outline : tracer.outlines) {
        // Drops a closing point that repeats the start, so an outline drawn back to its start
        // looks like one closed by Z.
        if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < 1e-6)
            outline.pop_back();
    }
    return tracer.outlines;
}

Outline Ellipse(Point middle, Point radii)
{
    constexpr int Steps = 24;
    Outline rim;
    // Gives a point every 15 degrees and leaves out the repeated start, in keeping with ParsePath.
    // Radii of 0 give 24 equal points.
    for (int step = 0; step < Steps; ++step)
        rim.push_back(middle + radii * Point(std::cos(2 * Pi * step / Steps), std::sin(2 * Pi * step / Steps)));
    return rim;
}

}
