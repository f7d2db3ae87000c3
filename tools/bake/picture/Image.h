#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace confetti::bake {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};

/// Owns one of cairo's handles.
template <class T>
using Cairo = std::unique_ptr<T, CairoDeleter>;

/// Pixels as cairo keeps them: ARGB with premultiplied alpha. They go to and from PNG as they are.
class Image {
public:
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    /// Throws if the bytes are no PNG.
    static Image FromPng(std::string_view bytes);
    /// Fast to write, for the cache; or smaller, for what is installed.
    enum class Packing { Fast, Small };
    std::string ToPng(Packing packing = Packing::Fast) const;

    /// A surface over these pixels, which must outlive it.
    Cairo<cairo_surface_t> Surface();
    /// A copy of a rectangle; what lies outside this image is transparent.
    Image Cropped(int left, int top, int width, int height) const;

    std::uint32_t& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const std::uint32_t& At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;

private:
    std::string FastPng() const;
    std::string SmallPng() const;
};

}
