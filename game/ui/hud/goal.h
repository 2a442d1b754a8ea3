#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "game/common/playable.h"

namespace engine {
class ClipPlayer;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class VehicleContainer;

class GoalTip;
class MoveView;

// A goal slot's widgets, made by its builder.
struct GoalWidgets {
    engine::Node& effectFinish;  // shown while the goal is complete
    engine::Image& backImage;
    engine::Image& goalImage;
    engine::Node& clear;   // crosses the icon out: a clear goal
    engine::Node& finish;  // marker of a complete goal
    engine::Text& numText;
    engine::ClipPlayer& anim;          // "GoalShowT", "GoalShow" and "Jelly"
    const MoveView& goalMoveTemplate;  // the icons that fly to the slot
    GoalTip* goalTip;                  // optional: null for a slot without a tip
};

// One goal slot of the banner or the heads-up display: collect gold (an icon), clear the board of
// a grade (the grade's icon crossed out and, during play, how many of it are still on the board),
// or compose vehicles of a grade (the grade's icon and the merges still to make).
//
// A slot shows compose goals in one of two modes. Direct mode sets icon and number at once.
// Change mode only lets the number drop, and only through flying icons: each queued merge
// position of the grade sends an icon from the board to the slot; when one lands the slot
// wobbles ("Jelly") and shows the new number, or its finished look at 0.
//
// Pressing a compose goal of the heads-up display during play (change mode, grade 1 or above)
// shows its tip with the grade below, twice; releasing hides it.
class Goal : public engine::Behaviour,
             public GoalWidgets,
             public IPlayable,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler {
public:
    // Icons fly from the merge positions the container keeps.
    Goal(const GoalWidgets& widgets, VehicleContainer& vehicles)
        : GoalWidgets(widgets), vehicles_(vehicles) {}

    // From the scene.
    std::string nomalBack;                    // background of an open goal
    std::string finishBack;                   // background of a complete goal
    std::vector<std::string> vehicleSprites;  // icon of each grade
    std::string goldSprite;

    void SetShowComposeDirectly();
    void SetShowComposeChange();
    bool IsComposeChange() const { return showComposeAction_ == &Goal::ShowComposeChange; }

    // Shows a compose goal of grade with num merges left, in the current mode.
    void ShowCompose(int grade, int num);
    // A clear goal of grade with num vehicles of it on the board: the grade crossed out, with
    // num during play (change mode) and the finished look at 0; in direct mode, before play, the
    // count is not known yet and only the crossed-out grade shows.
    void ShowClear(int grade, int num);
    void ShowGold();
    // Shows or hides the icon.
    void ShowContent(bool isShow);
    // Plays "GoalShowT" (with the number's entrance) or "GoalShow", if the clip player is shown
    // and enabled.
    void ShowAnim(bool hasTextAnim);
    bool IsPlaying() const override;
    // Hides the tip, if the slot has one.
    void Clear();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    // The grade last shown in direct mode; 0 until then.
    int VehicleIdx() const { return vehicleIdx_; }
    // The number last shown or accepted.
    int OldNum() const { return oldNum_; }

private:
    using ComposeMode = void (Goal::*)(int grade, int num);

    void ShowComposeDirectly(int grade, int num);
    void ShowComposeChange(int grade, int num);
    // What a landing icon does with the number it carries.
    void Land(int num);

    // Direct until the interface picks a mode.
    ComposeMode showComposeAction_ = &Goal::ShowComposeDirectly;
    bool showsClear_ = false;  // the slot shows a clear goal
    int vehicleIdx_ = 0;
    int oldNum_ = 0;

    VehicleContainer& vehicles_;
};

}  // namespace game
