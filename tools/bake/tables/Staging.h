#pragma once

#include "bake/drawing/Drawing.h"

namespace confetti::bake {

/// A scene as its rows will set it up, for the preview.
struct Staging {
    struct Piece {
        int unitId = 0;
        const Drawing* drawing = nullptr;
        /// Of its origin, in the backdrop's pixels.
        Point at{0};
        Point scale{1};
        double degrees = 0;
        int order = 0;
        /// The unit that holds it, or 0.
        int holderId = 0;
        /// The path of the node that its own contents are drawn at.
        std::string holdRoot;
        std::vector<const Drawing*> wears;
    };

    int id = 0;
    std::string folder;
    const Drawing* backdrop = nullptr;
    std::vector<Piece> pieces;
};

}
