#pragma once

#include "engine/core/Node.h"
#include "support/EngineTest.h"

namespace confetti {

/// The real game on the test resources, without devices. It has been started and shows its title.
class GameTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Override it with nothing to get at the data folder or the wiring before the start.
    void SetUp() override { Restart(); }

    /// Throws away the game that is running, if any, once all it wrote is on the disk, and boots a new one on the same
    /// data folder. No step has run yet.
    void Reboot();
    void RunToTitle();
    void Restart();

    /// Steps until the condition holds. If that takes longer than the limit, the test fails.
    bool WaitUntil(const std::function<bool()>& done, float limitSeconds = 30);

    /// One finger, down and up. Positions are screen pixels from the bottom left.
    void Tap(Vec2 position);
    /// On the middle of a UI node.
    void Tap(const Node* node);

    /// Files in the data folder, such as "Player.dat".
    std::optional<std::string> ReadSave(const std::string& name) const;
    void WriteSave(const std::string& name, std::string_view bytes) const;

    /// The ids of the sounds that have started since the last call, or else since the title was reached.
    std::vector<int> TakeSounds() { return std::exchange(sounds, {}); }

private:
    std::vector<int> sounds;
};

}
