/*
 * Turns a word of a script into a place on the screen or a node, once, when the Target is made;
 * where that node is on the screen is worked out afresh at each call, since nodes and camera move.
 * PlacesOf lists candidate points, Middle takes the first and Aim the first that a finger would
 * really hit. Reach aims, has the scene swiped if that fails, and aims again. BringHere steers a
 * finger that is already down towards LandingPlace, step by step.
 */
#include "Target.h"

#include "Units.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Fingers.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/Extensions.h"
#include "holders/TamuHolderAreaDropper.h"
#include "holders/TamuHolderRoleNew.h"
#include "interact/AbsTamuScene.h"

#include <glm/common.hpp>

#include <algorithm>

namespace confetti::playtest {
namespace {

/// A panel's root bears the name of its class.
Node* FindNamed(const std::string& name)
{
    // These two words stand for long paths. The nested Target may come back here with
    // "UITamuInteract", which is neither of them, so it goes no deeper.
    if (name == "strip" || name == "bag")
        return Target(name == "bag" ? "UITamuInteract/l/panel/itemSV/Viewport/Content"
                                    : "UITamuInteract/b/roles/content")
            .node;
    Node* found = nullptr;
    for (Node* root : World::Get().Roots())
        root->ForEach([&](Node& node) {
            if (!found && node.name == name && node.ActiveInHierarchy())
                found = &node;
        });
    return found;
}

/// The option of the grown-ups' sum that holds its answer, or one that does not, as a person finds it: by reading the
/// sum beside the options and the numbers on them.
Node* SumOption(Node* options, bool right)
{
    const Node* question = options->Parent() ? FindHelper::FindChild(options->Parent(), "question") : nullptr;
    const Text* sum = question ? question->Get<Text>() : nullptr;
    int first = 0, second = 0;
    if (!sum || std::sscanf(sum->text.c_str(), "%d + %d", &first, &second) != 2)
        throw Failure("expected a sum beside {}, found none", options->Path());
    // Beside "3 + 4", right takes the option that reads "7", and wrong the first that reads
    // anything else. An option without a text is neither.
    for (Node* option : options->Children())
        if (const Text* number = option->GetInChildren<Text>();
            number && (number->text == std::to_string(first + second)) == right)
            return option;
    return nullptr;
}

/// Like Node::Find, but a step such as "[2]" is the child at that place, and "item[2]" the third of that name. A name
/// that no child has is looked for further down. Below the gate's options, "right" and "wrong" are the option that
/// answers its sum and one that does not.
Node* FindBelow(Node* node, std::string_view path)
{
    while (node && !path.empty()) {
        const std::string step(path.substr(0, path.find('/')));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (node->name == "options" && (step == "right" || step == "wrong")) {
            node = SumOption(node, step == "right");
            continue;
        }
        const std::size_t bracket = step.find('[');
        const std::string name = step.substr(0, bracket);
        int skip = bracket == step.npos ? 0 : std::atoi(step.c_str() + bracket + 1);
        const auto& children = node->Children();
        // The count falls only at children whose name fits, as && stops short at the others. For
        // "item[2]" skip starts at 2, so two items are passed over and the third is taken; with
        // "[2]" every child counts.
        const auto child = std::find_if(children.begin(), children.end(), [&](const Node* candidate) {
            return (name.empty() || candidate->name == name) && skip-- == 0;
        });
        // A step with a bracket is not looked for further down: a place past the last such child
        // gives null.
        node = child != children.end() ? *child : bracket == step.npos ? FindHelper::FindChild(node, name) : nullptr;
    }
    return node;
}

Vec2 OnScreen(const Node& node, Vec2 worldPoint)
{
    for (Node* root : World::Get().Roots())
        for (const Camera* camera : root->GetAllInChildren<Camera>())
            if (camera->IsRunning() && !camera->Target() && camera->Sees(node.layer))
                return camera->WorldToScreen(worldPoint);
    throw Failure("expected a camera that sees {}, found none", node.Path());
}

/// Points spread over the area, those nearest to its middle first.
void AddGrid(std::vector<Vec2>& points, const Rect& area)
{
    // An odd number puts a point right on the middle: column 5 of 11 lies at 5.5/11, one half. For
    // a UI node, that is the point Middle returns.
    constexpr int across = 11;
    const std::size_t first = points.size();
    for (int row = 0; row < across; ++row)
        for (int column = 0; column < across; ++column)
            points.push_back(area.min + area.size * (Vec2(column, row) + 0.5f) / static_cast<float>(across));
    std::stable_sort(points.begin() + static_cast<std::ptrdiff_t>(first), points.end(),
                     [&](Vec2 a, Vec2 b) { return glm::distance(a, area.Center()) < glm::distance(b, area.Center()); });
}

/// The places on the screen that belong to a node, the likeliest first.
std::vector<Vec2> PlacesOf(Node& node)
{
    std::vector<Vec2> places;
    if (const auto* rect = node.Get<RectTransform>()) {
        AddGrid(places, rect->ScreenRect());
        return places;
    }
    for (const Collider2D* collider : node.GetAllInChildren<Collider2D>()) {
        // Colliders under another UnitLink belong to another unit, and would lead the finger to
        // that one.
        if (!collider->IsRunning() || collider->GetNode()->GetInParents<UnitLink>() != node.GetInParents<UnitLink>())
            continue;
        const Vec2 low = OnScreen(node, collider->Bounds().min), high = OnScreen(node, collider->Bounds().Max());
        places.push_back(OnScreen(node, collider->InnerPoint()));
        AddGrid(places, {low, high - low});
    }
    // Without colliders this is the one place there is, so the list is never empty and Middle can
    // take its front.
    places.push_back(OnScreen(node, Vec2(node.Position())));
    return places;
}

}

Target::Target(std::string word) : text(std::move(word))
{
    Vec2 fromTopLeft;
    char rest = 0;
    // The %c catches whatever follows the numbers: "100,200" reads two values and is a place,
    // "100,200x" reads three and is taken for a name. Scripts count y from the top, so on a screen
    // 1080 high 200 becomes 880.
    if (std::sscanf(text.c_str(), "%f,%f%c", &fromTopLeft.x, &fromTopLeft.y, &rest) == 2) {
        point = Vec2(fromTopLeft.x, Screen::Height() - fromTopLeft.y);
        return;
    }
    const std::size_t slash = std::min(text.find('/'), text.size());
    unit = FindUnit(text.substr(0, slash));
    node = FindBelow(unit ? unit->TrsTamu() : FindNamed(text.substr(0, slash)),
                     std::string_view(text).substr(std::min(slash + 1, text.size())));
}

bool Target::IsShown() const
{
    if (!node)
        return point.has_value();
    for (const Node* above = node; above; above = above->Parent())
        if (const auto* tint = above->Get<Tint>(); tint && tint->color.a <= 0)
            return false;
    const Vec3 scale = node->WorldScale();
    const auto* picture = node->Get<Renderer>();
    // Only a node without children is judged by its own picture, as one with children may still
    // show through them.
    const bool blank = picture && node->Children().empty() && (!picture->IsEnabled() || picture->color.a <= 0);
    return node->ActiveInHierarchy() && scale.x != 0 && scale.y != 0 && !blank;
}

Vec2 Target::Middle() const
{
    if (!Exists())
        throw Failure("expected {}, found nothing of that name", text);
    return point ? *point : PlacesOf(*node).front();
}

Vec2 Target::LandingPlace() const
{
    // Only the holder as a whole has a landing place of its own; for a node inside it the middle
    // has to do.
    const auto* holder = unit && node == unit->TrsTamu() ? unit->As<TamuHolderDecorator>() : nullptr;
    if (!holder)
        return Middle();
    const auto* surface = unit->As<TamuHolderAreaDropper>();
    const auto* role = unit->As<TamuHolderRoleNew>();
    for (const Collider2D* collider : unit->AllColliders())
        if (role      ? role->Body().PartOf(collider) == EBodyColliderType::WholeBody
            : surface ? surface->IsDropArea(collider)
                      : holder->IsTrigger(collider))
            return OnScreen(*node, collider->InnerPoint());
    return Middle();
}

// Needs a node; Aim deals with bare points before. Where there is UI at the point, it alone
// decides. A whole unit is judged by what a drag would take, a part of it by the foremost
// collider.
bool Target::IsHitAt(Vec2 screenPoint) const
{
    const Fingers::Landing landing = Fingers::Probe(screenPoint);
    if (landing.ui)
        return landing.ui->IsWithin(node);
    if (!unit)
        return !landing.colliders.empty() && landing.colliders.front()->IsWithin(node);
    if (node == unit->TrsTamu())
        return UnitTakenAt(screenPoint) == unit;
    const HitPairs hits = Interact().Pick(screenPoint);
    return !hits.empty() && hits.front().value.collider->GetNode()->IsWithin(node);
}

// A bare point is given back untested, even off the screen. A node is tried place by place, so one
// whose middle is covered can still be touched where it sticks out.
std::optional<Vec2> Target::Aim() const
{
    if (!node)
        return point;
    for (const Vec2 place : PlacesOf(*node))
        if (Rect{Vec2(0), Screen::Size()}.Contains(place) && IsHitAt(place))
            return place;
    return std::nullopt;
}

void Target::Centre(Stage& stage) const
{
    if (!ShownScene())
        throw Failure("expected a scene to swipe, found none");
    SwipeTo(stage, Interact().TamuCam().ScreenToWorld(Middle()).x);
}

void Target::Reveal(Stage& stage) const
{
    constexpr float Edge = 200;
    if (!node || !ShownScene() || !node->IsWithin(ShownScene()->TamuScene()))
        return;
    if (!Between(Middle().x, Edge, Screen::Width() - Edge))
        Centre(stage);
}

void Target::BringHere(Stage& stage, int finger) const
{
    constexpr float PixelsPerStep = 30;
    constexpr int StillSteps = 3;
    // The goal shifts as the thing is picked up, and as the camera scrolls.
    for (int still = 0, left = Time::StepsIn(30); still < StillSteps; --left) {
        const Vec2 from = Fingers::Get().Position(finger);
        // What is carried has to land there, not the finger: for a landing place at x 500 and an
        // offset of 40, the finger goes to 460.
        const Vec2 wanted = LandingPlace() - CarryOffset(finger);
        const Vec2 to = glm::clamp(wanted, Vec2(0), Screen::Size());
        const float distance = glm::distance(from, to);
        // With something carried to a node, only the unclamped goal counts as arrival. If that is
        // at x -300, the finger waits at 0 and the count stays 0 until scrolling brings the goal
        // onto the screen.
        still = glm::distance(from, IsCarrying(finger) && node ? wanted : to) < 1 ? still + 1 : 0;
        if (left == 0)
            throw Failure("expected to get to {}, found it out of reach", text);
        // With 120 pixels to go this covers a quarter of the way, 30 pixels.
        stage.Move(finger, distance <= PixelsPerStep ? to : from + (to - from) * (PixelsPerStep / distance));
        stage.Step();
        // It may have been used up on the way.
        if (!Exists())
            return;
    }
}

Vec2 Target::Reach(Stage& stage) const
{
    if (!Aim())
        Reveal(stage);
    // Fails here if the target does not exist, so what follows need only tell hidden from covered.
    // Taken after Reveal, which may have moved the camera.
    const Vec2 middle = Middle();
    if (const auto aim = Aim())
        return *aim;
    if (!IsShown())
        throw Failure("expected to hit {}, found it hidden", text);
    const Fingers::Landing landing = Fingers::Probe(middle);
    const Node* instead = landing.ui ? landing.ui : landing.colliders.empty() ? nullptr : landing.colliders.front();
    throw Failure("expected to hit {}, found {} at {:.0f},{:.0f}", text, instead ? instead->Path() : "nothing",
                  middle.x, Screen::Height() - middle.y);
}

}
