/*
 * Checks how a press on the screen reaches the interface's widgets, and when it is left to the
 * game instead. A test builds buttons and graphics under the fixture's canvas, then sends presses
 * through the fixture's frames or straight through the pointer. UiInput::Process handles the
 * pointer before the scene's frame runs, so a press the interface claims is already marked when
 * GameTouches looks at it in Update. Results are gathered as click names, counters and a log of
 * down and up events, and compared with what the test expects.
 */
#include "engine/ui/ui_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Counts the presses the game sees, the way the shooter looks at the pointer in Update.
class GameTouches : public Behaviour {
public:
    // Total since the test began; a test that checks several presses one by one sets it back to
    // zero between them.
    int presses = 0;
    void Update() override {
        // Asks for the game's view of the press, not for wentDown, which the fixture also sets for
        // a press on a button.
        if (scene().pointer().GameWentDown()) {
            ++presses;
        }
    }
};

// A widget that hears the pointer going down and up on it, as a goal slot does for its tip.
class PressWatcher : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Borrowed from the test, which must set it before the first press: both handlers write
    // through it without a null check.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
};

// 1080 x 1920 pixels: 2 pixels per canvas unit. Screen points below are in pixels.
class UiInputTest : public UiFixture {
protected:
    // A button of 100 x 60 canvas units with its image, centred at canvas point `center`.
    Button& AddButton(Node& parent, const std::string& name, glm::vec2 center) {
        // Both anchors are at the parent's corner, so `center` is measured from there: {270, 480}
        // gives a button from 220 to 320 in x and from 450 to 510 in y.
        auto& rect = AddRect(parent, name, {0, 0}, {100, 60}, center);
        rect.node().AddBehaviour<Image>();
        Button& button = rect.node().AddBehaviour<Button>();
        // The name is captured by value, because the listener outlives this call's argument.
        button.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // {270, 480}, the middle of the canvas, becomes {540, 960}, the middle of the screen.
    static glm::vec2 Pixels(glm::vec2 canvasPoint) { return canvasPoint * 2.0f; }

    // Needs the fixture's scene, which exists by now because base members are built before these.
    GameTouches& game = scene.CreateNode("Game").AddBehaviour<GameTouches>();
    std::vector<std::string> clicks;
};

TEST_F(UiInputTest, ListenersRunInTheOrderAddedOnReleaseOverTheButton) {
    Button& button = AddButton(canvasNode, "play", {270, 480});
    std::vector<int> order;
    // AddButton has already added the listener that fills `clicks`; these three come after it and
    // write to a list of their own.
    for (int i = 1; i <= 3; ++i) {
        button.AddListener([&order, i] { order.push_back(i); });
    }
    Down(Pixels({270, 480}));
    EXPECT_TRUE(order.empty()) << "a button clicks on release, not on press";
    Up(Pixels({300, 500}));  // still on the button
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(UiInputTest, AListenerAddedDuringAClickRunsFromTheNextClickOn) {
    Button& button = AddButton(canvasNode, "play", {270, 480});
    int late = 0;
    // Each click adds one more listener while the button is running its list. The second tap runs
    // the one added by the first and adds another that has yet to run, so `late` ends at 1, not 2.
    button.AddListener([&] { button.AddListener([&late] { ++late; }); });
    Tap(Pixels({270, 480}));
    EXPECT_EQ(late, 0);
    Tap(Pixels({270, 480}));
    EXPECT_EQ(late, 1);
}

TEST_F(UiInputTest, EdgesWithinOneFrameAreHandledInTheOrderTheyCame) {
    AddButton(canvasNode, "left", {100, 480});
    AddButton(canvasNode, "right", {400, 480});
    Pointer& pointer = scene.pointer();
    // The fixture's Frame treats a press and a release together as a press that was then released,
    // so the opposite order needs Press and Release on the pointer itself. NextFrame comes last:
    // edges set before the call are still there for Process, and are gone before the next ones are
    // set.
    const auto frame = [&] {
        input.Process(pointer);
        scene.RunFrame(1.0f / 60.0f, 0.0);
        pointer.NextFrame();
    };
    // A quick click: pressed and lifted between two frames.
    pointer.Press(Pixels({100, 480}));
    pointer.Release(Pixels({100, 480}));
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"left"}));

    // Lifted off "left" (pressed in an earlier frame), then pressed on "right": neither clicks,
    // and "right" clicks on its own release.
    pointer.Press(Pixels({100, 480}));
    frame();
    // At y 600 the pointer is outside "left", which ends at 510, so the earlier press is lost
    // before the new one starts.
    pointer.Release(Pixels({100, 600}));
    pointer.Press(Pixels({400, 480}));
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"left"}));
    pointer.Release(Pixels({400, 480}));
    frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"left", "right"}));
}

