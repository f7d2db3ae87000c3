/*
 * Takes the SVG sources through fixed stages: parse them and share out the kits, make a sketch of
 * each drawing, render pictures in parallel, register sprites, resolve borrowed sprites and
 * included drawings, and lay everything out into the gallery. Each stage needs the one before to
 * be finished for all files, since a drawing may borrow from any other. The stages share pointers
 * into the reader's containers, so those must not move their elements. Problems in the drawings go
 * to the diagnostics, and the work goes on.
 */
#include "bake/drawing/ReadDrawings.h"

#include "bake/Bake.h"
#include "bake/Parallel.h"
#include "bake/drawing/Components.h"
#include "bake/drawing/Cutout.h"
#include "bake/drawing/Layout.h"

#include <algorithm>

namespace confetti::bake {

namespace {

/// What is loaded and dropped together: "scenes-lawn", "ui-map", "dolls", "common".
std::string AtlasGroup(const std::string& sourcePath)
{
    const std::vector<std::string> folders = Split(FolderOf(sourcePath), '/');
    if (folders.empty())
        return "common";
    // A file in "scenes/lawn" belongs to "scenes-lawn", but one in "dolls/bear" to just "dolls".
    return folders.size() > 1 && (folders[0] == "scenes" || folders[0] == "ui") ? folders[0] + '-' + folders[1]
                                                                                : folders[0];
}

class DrawingReader {
public:
    explicit DrawingReader(Bake& bake) : bake(bake), gallery(bake.gallery) {}

    void Run()
    {
        ParseFiles();
        MakeSketches();
        // Each call writes only its own node's picture.
        ParallelFor(nodes.size(), [&](size_t i) { Render(*nodes[i].sketch, *nodes[i].node); });
        // This runs one sketch at a time in path order, so the numbers given to repeated sprite
        // names do not depend on which rendering finished first.
        for (auto& [path, sketch] : sketches)
            AddSprites(sketch, sketch.root, Point(0));
        // All sprites must be registered by now, as a drawing may borrow from one that comes later
        // in the order.
        for (const auto& [sketch, node] : nodes)
            Link(*sketch, *node);
        LayOutAll();
    }

private:
    struct NodeOfSketch {
        const Sketch* sketch;
        SketchNode* node;
    };

    void ParseFiles()
    {
        std::vector<const SvgFile*> kits;
        for (const SourceFile& source : bake.sources) {
            if (source.extension == ".svg" && files.emplace_back(source, bake.diagnostics).IsKit())
                kits.push_back(&files.back());
        }
        // The start of the paths that a kit serves: its own folder and those below, or every file
        // for a kit in "common" or at the top.
        const auto reach = [](const SvgFile* kit) {
            const std::string folder = FolderOf(kit->source.path);
            return folder == "common" || folder.empty() ? "" : folder + '/';
        };
        // The longest prefix goes first, so that each file lists the kits of its nearest folder
        // before more general ones. Kits with equally long prefixes stay in source order.
        std::stable_sort(kits.begin(), kits.end(), [&](auto* a, auto* b) { return reach(a).size() > reach(b).size(); });
        for (const SvgFile* kit : kits) {
            const std::string prefix = reach(kit);
            for (SvgFile& file : files) {
                if (file.source.path.starts_with(prefix))
                    file.kits.push_back(kit);
            }
        }
        for (SvgFile& file : files) {
            file.TakeInBase();
            // The pointer is to the map itself, so a file handled early also sees those added
            // later in the loop.
            file.others = &filesByPath;
            filesByPath[file.source.path] = &file;
        }
    }

    void MakeSketches()
    {
        for (const SvgFile& file : files) {
            if (!file.Root() || file.IsKit())
                continue;
            Sketch sketch(file);
            // The pair copies the path as its key before it moves the sketch, whose path is not to
            // be relied on afterwards.
            const auto [entry, added] = sketches.emplace(sketch.path, std::move(sketch));
            if (added)
                ListNodes(entry->second, entry->second.root);
            else
                file.Error(file.Root(), "'{}' is also the path of {}", entry->first, entry->second.file.source.file);
        }
    }

    void ListNodes(const Sketch& sketch, SketchNode& node)
    {
        // These pointers reach into the child vectors, so no node may be added or removed
        // afterwards.
        nodes.push_back({&sketch, &node});
        for (SketchNode& child : node.children)
            ListNodes(sketch, child);
    }

    void Render(const Sketch& sketch, SketchNode& node) const
    {
        if (node.shapes.empty())
            return;
        // What is stretched or laid edge to edge must be solid right to its rim.
        const bool turned = std::abs(Placement(node.frame).degrees) > 0.01;
        // A sliced picture never gets a margin, and an unturned one in a panel or backdrop gets
        // none either. The small threshold lets rounding noise in the angle count as unturned.
        const bool margin = !node.Attribute("slice") && (turned || (!sketch.panelSize && sketch.sceneWidth == 0));
        try {
            // The inverse frame draws the shapes in the node's own coordinates, which leaves its
            // turn and scale to the frame.
            node.picture = Picture::Render(CutOut(sketch.file, node.shapes, glm::inverse(node.frame)), node.resolution,
                                           margin, bake.cache);
        } catch (const std::runtime_error& error) {
            // The picture stays empty after a failure, so AddSprites registers nothing for this
            // node.
            bake.diagnostics.Error(node.place, "{}", error.what());
        }
    }

