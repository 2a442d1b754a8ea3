// The heads-up display, the goal banner and their goal slots.
#include "game/ui/hud/build_hud.h"

#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/animation_name.h"
#include "game/ui/hud/goal.h"
#include "game/ui/hud/goal_tip.h"
#include "game/ui/hud/level_view.h"
#include "game/ui/hud/slot_home.h"
#include "game/ui/hud/step_view.h"
#include "game/ui/shared/group_adjust.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;

// Upper limit of the "slots" value for both the heads-up display and the banner, so a scene can't
// ask for more.
constexpr int MOST_SLOTS = 16;
constexpr glm::vec2 SLOT_SIZE{90.0f, 90.0f};
constexpr glm::vec4 GOAL_NUMBER{0.16f, 0.18f, 0.30f, 1.0f};  // the ink of a goal's count

// Builds one slot under parent and ties its widgets together in a Goal. The banner and the
// heads-up display both use it, and differ only in place and in withTip. The Goal keeps references
// to the widgets and to flight, so flight has to outlive the slots made here.
Goal& BuildGoal(UiBuild& build, engine::Node& parent, const std::string& name, glm::vec2 pos,
                const MoveView& flight, bool withTip) {
    const UiSprites& s = build.sprites;
    engine::Node& node = UiParts::Rect(parent, name, pos, SLOT_SIZE).node();
    engine::Node& effectFinish = Picture(node, "effectFinish", s.glow, {0.0f, 0.0f},
                                         {130.0f, 130.0f}, {1.0f, 0.9f, 0.4f, 0.8f})
                                     .node();
    engine::Image& backImage = Picture(node, "back", s.goalBack, {0.0f, 0.0f}, SLOT_SIZE);
    // The first grade's sprite only fills the image until the Goal shows a real goal; front()
    // needs at least one grade in the list.
    engine::Image& goalImage =
        Picture(node, "icon", s.grades.front(), {0.0f, 10.0f}, {58.0f, 58.0f});
    // A clear goal crosses its grade out.
    engine::Node& clear = Picture(node, "clear", s.clearMark, {0.0f, 10.0f}, {64.0f, 64.0f}).node();
    engine::Node& finish =
        Picture(node, "finish", s.finishMark, {28.0f, -28.0f}, {40.0f, 40.0f}).node();
    // Dark on the light card, inside its lower edge.
    engine::Text& numText =
        Label(node, "num", "0", {0.0f, -28.0f}, {84.0f, 30.0f}, 28.0f, engine::FontWeight::Heavy);
    numText.color = GOAL_NUMBER;
    // These are the clips Goal plays by name: JELLY when an icon lands, the other two from
    // ShowAnim. A clip Goal starts to use has to be added here too.
    engine::ClipPlayer& anim = build.clips.Player(
        node, {AnimationName::JELLY, AnimationName::GOAL_SHOW_T, AnimationName::GOAL_SHOW});
    // A slot starts with no finished look and no cross; Goal switches these three nodes as the
    // goal's state changes.
    effectFinish.SetActive(false);
    clear.SetActive(false);
    finish.SetActive(false);
    // Null stands for a slot without a tip: Goal then ignores presses and has nothing to hide.
    GoalTip* goalTip = nullptr;
    if (withTip) {
        // Below the slot: the two vehicles that merge into the goal's.
        engine::Node& tipNode =
            Picture(node, "tip", s.panel, {0.0f, -120.0f}, {200.0f, 90.0f}).node();
        engine::Image& v1 =
            Picture(tipNode, "v1", s.grades.front(), {-55.0f, 0.0f}, {64.0f, 64.0f});
        Label(tipNode, "plus", "+", {0.0f, 0.0f}, {30.0f, 40.0f}, 34.0f);
        engine::Image& v2 = Picture(tipNode, "v2", s.grades.front(), {55.0f, 0.0f}, {64.0f, 64.0f});
        goalTip = &tipNode.AddBehaviour<GoalTip>(v1, v2);
        tipNode.SetActive(false);
    }
    Goal& goal = node.AddBehaviour<Goal>(
        GoalWidgets{
            .effectFinish = effectFinish,
            .backImage = backImage,
            .goalImage = goalImage,
            .clear = clear,
            .finish = finish,
            .numText = numText,
            .anim = anim,
            .goalMoveTemplate = flight,
            .goalTip = goalTip,
        },
        build.services.Vehicles());
    // Goal looks its icon up with the grade as index, so the order of grades matters and a grade
    // past the end throws.
    goal.nomalBack = s.goalBack;
    goal.finishBack = s.goalFinish;
    goal.vehicleSprites = s.grades;
    goal.goldSprite = s.coin;
    return goal;
}

