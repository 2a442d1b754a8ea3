// SHARE on the win popup: it shows for a win that has a code, hands that code on at a press and
// says what came of it; a win without a code, or nowhere to share it, shows no SHARE.
#include "game/ui/popups/share_button.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

// A sharing that answers as told and keeps what it was given.
class SharingThatAnswers final : public engine::Sharing {
public:
    explicit SharingThatAnswers(Outcome outcome) : outcome_(outcome) {}
    Outcome Share(const std::string& code) override {
        shared.push_back(code);
        return outcome_;
    }
    std::vector<std::string> shared;

private:
    Outcome outcome_;
};

class ShareButtonRun : public testing_support::SimFixture, public ::testing::Test {
protected:
    // The bot plays level 4 on a fresh save until its win popup takes presses.
    void WinLevel(sim::Session& session) {
        sim::Bot bot(options.seed);
        while (session.FrameCount() < 2400 && !session.CanPress("next")) {
            bot.BeforeFrame(session);
            session.Frame();
        }
        ASSERT_TRUE(session.CanPress("next")) << "the bot won no level";
    }
    void SetUp() override {
        options.level = 3;
        options.seed = 7;
    }
};

TEST_F(ShareButtonRun, AWinOffersItsCodeAndAPressHandsItOnAndSaysSo) {
    struct Case {
        engine::Sharing::Outcome outcome;
        std::string note;  // empty: no note shows
    };
    for (const Case& c : {
             Case{engine::Sharing::Outcome::CodeCopied, "CODE COPIED"},
             Case{engine::Sharing::Outcome::LinkCopied, "LINK COPIED"},
             Case{engine::Sharing::Outcome::SheetOpened, ""},
             Case{engine::Sharing::Outcome::Failed, "COULD NOT COPY"},
         }) {
        std::filesystem::remove(options.save);
        sim::Session session(options, nullptr);
        SharingThatAnswers sharing(c.outcome);
        game::UIManager& ui = session.GameRun().Ui();
        ui.SetSharing(&sharing);
        WinLevel(session);
        const std::string code = session.GameRun().Controller().LastWinCode();
        ASSERT_FALSE(code.empty());
        ASSERT_TRUE(session.CanPress("winShare")) << "SHARE shows on the win popup";
        session.Press("winShare");
        session.Frame();
        EXPECT_EQ(sharing.shared, std::vector<std::string>{code});
        const engine::Node* note = ui.winShare.node().Parent()->Find("winShareNote");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->ActiveInHierarchy(), !c.note.empty()) << c.note;
        if (!c.note.empty()) {
            EXPECT_EQ(note->GetBehaviour<engine::Text>()->text, c.note);
            // The note goes after a moment; SHARE stays.
            for (int i = 0; i < 60 * 3; ++i) {
                session.Frame();
            }
            EXPECT_FALSE(note->ActiveInHierarchy()) << c.note;
            EXPECT_TRUE(session.CanPress("winShare"));
        }
        session.End();
    }
}

TEST_F(ShareButtonRun, TheRunnerWritesTheSharedCodeInItsTrace) {
    std::ostringstream written;
    {
        sim::Session session(options, &written);
        WinLevel(session);
        session.Press("winShare");
        session.Frame();
        session.End();
    }
    std::string replay;
    std::string shared;
    std::istringstream lines(written.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json value = nlohmann::json::parse(line);
        if (value.contains("replay")) {
            replay = value["replay"];
        }
        if (value.contains("shared")) {
            shared = value["shared"];
        }
    }
    EXPECT_FALSE(replay.empty()) << written.str();
    EXPECT_EQ(shared, replay);
}

TEST_F(ShareButtonRun, NowhereToShareShowsNoShare) {
    sim::Session session(options, nullptr);
    session.GameRun().Ui().SetSharing(nullptr);
    WinLevel(session);
    EXPECT_FALSE(session.CanPress("winShare"));
    session.End();
}

}  // namespace