    void AddSprites(const Sketch& sketch, SketchNode& node, Point parentPivot)
    {
        // The parent's pivot arrives in the sketch's coordinates and is brought into this node's
        // frame.
        const Point pivot = sketch.Pivot(node).value_or(Apply(glm::inverse(node.frame), parentPivot));
        if (!node.picture.Empty()) {
            Sprite sprite{node.picture, pivot, AtlasGroup(sketch.file.source.path)};
            if (const std::vector<double> slice = sketch.file.Numbers(node.element, "slice", 4); !slice.empty())
                sprite.border = {slice[0], slice[3], slice[2], slice[1]};
            // The first of several nodes with one path keeps it, but two drawings may not share one.
            const Sketch* owner = spriteOwners.emplace(node.spritePath, &sketch).first->second;
            if (owner != &sketch)
                bake.diagnostics.Error(node.place, "'{}' is also a sprite of {}", node.spritePath,
                                       owner->file.source.file);
            const std::string wanted = node.spritePath;
            // A taken path gets a number: after "dolls/eye" come "dolls/eye#2" and "dolls/eye#3".
            // The node keeps the final path, by which the layout looks the sprite up.
            for (int copy = 2; !gallery.sprites.emplace(node.spritePath, sprite).second; ++copy)
                node.spritePath = fmt::format("{}#{}", wanted, copy);
        }
        for (SketchNode& child : node.children)
            AddSprites(sketch, child, Apply(node.frame, pivot));
    }

    /// Looks up what a node borrows.
    void Link(const Sketch& sketch, SketchNode& node) const
    {
        const SvgFile& file = sketch.file;
        if (const std::string name = node.Attribute("sprite").value(); !name.empty()) {
            const std::string own = sketch.path + '/' + name;
            // A sprite of the drawing itself comes first, then a full path, then one in the file's
            // folder.
            node.borrowedSprite = gallery.sprites.contains(own) ? own : gallery.SpritePath(name, file.source.path);
            if (node.borrowedSprite.empty())
                file.Error(node.element, "there is no sprite '{}'", name);
        }
        if (!node.Attribute("include"))
            return;
        const std::string name = node.Attribute("include").value();
        auto guest = sketches.find(name);
        if (guest == sketches.end())
            guest = sketches.find(FolderOf(file.source.path) + '/' + name);
        if (guest == sketches.end())
            file.Error(node.element, "there is no drawing '{}'", name);
        else if (&guest->second == &sketch || Includes(guest->second.root, sketch))
            file.Error(node.element, "'{}' would include itself", sketch.path);
        else if (guest->second.panelSize && !sketch.panelSize)
            file.Error(node.element, "only a panel can include a panel");
        else
            node.included = &guest->second;
    }

    static bool Includes(const SketchNode& node, const Sketch& sketch)
    {
        return node.included == &sketch || (node.included && Includes(node.included->root, sketch)) ||
               std::any_of(node.children.begin(), node.children.end(),
                           [&](const SketchNode& child) { return Includes(child, sketch); });
    }

    void LayOutAll()
    {
        std::set<std::string> drawn;
        for (const SvgFile& file : files)
            drawn.insert(file.source.path);
        std::map<std::string, YamlFile*> beside;
        for (YamlFile& file : bake.yamlFiles) {
            beside[file.source.path] = &file;
            // Such a section would otherwise be ignored without a word, as the YAML file is only
            // looked up by its drawing's path.
            if (const YAML::Node section = file.Section("nodes"); section && !drawn.contains(file.source.path))
                bake.diagnostics.Error(file.At(section), "'nodes' needs a drawing {}.svg beside it",
                                       NameOf(file.source.path));
        }

        const Finisher addComponents = [&](const Sketch& sketch, DrawingNode& root) {
            // The base's components go on first and the file's own after them. A sketch without a
            // base skips that step.
            for (const SvgFile* file : {sketch.file.base, &sketch.file}) {
                if (const auto found = file ? beside.find(file->source.path) : beside.end(); found != beside.end())
                    AddComponents(root, *found->second, gallery, bake.diagnostics);
            }
        };
        for (const auto& [path, sketch] : sketches)
            gallery.drawings.emplace(path, LayOut(sketch, gallery, addComponents));
    }

    Bake& bake;
    Gallery& gallery;
    // A list keeps its elements in place as it grows, which the kits, filesByPath and the sketches
    // rely on.
    std::list<SvgFile> files;
    std::map<std::string, const SvgFile*> filesByPath;
    std::map<std::string, Sketch> sketches;
    std::vector<NodeOfSketch> nodes;
    // By the path first asked for, before any number is added.
    std::map<std::string, const Sketch*> spriteOwners;
};

}

void ReadDrawings(Bake& bake)
{
    DrawingReader(bake).Run();
}

}