// Builds the bar under its title, with two empty containers that LevelView fills with markers. The
// same width goes to the background, the progress image and the view.
LevelView& BuildLevelBar(UiBuild& build, engine::Node& parent, const SceneValues& values) {
    const UiSprites& s = build.sprites;
    const float width = values.Float("width", 300.0f, 1.0f, 10000.0f);
    const glm::vec2 pos = values.Vec2("position", {0.0f, 425.0f});
    engine::Node& node = UiParts::Rect(parent, "level", pos, {width, 40.0f}).node();
    Picture(node, "bar", s.bar, {0.0f, 0.0f}, {width, 12.0f}, {0.25f, 0.25f, 0.3f, 1.0f});
    engine::Image& progress =
        Picture(node, "progress", s.bar, {0.0f, 0.0f}, {width, 12.0f}, {0.3f, 0.85f, 0.4f, 1.0f});
    // LevelView shows progress as a fraction of this image through SetFillAmount, not by resizing
    // it.
    progress.filled = true;
    // Markers are placed from the bar's left end.
    engine::Node& points =
        UiParts::Rect(node, "points", {-width * 0.5f, 0.0f}, {0.0f, 0.0f}).node();
    engine::Node& stars = UiParts::Rect(node, "stars", {-width * 0.5f, 0.0f}, {0.0f, 0.0f}).node();
    engine::Text& levelText = Label(node, "levelText", "LEVEL 1", {0.0f, 34.0f}, {width, 36.0f},
                                    28.0f, engine::FontWeight::Heavy);
    LevelView& level = node.AddBehaviour<LevelView>(LevelBarWidgets{
        .levelText = levelText,
        .progressImage = progress,
        .starContainer = stars,
        .pointContainer = points,
    });
    // The view spaces markers by this width, so it has to match the drawn bar: with 300 and four
    // markers they land at 0, 100, 200 and 300 from the left end.
    level.width = width;
    const float marker = values.Float("markerSize", 28.0f, 1.0f, 1000.0f);
    // The inner function captures the size and the sprite by value, because the template keeps it
    // and can run it after this builder has returned.
    auto markerTemplate = [marker](const std::string& name, const std::string& sprite) {
        return engine::NodeTemplate(name, [marker, sprite](engine::Node& copy) {
            copy.AddBehaviour<engine::RectTransform>().SetSizeDelta(glm::vec2(marker));
            copy.AddBehaviour<engine::Image>().sprite = sprite;
        });
    };
    level.starTemplate = markerTemplate("levelStar", s.star);
    level.pointTemplate = markerTemplate("levelPoint", s.point);
    build.templates.Add(level.starTemplate);
    build.templates.Add(level.pointTemplate);
    return level;
}

// Gives the goal group's position for each count of shown slots, entry k - 1 for k slots. With a
// spacing of 100 and y at 260 the first three are (0, 260), (-50, 260) and (-100, 260). A list in
// the scene replaces them whole, y included.
std::vector<glm::vec2> Offsets(const SceneValues& values, int slots, float spacing, float y) {
    std::vector<glm::vec2> offsets;
    const nlohmann::json* given = values.Find("offsets");
    if (given == nullptr) {
        // k shown slots stand centred: the group's first slot sits (k - 1) / 2 spacings left.
        for (int k = 1; k <= slots; ++k) {
            offsets.emplace_back(-spacing * static_cast<float>(k - 1) * 0.5f, y);
        }
        return offsets;
    }
    const std::string should =
        "an array of " + std::to_string(slots) + " [x, y] positions, one per count of slots";
    // The list needs one entry per count, so a change of "slots" in a scene that gives "offsets"
    // needs a change of the list as well.
    if (!given->is_array() || given->size() != static_cast<std::size_t>(slots)) {
        values.Fail("offsets", should, given);
    }
    for (const auto& item : *given) {
        if (!item.is_array() || item.size() != 2 || !item[0].is_number() || !item[1].is_number()) {
            values.Fail("offsets", should, &item);
        }
        offsets.emplace_back(item[0].get<float>(), item[1].get<float>());
    }
    return offsets;
}

}  // namespace