TEST_F(UiInputTest, ATapOnAButtonThatCannotBeUsedNowRunsItsRefusedListeners) {
    Button& button = AddButton(canvasNode, "buy", {270, 480});
    int refused = 0;
    button.AddRefusedListener([&refused] { ++refused; });
    // The button's own flag is off with no locking group above it, the case in which a tap is
    // answered by the refused listeners.
    button.interactable = false;
    Tap(Pixels({270, 480}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(refused, 1) << "it says why";
    button.interactable = true;
    Tap(Pixels({270, 480}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"buy"}));
    EXPECT_EQ(refused, 1);
    // Locked by a group above (a popup on its way out): silent.
    canvasNode.AddBehaviour<CanvasGroup>().interactable = false;
    // Both switches are off now and the group's wins: with the button's own flag alone the count
    // would go up to 2.
    button.interactable = false;
    Tap(Pixels({270, 480}));
    EXPECT_EQ(refused, 1);
}

TEST_F(UiInputTest, OnlyAPressAndReleaseOnTheSameButtonClicks) {
    AddButton(canvasNode, "left", {100, 480});
    AddButton(canvasNode, "right", {400, 480});
    struct Case {
        const char* what;
        glm::vec2 down, up;
        std::vector<std::string> clicks;
    };
    // The left button covers x 50 to 150 and y 450 to 510, so {149, 509} is one unit inside its
    // corner, and y 600 is clear of both buttons.
    const Case cases[] = {
        {"tap", {100, 480}, {100, 480}, {"left"}},
        {"moved off before release", {100, 480}, {100, 600}, {}},
        {"moved to another button", {100, 480}, {400, 480}, {}},
        {"pressed beside, released on it", {100, 600}, {100, 480}, {}},
        {"released on the far edge", {100, 480}, {149, 509}, {"left"}},
    };
    for (const Case& c : cases) {
        // The list grows over the whole test, so without this a case would also see the clicks of
        // the cases before it.
        clicks.clear();
        Down(Pixels(c.down));
        Up(Pixels(c.up));
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(UiInputTest, AButtonThatCannotBeUsedIgnoresTapsButStillKeepsThemFromTheGame) {
    Button& plain = AddButton(canvasNode, "off", {270, 480});
    plain.interactable = false;
    Tap(Pixels({270, 480}));

    Button& grouped = AddButton(canvasNode, "locked", {270, 200});
    // The group sits on the button's own node and locks it from there, though the button's own
    // flag stays on.
    grouped.node().AddBehaviour<CanvasGroup>().interactable = false;
    Tap(Pixels({270, 200}));

    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(plain.IsInteractable());
    EXPECT_FALSE(grouped.IsInteractable());
    // Counts both taps together: a button out of use still catches the press with its image.
    EXPECT_EQ(game.presses, 0);
}

TEST_F(UiInputTest, TheInterfaceClaimsPressesOnItsGraphicsOnly) {
    AddButton(canvasNode, "play", {270, 480});
    auto& backdrop = AddRect(canvasNode, "Backdrop", {0, 0}, {540, 100}, {270, 50});
    backdrop.node().AddBehaviour<Image>();  // handles nothing, but covers the board
    auto& label = AddRect(canvasNode, "Label", {0, 0}, {540, 100}, {270, 800});
    label.node().AddBehaviour<Text>().text = "LEVEL 1";

    struct Case {
        const char* what;
        glm::vec2 at;
        int gamePresses;
    };
    // The backdrop covers y 0 to 100, the button 450 to 510 and the label 750 to 850, so y 650
    // meets none of them.
    const Case cases[] = {
        {"on a button", {270, 480}, 0},
        {"on a backdrop image", {270, 50}, 0},
        {"on a text label", {270, 800}, 1},
        {"on empty screen", {270, 650}, 1},
    };
    for (const Case& c : cases) {
        // A tap is two frames but one press, so a tap that reaches the game counts 1.
        game.presses = 0;
        Tap(Pixels(c.at));
        EXPECT_EQ(game.presses, c.gamePresses) << c.what;
    }
}

TEST_F(UiInputTest, ThePressGoesToTheTopmostGraphic) {
    AddButton(canvasNode, "under", {270, 480});
    AddButton(canvasNode, "over", {290, 480});  // a later sibling, drawn on top
    // x 280 lies in both buttons, 220 to 320 and 240 to 340, so the drawing order has to decide.
    Tap(Pixels({280, 480}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"over"}));

    clicks.clear();
    Button& parent = AddButton(canvasNode, "parent", {270, 200});
    // The child is as large as its parent and is placed from the parent's corner: {220, 170} plus
    // {50, 30} is {270, 200}, so it covers the parent completely.
    Button& child = AddButton(parent.node(), "child", {50, 30});  // the parent's centre
    Tap(Pixels({270, 200}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"child"}));

    clicks.clear();
    // A hidden node takes no hits, so the same point now finds the parent behind it.
    child.node().SetActive(false);
    Tap(Pixels({270, 200}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"parent"}));
}

