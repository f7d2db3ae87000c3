/*
 * Renders SVG shapes with librsvg, trims the result to its visible texels and keeps it in the
 * cache behind a one-line header. A miss goes through measuring, drawing on a canvas with room to
 * spare, finding the ink and cropping. Hit or miss, the Picture's fields are then read from the
 * header, so both paths give the same values. The PNG itself is fetched later by the same key.
 */
#include "bake/picture/Picture.h"

#include "bake/picture/Image.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

namespace confetti::bake {

namespace {

/// A cache entry is one line, "left top width height digest", and then the PNG.
constexpr size_t LongestHeader = 128;

// One SVG document around the shapes. They sit in a group with an id because librsvg measures an
// element by its id.
class Renderer {
public:
    Renderer(const std::string& shapes, const std::string& attributes)
    {
        const std::string text = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" {}><g id="picture">{}</g></svg>)", attributes, shapes);
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        ThrowOnError();
    }

    /// Around what is drawn, with its strokes.
    Box Measure()
    {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(handle.get(), "#picture", &viewport, &ink, nullptr, &error);
        ThrowOnError();
        return ink.width > 0 && ink.height > 0 ? Box{{ink.x, ink.y}, {ink.x + ink.width, ink.y + ink.height}} : Box();
    }

    void Draw(Image& image)
    {
        const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
        // The context holds its own reference to the surface, so the temporary handle may go at
        // the end of this line.
        const Cairo<cairo_t> context(cairo_create(image.Surface().get()));
        rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
        ThrowOnError();
    }

private:
    void ThrowOnError()
    {
        if (!error)
            return;
        // The message is copied before g_clear_error frees it.
        const std::runtime_error thrown(error->message);
        g_clear_error(&error);
        throw thrown;
    }

    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle{nullptr, g_object_unref};
    GError* error = nullptr;
};

/// Around the texels that are not transparent.
Box Inked(const Image& image)
{
    // The far edges are exclusive: a single texel at (3, 5) gives a box from (3, 5) to (4, 6).
    Box box;
    for (int y = 0; y < image.height; ++y) {
        int first = 0;
        int last = image.width;
        while (first < last && image.At(first, y) == 0)
            ++first;
        while (first < last && image.At(last - 1, y) == 0)
            --last;
        if (first < last)
            box.Add({{first, y}, {last, y + 1}}, Identity);
    }
    return box;
}

std::string MakeEntry(const std::string& shapes, double resolution, int margin)
{
    const std::string nothing = "0 0 0 0 -\n";
    const Box measured = Renderer(shapes, R"(width="1" height="1")").Measure();
    if (measured.Empty())
        return nothing;

    // What a filter or a marker adds is not measured.
    const bool spreads = shapes.find("<filter") != shapes.npos || shapes.find("<marker") != shapes.npos;
    const double slack = spreads ? 100 : 4;
    // Corner and size are whole texels, so the viewBox maps one texel to 1 / resolution. Shapes
    // from 10 to 20 at resolution 2 with a slack of 4 give corner 12 and size 36.
    const Point corner = glm::floor((measured.min - slack) * resolution);
    const Point size = glm::ceil((measured.max + slack) * resolution) - corner;
    const auto refuseAbove = [](Point texels, double most) {
        if (std::max(texels.x, texels.y) > most)
            throw std::runtime_error(fmt::format("this picture is over {} pixels across", MaxTextureSize));
    };
    // Checked before the canvas is allocated, and at twice the limit because trimming may still
    // bring the picture below it. The trimmed size has to meet the limit itself.
    refuseAbove(size, 2 * MaxTextureSize);

    Image canvas(int(size.x), int(size.y));
    Renderer(shapes,
             fmt::format(R"(width="{}" height="{}" viewBox="{} {} {} {}")", size.x, size.y, corner.x / resolution,
                         corner.y / resolution, size.x / resolution, size.y / resolution))
        .Draw(canvas);
    const Box ink = Inked(canvas);
    if (ink.Empty())
        return nothing;

    // With a margin this can be -1 when ink touches the canvas's edge; Cropped fills such texels
    // with transparency.
    const glm::ivec2 from = glm::ivec2(ink.min) - margin;
    const glm::ivec2 kept = glm::ivec2(ink.Size()) + 2 * margin;
    refuseAbove(kept, MaxTextureSize);
    const std::string png = canvas.Cropped(from.x, from.y, kept.x, kept.y).ToPng();
    // Left and top count from the shapes' origin, not from the canvas: corner 12 and ink from
    // texel 7 with a margin of 1 give 18.
    return fmt::format("{} {} {} {} {}\n", corner.x + from.x, corner.y + from.y, kept.x, kept.y, Hash(png)) + png;
}

}

Picture Picture::Render(const std::string& shapes, double resolution, bool margin, const Cache& cache)
{
    Picture picture;
    // The key names all that shapes the pixels, so a change to any of these renders anew.
    picture.key = Cache::Key("picture", fmt::format("{} {} {}", resolution, margin, shapes));
    std::optional<std::string> entry = cache.Load(picture.key, LongestHeader);
    if (!entry) {
        entry = MakeEntry(shapes, resolution, margin);
        cache.Store(picture.key, *entry);
    }

    Point corner;
    std::istringstream(entry->substr(0, LongestHeader)) >> corner.x >> corner.y >> picture.width >> picture.height >>
        picture.digest;
    if (!picture.Empty()) {
        // Back from texels to the shapes' coordinates: left 18 and width 20 at resolution 2 cover
        // 9 to 19. The margin counts as one texel, so the ink then runs from 9.5 to 18.5.
        picture.box = {corner / resolution, (corner + Point(picture.width, picture.height)) / resolution};
        picture.ink = {picture.box.min + margin / resolution, picture.box.max - margin / resolution};
    }
    return picture;
}

std::string Picture::LoadPng(const Cache& cache) const
{
    // Throws if the entry has left the cache since Render.
    const std::string entry = cache.Load(key).value();
    return entry.substr(entry.find('\n') + 1);
}

}
