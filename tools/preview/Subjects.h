#pragma once

#include "bake/tables/Staging.h"
#include "preview/Sheet.h"
#include "preview/Studio.h"

namespace confetti::preview {

/// Turns what was asked for into tiles. Each throws if there is no such thing.
class Subjects {
public:
    /// With `hidden`, nodes that start switched off are shown too.
    Subjects(const Studio& studio, const bake::Gallery& gallery, bool hidden)
        : studio(studio), gallery(gallery), hidden(hidden)
    {
    }

    /// A drawing, a folder of them, or "drawing:clip".
    void Add(const std::string& thing);
    /// A backdrop with all that starts on it.
    void AddScene(const bake::Staging& staging);

    std::vector<Tile> tiles;

private:
    Node* Instance(const bake::Drawing& drawing) const;
    Rect View(const bake::Drawing& drawing, Node& root) const;
    void AddDrawing(const bake::Drawing& drawing, const std::string& label, bool alone);
    void AddClip(const bake::Drawing& drawing, const std::string& clip);
    /// In two halves, one above the other, if it is too wide to be looked at whole.
    void AddParticles(const bake::Drawing& drawing, Node& root, const std::string& path);
    void AddWide(const std::string& label, bake::Image image);

    const Studio& studio;
    const bake::Gallery& gallery;
    bool hidden;
};

}