TEST_F(UiInputTest, GraphicsThatLetHitsThroughDoNotShieldWhatIsBelow) {
    AddButton(canvasNode, "play", {270, 480});
    auto& glow = AddRect(canvasNode, "Glow", {0, 0}, {300, 300}, {270, 480});
    // Two ways to let a press through: this image opts out by itself, while the popup's image
    // keeps its default and is opened by the group on its node. Both are later siblings that cover
    // the button, so either would stop the tap if it took hits.
    glow.node().AddBehaviour<Image>().raycastTarget = false;
    auto& fading = AddRect(canvasNode, "Fading popup", {0, 0}, {300, 300}, {270, 480});
    fading.node().AddBehaviour<Image>();
    fading.node().AddBehaviour<CanvasGroup>().blocksRaycasts = false;
    Tap(Pixels({270, 480}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(UiInputTest, ALabelOnAButtonPassesItsPressToTheButton) {
    Button& button = AddButton(canvasNode, "play", {270, 480});
    auto& label = AddRect(button.node(), "Label", {0.5f, 0.5f}, {80, 40});
    // Switched on so that the label, lying over the button's image, is what the press hits; it
    // handles no click itself, so the press has to go on to its parent.
    label.node().AddBehaviour<Text>().raycastTarget = true;
    Tap(Pixels({270, 480}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(UiInputTest, PointerDownAndUpReachTheWidgetThatWasPressed) {
    std::vector<std::string> log;
    auto& slot = AddRect(canvasNode, "Goal", {0, 0}, {80, 80}, {100, 900});
    slot.node().AddBehaviour<Image>();
    slot.node().AddBehaviour<PressWatcher>().log = &log;

    // The slot covers x 60 to 140 and y 860 to 940. The up event belongs to the widget that took
    // the press, wherever the pointer is by then.
    Down(Pixels({100, 900}));
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    Up(Pixels({400, 100}));  // far away: the tip must still hide
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    Down(Pixels({400, 100}));
    Up(Pixels({100, 900}));  // a release without a press on it
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiInputTest, APressAndReleaseWithinOneFrameClick) {
    AddButton(canvasNode, "play", {270, 480});
    // With both flags set, Frame also sets pressReleased, and a single Process has to handle the
    // press and then the release.
    Frame(true, true, Pixels({270, 480}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
}

TEST_F(UiInputTest, AButtonHiddenBetweenPressAndReleaseDoesNotClick) {
    Button& button = AddButton(canvasNode, "play", {270, 480});
    Down(Pixels({270, 480}));
    // The release comes at the very point of the press, so only the hiding can stop the click.
    button.node().SetActive(false);
    Up(Pixels({270, 480}));
    EXPECT_TRUE(clicks.empty());
}

// A press belongs to what the button was when the finger went down: a popup that finished
// opening, or a button switched on, between press and release does not turn it into a click.
TEST_F(UiInputTest, APressMadeWhileTheButtonCouldNotTakeItDoesNotClickLater) {
    Button& button = AddButton(canvasNode, "buy", {270, 480});
    int refused = 0;
    button.AddRefusedListener([&refused] { ++refused; });
    // The button is locked by this group first and by its own flag later. Both lose the click, but
    // only the button's own flag runs the refused listeners.
    auto& opening = button.node().AddBehaviour<CanvasGroup>();
    opening.interactable = false;
    Down(Pixels({270, 480}));
    opening.interactable = true;
    Up(Pixels({270, 480}));
    EXPECT_TRUE(clicks.empty()) << "pressed while its popup was locked";
    EXPECT_EQ(refused, 0) << "silent, as a locked button is";

    button.interactable = false;
    Down(Pixels({270, 480}));
    button.interactable = true;
    Up(Pixels({270, 480}));
    EXPECT_TRUE(clicks.empty()) << "pressed while it was off";
    EXPECT_EQ(refused, 1) << "the press was refused, and says why";

    Tap(Pixels({270, 480}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"buy"})) << "a fresh tap clicks";
}

TEST_F(UiInputTest, ACancelledTouchLiftsThePressWithoutAClick) {
    std::vector<std::string> log;
    AddButton(canvasNode, "play", {270, 480}).node().AddBehaviour<PressWatcher>().log = &log;
    Down(Pixels({270, 480}));
    Pointer& pointer = scene.pointer();
    // Ends the frame of the press. Without it Cancel would meet a press made in the same frame and
    // undo it, as in the second half of the test, leaving `cancelled` false.
    pointer.NextFrame();
    pointer.Cancel();
    EXPECT_TRUE(pointer.cancelled);
    EXPECT_FALSE(pointer.held);
    // No scene frame follows: Process delivers the up event by itself.
    input.Process(pointer);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"})) << "the pressed look goes";
    EXPECT_TRUE(clicks.empty());

    // A press cancelled in its own frame never was one.
    pointer.NextFrame();
    pointer.Press(Pixels({270, 480}));
    pointer.Cancel();
    EXPECT_FALSE(pointer.wentDown);
    EXPECT_FALSE(pointer.cancelled);
    input.Process(pointer);
    // Still the two entries from before: the undone press sent neither a down nor an up.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiInputTest, BotsFindButtonsByNameAndPressThemAsATapWould) {
    std::vector<std::string> log;
    Node& popup = canvasNode.CreateChild("Popup");
    Button& retry = AddButton(popup, "retryBtn", {270, 480});
    retry.node().AddBehaviour<PressWatcher>().log = &log;
    popup.SetActive(false);

    ASSERT_EQ(input.FindButton("retryBtn"), &retry);  // hidden buttons are found too
    EXPECT_EQ(input.FindButton("nothing"), nullptr);
    // False means that nothing was sent at all, neither a click nor a down or up event.
    EXPECT_FALSE(input.Press(retry)) << "a hidden button cannot be tapped";
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(log.empty());

    popup.SetActive(true);
    // Goes through the same handlers as a finger would: down, up and the click have all run when
    // the call returns.
    EXPECT_TRUE(input.Press(retry));
    EXPECT_EQ(clicks, (std::vector<std::string>{"retryBtn"}));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    // Visible but switched off is refused too, and the click list keeps its one entry from before.
    retry.interactable = false;
    EXPECT_FALSE(input.Press(retry));
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace engine
