#pragma once

#include "bake/tables/Staging.h"
#include "preview/Fitting.h"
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

    /// A drawing, a folder of them, "drawing:clip", or "wearer+piece+...", where each may be a folder.
    void Add(const std::string& thing);
    /// A backdrop with all that starts on it.
    void AddScene(const bake::Staging& staging);

    std::vector<Tile> tiles;
    /// Those in which dressed dolls are drawn.
    std::vector<Pose> poses{Pose::Standing};

private:
    Node* Instance(const bake::Drawing& drawing) const;
    Rect View(const bake::Drawing& drawing, Node& root) const;
    /// The drawings that a name means: a path or a folder, in the content or in dolls/ and its folders.
    std::vector<const bake::Drawing*> Named(const std::string& name) const;
    void AddDrawing(const bake::Drawing& drawing, const std::string& label, bool alone);
    /// Every wearer of the first part in every choice of the others.
    void AddWorn(const std::string& thing);
    void AddClip(const bake::Drawing& drawing, const std::string& clip);
    /// In two halves, one above the other, if it is too wide to be looked at whole.
    void AddParticles(const bake::Drawing& drawing, Node& root, const std::string& path);
    void AddWide(const std::string& label, bake::Image image);

    const Studio& studio;
    const bake::Gallery& gallery;
    bool hidden;
};

}
