/*
 * Checks what a 2D ray cast hits, in which order, and which points the collider shapes cover. The
 * ray cast tests build nodes with box colliders that all stay at the same place, so that only
 * sorting and visibility decide the result. The shape tests ask the colliders directly, without a
 * ray.
 */
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace confetti {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    static Node* Box(const char* name, Node* parent = nullptr)
    {
        Node* node = Node::Create(name, parent);
        node->Add<BoxCollider2D>();
        return node;
    }

    // Casts a default ray and gives the names of what it hits, nearest first and no more than the
    // limit.
    static std::vector<std::string> Hits(int most = 10)
    {
        std::vector<std::string> names;
        for (const RaycastHit2D& hit : Physics2D::Raycast(Ray(), most))
            names.push_back(hit.collider->GetNode()->name);
        return names;
    }
};

TEST_F(PhysicsTest, HitsComeFrontToBackAndTheLimitDropsTheFarthest)
{
    // The hat leads with its own order of 9. The rest of the doll shares the order 5, where a
    // later child comes before an earlier one and the doll itself is last. The backdrop, without a
    // group, comes even after the table at -3.
    Node* doll = Box("doll");
    doll->Add<HitGroup>()->order = 5;
    Box("arm", doll);
    Box("hat", doll)->Add<HitGroup>()->order = 9;
    Box("mouth", doll);
    Box("table")->Add<HitGroup>()->order = -3;
    Box("backdrop");

    EXPECT_THAT(Hits(), ElementsAre("hat", "mouth", "arm", "doll", "table", "backdrop"));
    // The limit must apply after sorting: the first two boxes made are the doll and the arm.
    EXPECT_THAT(Hits(2), ElementsAre("hat", "mouth"));
}

TEST_F(PhysicsTest, WhatCannotBeSeenIsNotHit)
{
    Box("disabled")->Get<Collider2D>()->SetEnabled(false);
    Box("destroyed")->Destroy();
    Box("shrunk")->SetLocalScale({0, 1, 1});
    Box("in the UI")->layer = Layer::UI;
    Node* parked = Node::Create("parked");
    // The child stays active itself and is hidden only through its parent.
    Box("child", parked);
    parked->SetActive(false);
    EXPECT_THAT(Hits(), IsEmpty());

    // The original stays switched off, so the one hit is the clone's child.
    parked->Clone()->SetActive(true);
    EXPECT_THAT(Hits(), ElementsAre("child"));
}

TEST_F(PhysicsTest, ShapesFollowTheirNodesTurnAndScale)
{
    Node* node = Node::Create("shape");
    node->SetLocalPosition({10, 0, 3});
    node->SetLocalAngles({0, 0, 90});
    // A unit shape becomes 4 wide, and the quarter turn makes that its height: it spans 9.5 to
    // 10.5 across and -2 to 2 up. The negative width and the flat depth must not matter.
    node->SetLocalScale({-4, 1, 0});
    const Collider2D* box = node->Add<BoxCollider2D>();
    const Collider2D* circle = node->Add<CircleCollider2D>();

    for (const Collider2D* shape : {box, circle}) {
        EXPECT_TRUE(shape->Contains({10, 1.9f}));
        EXPECT_FALSE(shape->Contains({10.6f, 0}));
        EXPECT_LT(glm::distance(shape->Bounds().min, Vec2(9.5f, -2)), 1e-4f);
        EXPECT_LT(glm::distance(shape->Bounds().size, Vec2(1, 4)), 1e-4f);
    }
    // A point near the corner tells the shapes apart. For the stretched circle, (0.45 / 0.5)² +
    // (1.9 / 2)² is about 1.71, more than 1 and so outside.
    EXPECT_TRUE(box->Contains({10.45f, 1.9f}));
    EXPECT_FALSE(circle->Contains({10.45f, 1.9f}));
}

TEST_F(PhysicsTest, APolygonCoversAllItsPathsAndKnowsAPointInside)
{
    auto* polygon = Node::Create("cup")->Add<PolygonCollider2D>();
    // A cup with walls 1 thick. The middle of its bounds lies in the hollow, so InnerPoint cannot
    // simply return that.
    polygon->paths = {{{0, 0}, {5, 0}, {5, 5}, {4, 5}, {4, 1}, {1, 1}, {1, 5}, {0, 5}}};
    polygon->GetNode()->SetLocalXY({100, 0});
    EXPECT_FALSE(polygon->Contains(polygon->Bounds().Center()));
    EXPECT_TRUE(polygon->Contains(polygon->InnerPoint()));

    // A bar across the cup. It fills the middle, and at 100.5 it lies over the left wall, where
    // two layers must not cancel each other out.
    polygon->paths.push_back({{0, 2}, {5, 2}, {5, 3}, {0, 3}});
    EXPECT_TRUE(polygon->Contains({102.5f, 2.5f}));
    EXPECT_TRUE(polygon->Contains({100.5f, 2.5f})) << "where two paths overlap";
}

}
}
