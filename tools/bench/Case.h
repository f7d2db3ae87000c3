#pragma once

#include <span>
#include <string_view>

namespace confetti::bench {

/// Something to measure. `build` fills a new engine with a camera and a world that keeps itself moving.
struct Case {
    std::string_view name;
    std::string_view description;
    void (*build)();
};

std::span<const Case> SpriteCases();

}