// Builds a row of digit images and an infinity sign over the same centre, the sign hidden at
// first. The digits sit in their own container inside "num", so StepView can handle the whole
// number or its digits apart from the sign.
StepView& BuildStepCounter(UiBuild& build, engine::Node& parent, const std::string& name,
                           glm::vec2 pos, const SceneValues& values) {
    const UiSprites& s = build.sprites;
    const int slots = values.Int("digits", 3, 2, 9);
    const glm::vec2 digit = values.Vec2("digitSize", {36.0f, 52.0f});
    engine::Node& node = UiParts::Rect(parent, name, pos, {digit.x * slots, digit.y}).node();
    const engine::Curve curveScale =
        values.KeyedCurve("curveScale", engine::Curve::Linear(0.3f, 1.4f, 1.0f));
    const engine::Curve curveAlpha =
        values.KeyedCurve("curveAlpha", engine::Curve::Linear(0.3f, 0.3f, 1.0f));
    engine::Node& num = UiParts::Rect(node, "num", {0.0f, 0.0f}, {digit.x * slots, digit.y}).node();
    engine::Node& numContainer =
        UiParts::Rect(num, "numContainer", {0.0f, 0.0f}, {digit.x * slots, digit.y}).node();
    std::vector<engine::Image*> images;
    // Three digits 36 wide stand at x -36, 0 and 36; two would stand at -18 and 18.
    for (int i = 0; i < slots; ++i) {
        // Slots left to right, centred on the counter.
        const float x = digit.x * (static_cast<float>(i) - static_cast<float>(slots - 1) * 0.5f);
        images.push_back(&Picture(numContainer, "digit" + std::to_string(i), s.digits.front(),
                                  {x, 0.0f}, digit));
    }
    engine::Node& infinity =
        Picture(node, "infinity", s.infinity, {0.0f, 0.0f}, {digit.x * 2, digit.y}).node();
    infinity.SetActive(false);
    StepView& step = node.AddBehaviour<StepView>(StepCounterWidgets{
        .num = num,
        .numContainer = numContainer,
        .infinity = infinity,
        .images = std::move(images),
    });
    step.curveScale = curveScale;
    step.curveAlpha = curveAlpha;
    step.sprite1s = s.smallDigits;
    step.sprite2s = s.digits;
    return step;
}

// Builds the whole display and returns references into it for the caller to wire up. The nodes own
// the widgets, so the result is good only while the "hud" node lives.
HudWidgets BuildHud(UiBuild& build, engine::Node& column, const MoveView& flight) {
    const SceneValues values = build.values.Child("hud");
    engine::Node& hud = UiParts::Stretched(column, "hud").node();
    engine::ClipPlayer& clips = hud.AddBehaviour<engine::ClipPlayer>();
    // Everything of the HUD hangs from the top edge.
    engine::Node& top = build.Top(hud);

    LevelView& level = BuildLevelBar(build, top, values.Child("level"));
    Label(top, "stepLabel", values.String("stepLabel", "STEPS"), {-170.0f, 360.0f}, {140.0f, 40.0f},
          28.0f);
    StepView& step = BuildStepCounter(
        build, top, "step", values.Vec2("stepPosition", {-60.0f, 360.0f}), values.Child("step"));

    const int slots = values.Int("slots", 5, 1, MOST_SLOTS);
    const float spacing = values.Float("slotSpacing", 100.0f, 0.0f, 1000.0f);
    const float y = values.Float("goalsY", 260.0f);
    // The group starts at y, and the offsets carry y again because they are whole positions for
    // the group, not shifts from this one.
    engine::Node& group = UiParts::Rect(top, "goals", {0.0f, y}, {0.0f, 0.0f}).node();
    GroupAdjust& adjust = group.AddBehaviour<GroupAdjust>();
    adjust.offsets = Offsets(values, slots, spacing, y);
    const bool tips = values.Bool("goalTips", true);
    std::vector<Goal*> goals;
    // Slots run to the right from the group's origin, and moving the group centres them. With
    // three shown at a spacing of 100 they stand at 0, 100 and 200, and the group's offset of -100
    // brings them to -100, 0 and 100.
    for (int i = 0; i < slots; ++i) {
        goals.push_back(&BuildGoal(build, group, "goal" + std::to_string(i),
                                   {spacing * static_cast<float>(i), 0.0f}, flight, tips));
    }
    hud.SetActive(false);
    return {clips, level, step, adjust, std::move(goals)};
}

