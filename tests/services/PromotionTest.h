#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "framework/panels/GUIModule.h"
#include "platform/CurlWebClient.h"
#include "services/StandInTest.h"
#include "services/promotion/CPNSData.h"
#include "support/CacheProbe.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace confetti {

/// The game with the real web client, and a server that no setting names yet.
class PromotionTest : public StandInTest {
protected:
    void SetUp() override
    {
        StandInTest::SetUp();
        Engine::Provide(MakeWebClient());
        EditSettings().applicationId = "org.example.confetti";
        CPNSData::Instance().OnLogEvent.Add(&engine, [this](const std::string& name) { events.push_back(name); });
    }

    /// A node of the title.
    static Node* OnTitle(const std::string& path)
    {
        return Gui().GetExistedPanel(UIPanelID::Init)->GetNode()->Need(path);
    }

    /// Takes an answer of the cross-promotion feed as the game does, but on this thread and at once.
    static void ReadConfig(std::string_view text)
    {
        Feeds::Warnings warnings;
        std::optional<Config::ConfigData> read = Config::Read(Data::Parse(text), warnings);
        for (const std::string& warning : warnings)
            Log::Warning("{}", warning);
        if (read)
            CPNSData::Instance().config.Take(std::move(*read));
    }

    /// A start without a host for the pages that show kept icons removes the cache. This one has such a host, whose
    /// feed lists no app.
    void KeepIcons()
    {
        EditSettings().loadingPromotionHost = server.Host();
        server.Serve("/loadingcp/config", {R"({"games": []})"});
    }

    /// Lets the icons' files reach the disk, and then the index that names them once they are there: a quit does not
    /// wait for them.
    void SettleCache()
    {
        CacheProbe::SettleIconFiles();
        Step();
        CacheProbe::SettleIconFiles();
    }

    void TapAndSettle(const Node* node)
    {
        Step();
        Tap(node);
        Step();
    }

    /// Taps a way out of the game, and answers the sum that then stands in front of it.
    void TapWayOut(const Node* node)
    {
        TapAndSettle(node);
        PassGate();
    }

    LoopbackServer server;
    std::vector<std::string> events;
};

}
