// How long the script player lets an action wait before the run gives up, counted in frames.
#include "app/sim/script_player.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/sim/script.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

class ScriptPlayerTest : public testing_support::SimFixture, public ::testing::Test {
protected:
    // Plays the script with the give-up after `timeoutFrames` until it is done or frame 200;
    // the frame at which it stopped, and the message when it gave up.
    std::pair<long long, std::string> Play(const std::string& lines, long long timeoutFrames) {
        std::istringstream text(lines);
        sim::ScriptPlayer player(sim::ParseScript(text), timeoutFrames);
        sim::Session session(options, nullptr);
        try {
            while (session.FrameCount() < 200 &&
                   player.BeforeFrame(session) == sim::ScriptPlayer::Status::Running) {
                session.Frame();
            }
        } catch (const sim::ActionTimeout& e) {
            return {static_cast<long long>(session.FrameCount()), e.what()};
        }
        return {static_cast<long long>(session.FrameCount()), ""};
    }
};

TEST_F(ScriptPlayerTest, AButtonThatNeverComesGivesUpAfterTheFramesNamingTheLine) {
    // The home screen never shows retry.
    const auto [frame, message] = Play("{\"wait\": 3}\n{\"press\": \"retry\"}\n", 30);
    EXPECT_EQ(frame, 3 + 31);
    EXPECT_NE(message.find("script line 2"), std::string::npos) << message;
    EXPECT_NE(message.find("within 30 frames of game time"), std::string::npos) << message;
}

TEST_F(ScriptPlayerTest, TheGiveUpNamesWholeSecondsAndMinutes) {
    EXPECT_NE(Play("{\"press\": \"retry\"}\n", 120).second.find("within 2 seconds"),
              std::string::npos);
    EXPECT_EQ(Play("{\"press\": \"retry\"}\n", sim::ScriptPlayer::TIMEOUT_FRAMES).first, 200)
        << "the runner's own give-up lets it wait 10 minutes";
}

TEST_F(ScriptPlayerTest, AWaitForFramesOutlastsTheGiveUp) {
    const auto [frame, message] = Play("{\"wait\": 50}\n{\"press\": \"play\"}\n", 10);
    EXPECT_EQ(message, "");
    EXPECT_EQ(frame, 52) << "the wait ran its 50 frames, play was pressed in the next one";
}

}  // namespace