// Builds the panel, the title, their shared fade and a centred row of goals. goalsShowTime only
// sets the default length of the fade's middle part; a "fadeAfter" in the scene overrides it.
BannerWidgets BuildBanner(UiBuild& build, engine::Node& column, const MoveView& flight,
                          float goalsShowTime, std::size_t hudSlots) {
    const SceneValues values = build.values.Child("banner");
    engine::Node& banner = UiParts::Stretched(column, "goalBanner").node();
    engine::ClipPlayer& clips = banner.AddBehaviour<engine::ClipPlayer>();
    const float y = values.Float("y", 40.0f);
    // A tap on the banner skips the start animation, as one on the board does: it claims none.
    Picture(banner, "panel", build.sprites.panel, {0.0f, y}, {540.0f, 240.0f},
            {0.1f, 0.12f, 0.2f, 0.85f})
        .raycastTarget = false;
    Label(banner, "title", values.String("title", "GOALS"), {0.0f, y + 80.0f}, {400.0f, 50.0f},
          40.0f, engine::FontWeight::Heavy);
    // The banner fades in, stays while its goals enter, and fades away as they fly to the HUD,
    // so the board is clear for play.
    const float fadeAfter = values.Float("fadeAfter", goalsShowTime + 0.9f, 0.0f, 3600.0f);
    const float fade = values.Float("fadeTime", 0.35f, 0.01f, 60.0f);
    // Alpha rises to full, holds and falls again. fadeAfter counts from the end of the fade in:
    // with fade 0.35 and fadeAfter 1.5 the keys lie at 0, 0.35, 1.85 and 2.2 seconds.
    const auto alphaCurve = [&](float full) {
        return engine::Curve({{0.0f, 0.0f, 0, 0},
                              {fade, full, 0, 0},
                              {fade + fadeAfter, full, 0, 0},
                              {2.0f * fade + fadeAfter, 0.0f, 0, 0}});
    };
    // The channel names are those of the two children built above, so rename them together. The
    // panel peaks at 0.85, the alpha of its own colour, while the title goes to 1.
    engine::ClipChannel panelFade{"panel", engine::ClipProperty::Float, "alpha", alphaCurve(0.85f)};
    engine::ClipChannel titleFade{"title", engine::ClipProperty::Float, "alpha", alphaCurve(1.0f)};
    // The clip's length equals the time of the curves' last key; a shorter one would cut the fade
    // out.
    clips.AddClip(
        engine::Clip("BannerShow", 2.0f * fade + fadeAfter, false, {panelFade, titleFade}));
    // Activating the banner is enough to start the fade.
    clips.playOnEnable = "BannerShow";
    const int slots = values.Int("slots", 5, 1, MOST_SLOTS);
    // The default of 5 is checked too: a scene that gives the heads-up display 3 slots has to
    // lower the banner's count as well.
    if (slots > static_cast<int>(hudSlots)) {
        values.Fail(
            "slots",
            "at most as many slots as the heads-up display has (" + std::to_string(hudSlots) + ")",
            values.Find("slots"));
    }
    const float spacing = values.Float("slotSpacing", 110.0f, 0.0f, 1000.0f);
    engine::Node& row = UiParts::Rect(banner, "goals", {0.0f, y - 20.0f}, {0.0f, 0.0f}).node();
    std::vector<Goal*> goals;
    for (int i = 0; i < slots; ++i) {
        // The row is centred for its full count, without a GroupAdjust: five slots at a spacing of
        // 110 stand at -220, -110, 0, 110 and 220.
        const glm::vec2 home{
            spacing * (static_cast<float>(i) - static_cast<float>(slots - 1) * 0.5f), 0.0f};
        Goal& goal = BuildGoal(build, row, "goal" + std::to_string(i), home, flight, false);
        // Records the place the slot was built at, so it can be found again after the slot has
        // moved.
        goal.node().AddBehaviour<SlotHome>().home = home;
        goals.push_back(&goal);
    }
    banner.SetActive(false);
    return {clips, std::move(goals)};
}

}  // namespace game
