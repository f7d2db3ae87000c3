#pragma once

#include "engine/core/Node.h"
#include "interact/AbsTamuScene.h"
#include "interact/TamuInteractManager.h"
#include "support/GameTest.h"

namespace confetti {

/// The real game in a scene, by default the fixture playroom. It has its dolls but no HUD, so that every touch reaches
/// the scene. Positions are in the world.
class PlayroomTest : public GameTest {
protected:
    static constexpr int Playroom = 19;
    static constexpr int Porch = 18;

    using GameTest::GameTest;
    void SetUp() override;

    /// Shows the scene, and puts its dolls where they were left.
    void Enter(int sceneId);
    static AbsTamuScene& Scene() { return *Interact().CurScene(); }
    /// The unit of that name; the shown scene's if it has one.
    static ITamuUnit& Unit(const std::string& name);
    /// A node of the unit of that name.
    static Node* NodeOf(const std::string& unit, std::string_view path = {})
    {
        return Unit(unit).TrsTamu()->Need(path);
    }
    /// Where its drop node is.
    static Vec2 FootOf(const ITamuUnit& unit) { return unit.TrsDropRoot()->Position(); }
    /// From the pixels of a backdrop.
    static Vec2 At(float x, float y) { return Vec2(x - 960, 540 - y) / PixelsPerUnit; }
    /// Jumps the camera there.
    void LookAt(float x);

    void Down(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Up(int finger);
    /// One finger, on that node of the unit of that name.
    void TapOn(const std::string& unit, std::string_view path = {})
    {
        Down(0, NodeOf(unit, path)->Position());
        Up(0);
    }
    /// Puts a finger on the unit, and moves it until the drag has started.
    void Grab(int finger, const ITamuUnit& unit);
    /// Moves the finger until the drop node of the unit that it drags is there.
    void Carry(int finger, const ITamuUnit& unit, Vec2 position);
    /// All of it, with finger 0.
    void Drop(const ITamuUnit& unit, Vec2 position);

    static bool IsLooping(int soundId);
};

}
