/*
 * Runs the whole game under a test: it boots it again on the same data folder, steps it until a
 * condition holds, taps it and reads or writes its saves. Time passes through Step, so limits
 * count in game steps and not by the clock.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/input/Fingers.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioModule.h"
#include "framework/panels/GUIModule.h"
#include "support/CacheProbe.h"

namespace confetti {

void GameTest::Reboot()
{
    // A quit drops the icon files still queued, and the next start would fetch those icons again at random.
    CacheProbe::SettleIconFiles();
    // Copied out first, as the engine that holds them is destroyed next. The new one is built in
    // the same place, so the member stays valid.
    const EngineOptions options = engine.Options();
    std::destroy_at(&engine);
    std::construct_at(&engine, options);
    Boot();
}

void GameTest::RunToTitle()
{
    WaitUntil([] { return Engine::Find<GUIModule>() && Gui().CurShowPanelID() == UIPanelID::Init; });
    // Sounds from before the title are forgotten, so tests see just what follows.
    sounds.clear();
    Audio().SoundStarted.Add(&engine, [this](int id) { sounds.push_back(id); });
}

void GameTest::Restart()
{
    Reboot();
    RunToTitle();
}

bool GameTest::WaitUntil(const std::function<bool()>& done, float limitSeconds)
{
    for (int steps = Time::StepsIn(limitSeconds); !done(); Step()) {
        if (steps-- == 0) {
            ADD_FAILURE() << "still waiting after " << limitSeconds << " s";
            return false;
        }
    }
    return true;
}

void GameTest::Tap(Vec2 position)
{
    // Press and release fall in separate steps, so the game sees both.
    Fingers::Get().Down(0, position);
    Step();
    Fingers::Get().Up(0, position);
    Step();
}

void GameTest::Tap(const Node* node)
{
    Tap(node->Need<RectTransform>()->ScreenRect().Center());
}

std::optional<std::string> GameTest::ReadSave(const std::string& name) const
{
    // Writes still queued have to reach the disk before the file is read.
    Files::Settle();
    CacheProbe::SettleIconFiles();
    return Files::Read(dataFolder.path + "/" + name);
}

void GameTest::WriteSave(const std::string& name, std::string_view bytes) const
{
    ASSERT_TRUE(Files::Write(dataFolder.path + "/" + name, bytes));
}

}
