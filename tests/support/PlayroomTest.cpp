/*
 * Puts the started game into a scene and plays it with fingers whose places are given in the
 * world. SetUp closes the Init panel, passes the real roles through the pool and enters the
 * playroom. Down, Move and Up each hand one touch to the engine and step it once, and Grab, Carry
 * and Drop are built from them.
 */
#include "support/PlayroomTest.h"

#include "behaviours/PlainPlacers.h"
#include "behaviours/TamuDraggerDecorator.h"
#include "config/DataManager.h"
#include "engine/input/Fingers.h"
#include "engine/render/Camera.h"
#include "framework/panels/GUIModule.h"
#include "interact/PlayCamera.h"
#include "interact/TamuRolesManager.h"

#include <algorithm>

namespace confetti {

void PlayroomTest::SetUp()
{
    Restart();
    Gui().ClosePanel(UIPanelID::Init, EUIpanelCloseType::Dispose);
    Interact().Init();
    TamuRolesManager& pool = TamuRolesManager::Instance();
    // Each real role is taken from the pool and given straight back, before Enter looks the dolls
    // up by role.
    for (const auto& [roleId, role] : DataManager::Instance().p_tamuRole)
        if (role.isRealRole == 1)
            pool.RelesaeRoleToPool(*pool.GetRolesFromPool(roleId));
    Enter(Playroom);
}

void PlayroomTest::Enter(int sceneId)
{
    Interact().ChangeToScene(sceneId);
    // A place whose doll does not exist is skipped, and a doll that is already in the scene stays
    // where it is.
    for (const DSceneRolePos& place : Scene().SceneRolePosDict)
        if (ITamuUnit* doll = Interact().FindUnit(place.RoleIndex); doll && !doll->UnitInScene())
            RestoreRole(*doll, Scene(), place);
    Step();
}

ITamuUnit& PlayroomTest::Unit(const std::string& name)
{
    // The scene's units are searched first, so that they win over others of the same name.
    for (const std::vector<ITamuUnit*>& units : {Scene().SceneUnitDict.All(), Interact().AllUnits()})
        for (ITamuUnit* unit : units)
            if (unit->TamuUnitCfg().unitName == name)
                return *unit;
    throw std::runtime_error("no unit is called " + name);
}

void PlayroomTest::LookAt(float x)
{
    Interact().TamuCam().GetNode()->SetLocalXY({x, 0});
    Interact().CameraRig().MoveCamera(0, 0);
    Step();
}

void PlayroomTest::Down(int finger, Vec2 position)
{
    // Converted with the camera as it is now: a finger that is held does not follow a later move
    // of the camera.
    Fingers::Get().Down(finger, Interact().TamuCam().WorldToScreen(position));
    Step();
}

void PlayroomTest::Move(int finger, Vec2 position)
{
    Fingers::Get().Move(finger, Interact().TamuCam().WorldToScreen(position));
    Step();
}

void PlayroomTest::Up(int finger)
{
    Fingers::Get().Up(finger, Fingers::Get().Position(finger));
    Step();
}

void PlayroomTest::Grab(int finger, const ITamuUnit& unit)
{
    // A doll is taken by its waist, clear of any hat.
    const Vec2 place = unit.As<TamuPlacerRole>() ? Vec2(unit.TrsTamu()->Position())
                                                 : unit.As<TamuDraggerDecorator>()->DragCollider->InnerPoint();
    Down(finger, place);
    // The small move upwards turns the touch into a drag, and the extra step lets it get going
    // before Carry reads its offsets.
    Move(finger, place + Vec2(0, 0.2f));
    Step();
}

void PlayroomTest::Carry(int finger, const ITamuUnit& unit, Vec2 position)
{
    // It has grown by then, and its drop node stays where it is.
    Wait(0.15f);
    // Solved backwards from the drop node. For a target of (3, 0), a drop node offset of (0, -1)
    // and a drag offset of (0, 0.5), the finger goes to (3, 0.5).
    Move(finger, position - unit.DropNodeOffset() - unit.As<TamuDraggerDecorator>()->DragOffset());
}

void PlayroomTest::Drop(const ITamuUnit& unit, Vec2 position)
{
    Grab(0, unit);
    Carry(0, unit, position);
    Up(0);
}

bool PlayroomTest::IsLooping(int soundId)
{
    return std::ranges::any_of(Audio().LiveSounds(),
                               [soundId](const AudioClipBase& sound) { return sound.AudioCfgID() == soundId; });
}

}
