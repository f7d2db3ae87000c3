#pragma once

#include "bake/picture/Picture.h"

namespace confetti::bake {

/// One texture, and where its pictures are on it.
struct AtlasPage {
    struct Slot {
        const Picture* picture;
        int x;
        int y;
    };

    /// Lays the pictures out on as few pages as it can. One that is too large for a page gets a texture to itself.
    static std::vector<AtlasPage> Pack(const std::vector<const Picture*>& pictures);

    /// The texture, which is put together only if the cache does not have it.
    std::string ToPng(const Cache& cache) const;

    int width = 0;
    int height = 0;
    std::vector<Slot> slots;
};

}
