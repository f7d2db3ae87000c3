#pragma once

#include "config/Settings.h"
#include "engine/core/World.h"
#include "engine/system/Web.h"
#include "engine/ui/Graphic.h"
#include "platform/standins/StandIns.h"
#include "support/GameTest.h"

namespace confetti {

/// The game with the desktop's stand-ins, booted but not yet run: set things up, then RunToTitle.
class StandInTest : public GameTest {
protected:
    using GameTest::GameTest;

    void SetUp() override
    {
        Reboot();
        minimised = false;
        ProvideStandIns(dataFolder.path + "/events.jsonl", false, [this] { return minimised; });
        Engine::Provide<ILinkOpener>(std::make_unique<LinkRecorder>(links));
    }

    static Settings& EditSettings() { return Engine::System<Settings>(); }
    static StandInAdverts& Adverts() { return dynamic_cast<StandInAdverts&>(*Engine::Find<IAdvertSdk>()); }
    static StandInConsent& Consent() { return dynamic_cast<StandInConsent&>(*Engine::Find<IConsentSdk>()); }

    /// A node of an overlay, such as "Alert/title", if it shows.
    static Node* Shown(const std::string& path)
    {
        for (Node* root : World::Get().Roots())
            if (Node* node = root->Find("Overlay/" + path); node && node->ActiveInHierarchy())
                return node;
        return nullptr;
    }

    /// Taps it with a finger, and lets the answer arrive.
    void Press(const std::string& path)
    {
        Step();
        ASSERT_TRUE(Shown(path)) << path;
        Tap(Shown(path));
        Step(3);
    }

    /// The option of the grown-ups' sum that answers it, or one that does not, found as a grown-up finds it.
    static Node* GateOption(bool right)
    {
        int first = 0, second = 0;
        const Node* question = Shown("gate/content/question");
        if (!question || std::sscanf(question->Get<Text>()->text.c_str(), "%d + %d = ", &first, &second) != 2)
            return nullptr;
        for (Node* option : Shown("gate/content/options")->Children())
            if ((std::stoi(option->GetInChildren<Text>()->text) == first + second) == right)
                return option;
        return nullptr;
    }

    /// Does the sum that stands in front of what was tapped.
    void PassGate()
    {
        Step();
        Node* right = GateOption(true);
        ASSERT_TRUE(right) << "no sum shows";
        Tap(right);
        Step(3);
    }

    bool minimised = false;
    std::vector<std::string> links;

private:
    struct LinkRecorder final : ILinkOpener {
        explicit LinkRecorder(std::vector<std::string>& opened) : opened(opened) {}
        bool Open(const std::string& url) override
        {
            opened.push_back(url);
            return true;
        }

        std::vector<std::string>& opened;
    };
};

}
