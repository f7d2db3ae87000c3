/*
 * Finds the drawings that a request names, brings each to life in the engine and collects its
 * pictures as tiles. Add chooses by the request's form: a plus sign means dressing, a colon a clip
 * or particles, and the rest a drawing or a folder. Most paths run alike: Instance makes the node,
 * View frames it, the studio photographs it and Clear removes it before the next. Dressed wearers
 * go through Fitting instead, which cleans up after itself.
 */
#include "preview/Subjects.h"

#include "bake/Files.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "preview/SetUp.h"

#include <array>

namespace confetti::preview {

namespace {

// Drawing pixels to one world unit; dividing by it turns pixels into world lengths.
constexpr float Unit = float(bake::PixelsPerUnit);
constexpr float Margin = 14 / Unit;
constexpr float BackdropHeight = 1230;
constexpr int WidestRow = 3300;
constexpr int Moments = 8;

/// A resource path, from that or from a file's name as the shell completes it.
std::string ResourcePath(std::string name)
{
    // Takes "some/where/content/dolls/a.svg" to "dolls/a", and "content/dolls/" to "dolls".
    if (const size_t content = name.find("content/"); content != name.npos)
        name.erase(0, content + std::string_view("content/").size());
    for (std::string_view ending : {".svg", "/"}) {
        if (name.ends_with(ending))
            name.resize(name.size() - ending.size());
    }
    return name;
}

// The engine takes a step after the removal, before the next subject is made.
void Clear(Node* root)
{
    root->Destroy();
    Engine::Get().Step();
}

}

void Subjects::Add(const std::string& thing)
{
    if (thing.find('+') != thing.npos)
        return AddWorn(thing);
    const size_t colon = thing.find(':');
    const std::string path = ResourcePath(thing.substr(0, colon));
    // An exact drawing wins over a folder of the same name.
    if (const bake::Drawing* drawing = gallery.Find(path))
        return colon == thing.npos ? AddDrawing(*drawing, path, true) : AddClip(*drawing, thing.substr(colon + 1));

    const size_t before = tiles.size();
    // The slash keeps "dolls" from matching "dollsize/a". An empty path has no prefix, and so
    // takes in every drawing.
    const std::string prefix = path.empty() ? "" : path + '/';
    for (const auto& [name, drawing] : gallery.drawings) {
        if (colon == thing.npos && drawing.sourcePath.starts_with(prefix))
            AddDrawing(drawing, drawing.sourcePath.substr(prefix.size()), false);
    }
    // Also reached by a folder with a clip, since the loop adds nothing when there is a colon.
    if (tiles.size() == before)
        throw std::runtime_error(fmt::format("there is no drawing or folder of drawings '{}'", path));
}

void Subjects::AddScene(const bake::Staging& staging)
{
    Node* root = Instance(*staging.backdrop);
    SetUp(staging, *root);
    AddWide(staging.folder, studio.Photograph(*root, View(*staging.backdrop, *root)));
    Clear(root);
}

Node* Subjects::Instance(const bake::Drawing& drawing) const
{
    Node* root = Instantiate(drawing.path, nullptr);
    root->SetActive(true);
    // Panels are laid out in pixels, so they shrink to world units.
    if (drawing.panel)
        root->SetLocalScale(Vec3(1 / Unit));
    if (hidden)
        root->ForEach([](Node& node) { node.SetActive(true); });
    return root;
}

Rect Subjects::View(const bake::Drawing& drawing, Node& root) const
{
    if (drawing.panel)
        return root.Get<RectTransform>()->WorldRect();
    if (drawing.sceneWidth > 0) {
        const Vec2 pivot(drawing.root.At());
        // The root's position in the drawing is the world's origin. With a pivot of (1000, 800),
        // the view starts 1000 pixels to the left and 430 below, and its top is 800 above.
        return {Vec2(-pivot.x, pivot.y - BackdropHeight) / Unit, Vec2(drawing.sceneWidth, BackdropHeight) / Unit};
    }
    const Rect extent = studio.Extent(root);
    return {extent.min - Margin, extent.size + 2 * Margin};
}

// Tries the folders in turn and stops at the first that has a match, a single drawing before a
// folder. The result is never empty, which AddWorn relies on.
std::vector<const bake::Drawing*> Subjects::Named(const std::string& name) const
{
    const std::string path = ResourcePath(name);
    for (const char* folder :
         {"", "dolls/", "dolls/outfits/", "dolls/headwear/", "dolls/people/", "dolls/mannequins/"}) {
        const std::string wanted = folder + path;
        if (const bake::Drawing* drawing = gallery.Find(wanted))
            return {drawing};
        std::vector<const bake::Drawing*> found;
        for (const auto& [key, drawing] : gallery.drawings) {
            if (drawing.sourcePath.starts_with(wanted + '/'))
                found.push_back(&drawing);
        }
        if (!found.empty())
            return found;
    }
    throw std::runtime_error(fmt::format("there is no drawing or folder of drawings '{}'", path));
}

void Subjects::AddWorn(const std::string& thing)
{
    std::vector<std::vector<const bake::Drawing*>> parts;
    for (const std::string& part : bake::Split(thing, '+'))
        parts.push_back(Named(part));
    // Counts through every choice, the last part fastest.
    std::vector<size_t> choice(parts.size(), 0);
    // The first part's index is never reset, so passing its end stops the loop.
    while (choice[0] < parts[0].size()) {
        std::vector<std::string> pieces;
        std::string label = bake::NameOf(parts[0][choice[0]]->path);
        for (size_t i = 1; i < parts.size(); ++i) {
            pieces.push_back(parts[i][choice[i]]->path);
            label += '+' + bake::NameOf(pieces.back());
        }
        for (const Pose pose : poses) {
            const bake::Drawing& wearer = *parts[0][choice[0]];
            // A fresh fitting for each pose, gone at the end of the round, so no pose carries over
            // into the next.
            const Fitting fitting(wearer.path, pieces, pose);
            // Indexed by the pose's value, so it must keep the order of the enum.
            constexpr std::array names{"", " seated", " lying"};
            tiles.push_back(
                {label + names[size_t(pose)], studio.Photograph(fitting.Root(), View(wearer, fitting.Root()))});
        }
        // Works like an odometer. One doll with two outfits and three hats runs 000, 001, 002,
        // 010, 011, 012: six choices, each drawn in every pose.
        for (size_t i = parts.size() - 1; ++choice[i] == parts[i].size() && i > 0; --i)
            choice[i] = 0;
    }
}

void Subjects::AddDrawing(const bake::Drawing& drawing, const std::string& label, bool alone)
{
    Node* root = Instance(drawing);
    bake::Image image = studio.Photograph(*root, View(drawing, *root));
    // A drawing asked for by itself may be split in two; one from a folder stays whole.
    if (alone)
        AddWide(label, std::move(image));
    else
        tiles.push_back({label, std::move(image)});
    Clear(root);
}

void Subjects::AddClip(const bake::Drawing& drawing, const std::string& clip)
{
    Node* root = Instance(drawing);
    std::vector<ClipPlayer*> players = root->GetAllInChildren<ClipPlayer>();
    std::erase_if(players, [&](const ClipPlayer* player) { return !player->HasClip(clip); });
    // AddParticles clears the root itself, so nothing is left to do here.
    if (players.empty() && root->Find<ParticleSystem>(clip))
        return AddParticles(drawing, *root, clip);
    if (players.empty())
        throw std::runtime_error(fmt::format("{} has no clip or particles '{}'", drawing.path, clip));

    float length = 0;
    for (const ClipPlayer* player : players) {
        length = std::max(length, player->ClipLength(clip));
        // A player may sit below a node that starts switched off, so all its ancestors are
        // switched on.
        for (Node* node = player->GetNode(); node; node = node->Parent())
            node->SetActive(true);
    }
    const int count = length > 0 ? Moments : 1;
    const auto pose = [&](int moment) {
        // The moments run from start to end inclusive: a clip of 1.4 s is held at 0, 0.2, 0.4 and
        // so on to 1.4. A clip without length gets one picture.
        const float seconds = length * float(moment) / (Moments - 1);
        for (ClipPlayer* player : players)
            player->Hold(clip, seconds);
        return seconds;
    };

    // The first pass only measures. One view around every moment gives all pictures the same
    // frame, so movement can be compared between them.
    pose(0);
    Rect view = View(drawing, *root);
    for (int moment = 1; moment < count; ++moment) {
        pose(moment);
        view = Union(view, View(drawing, *root));
    }
    for (int moment = 0; moment < count; ++moment) {
        const float seconds = pose(moment);
        tiles.push_back({fmt::format("{} {:.2f} s", clip, seconds), studio.Photograph(*root, view)});
    }
    Clear(root);
}

void Subjects::AddParticles(const bake::Drawing& drawing, Node& root, const std::string& path)
{
    constexpr float reach = 260 / Unit;
    Node* source = root.Find(path);
    for (Node* node = source; node; node = node->Parent())
        node->SetActive(true);
    source->Get<ParticleSystem>()->Play();

    // Extent measures sprites and not particles, so a square of 520 pixels around the source is
    // added for them.
    const Rect view = Union(View(drawing, root), {Vec2(source->Position()) - reach, Vec2(2 * reach)});
    int steps = 0;
    for (const float seconds : {0.08f, 0.2f, 0.35f, 0.5f, 0.75f, 1.2f, 2.f, 5.f}) {
        // The count runs on from picture to picture, so the times must ascend. If 0.2 s were 10
        // steps and 0.08 s were 4, the second picture would take 6 more.
        for (; steps < Time::StepsIn(seconds); ++steps)
            Engine::Get().Step();
        tiles.push_back({fmt::format("{} {:.2f} s", path, seconds), studio.Photograph(root, view)});
    }
    Clear(&root);
}

void Subjects::AddWide(const std::string& label, bake::Image image)
{
    if (image.width <= WidestRow)
        return tiles.push_back({label, std::move(image)});
    // An image 4000 wide becomes two of 2000, labelled from x 0 and from x 2000.
    const int half = (image.width + 1) / 2;
    for (int left : {0, half})
        tiles.push_back({fmt::format("{} from x {}", label, left), image.Cropped(left, 0, half, image.height)});
}

}
