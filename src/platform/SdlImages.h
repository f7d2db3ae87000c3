#pragma once

#include "engine/render/Devices.h"

#include <SDL_surface.h>

namespace confetti {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A copy, from whatever format the surface has. Absent for null.
std::optional<Pixels> PixelsOf(Surface surface);
/// A view of the pixels, which must outlive it.
Surface SurfaceOf(Pixels& pixels);

class SdlImageDecoder final : public ImageDecoder {
public:
    SdlImageDecoder();
    SdlImageDecoder(const SdlImageDecoder&) = delete;
    ~SdlImageDecoder() override;

    std::optional<Pixels> Decode(std::string_view bytes) const override;
    OutsidePixels DecodeWithin(std::string_view bytes, int largestSide, std::stop_token abandoned) const override;
    std::string EncodePng(const Pixels& pixels) const override;
};

}
