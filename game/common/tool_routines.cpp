/*
 * Runs the game's waits and curve-driven moves as coroutines on a host behaviour. The public
 * functions wrap the caller's callbacks and hand a routine to StartRoutine. Waits for sounds,
 * clips and playables share one polling loop, and both kinds of move go through StartAnimation, so
 * a change to either routine's timing reaches all its users. Curves and callbacks are passed by
 * value because a routine outlives the call that started it.
 */
#include "game/common/tool_routines.h"

#include <iostream>
#include <memory>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/common/playable.h"

namespace game::Tool {
namespace {

// onFinish is called without a test, as action is in WhenStopped, so it must hold a function:
// calling an empty std::function throws.
engine::Routine WaitRoutine(float time, std::function<void()> onFinish) {
    co_await engine::WaitRealSeconds{time};
    onFinish();
}

// Tests before the first wait, so a condition that is already false runs the action without a
// frame passing.
template <typename IsPlaying>
engine::Routine WhenStopped(IsPlaying isPlaying, std::function<void()> action) {
    while (isPlaying()) {
        co_await engine::NextFrame{};
    }
    action();
}

engine::Routine Animation(engine::Scene& scene, engine::Curve curve,
                          std::function<void(float)> onAnimation, std::function<void()> onFinish) {
    float crtTime = 0.0f;
    const float maxTime = GetMaxTime(curve);
    // Time advances before the curve is read, so the value at time 0 is not reported. With a last
    // key at 1 s and frames of 0.4 s, the loop reads 0.4, 0.8 and 1.2, and one frame later the
    // call after it reads exactly 1.0.
    while (crtTime < maxTime) {
        crtTime += scene.DeltaTime();
        onAnimation(curve.Evaluate(crtTime));
        co_await engine::NextFrame{};
    }
    // A curve whose only key is at time 0 skips the loop, so this is then the single value
    // reported, and onFinish follows without a wait.
    onAnimation(curve.Evaluate(maxTime));
    if (onFinish) {
        onFinish();
    }
}

}  // namespace

float GetMaxTime(const engine::Curve& curve) {
    return curve.LastKeyTime();
}

void ClearChildren(engine::Node& transform) {
    // Destruction waits for the end of the frame, so the count holds during the walk. Switched
    // off first, the children leave the physics world at once: what is built next in this frame
    // never meets them in its first step.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        transform.Child(i).SetActive(false);
        transform.Child(i).Destroy();
    }
}

void Wait(engine::Behaviour& behaviour, float time, std::function<void()> onFinish) {
    behaviour.StartRoutine(WaitRoutine(time, std::move(onFinish)));
}

// The source is captured by reference and asked again each frame, so it must exist until the wait
// ends.
void OnAudioFinish(engine::Behaviour& behaviour, const engine::AudioSource& audio,
                   std::function<void()> onFinish) {
    behaviour.StartRoutine(
        WhenStopped([&audio] { return audio.IsPlaying(); }, std::move(onFinish)));
}

void StartAnimation(engine::Behaviour& behaviour, engine::Curve curve,
                    std::function<void(float)> onAnimation, std::function<void()> onFinish) {
    behaviour.StartRoutine(Animation(behaviour.scene(), std::move(curve), std::move(onAnimation),
                                     std::move(onFinish)));
}

void StartMoveAnimation(engine::Behaviour& behaviour, engine::Curve curve, engine::Node& transform,
                        glm::vec3 pos, std::function<void()> onFinish) {
    // Start and offset are fixed here; if something else moves the node during the flight, the
    // next step overwrites it.
    const glm::vec3 org = transform.WorldPosition();
    const glm::vec3 dir = pos - org;
    // A node destroyed during the flight is simply no longer moved.
    engine::Handle<engine::Node> node = engine::HandleTo(transform);
    StartAnimation(
        behaviour, std::move(curve),
        [node, org, dir](float v) {
            if (node) {
                // From x 2 to x 6, a curve value of 0.5 gives x 4, and 1.25 gives x 7, beyond the
                // target.
                node->SetWorldPosition(org + dir * v);
            }
        },
        [node, pos, onFinish = std::move(onFinish)] {
            if (node) {
                // The curve's last value need not be 1, so the target position is set outright.
                node->SetWorldPosition(pos);
            }
            // Outside the node test on purpose: a caller waiting for the move goes on even if the
            // node is gone.
            if (onFinish) {
                onFinish();
            }
        });
}

void StartMoveAnimation(engine::Behaviour& behaviour, engine::Curve curve,
                        std::vector<engine::Node*> b1s, std::vector<engine::Node*> b2s,
                        std::function<void()> onFinish) {
    // Shared by both callbacks for the time of the move. Members or targets destroyed during
    // the flight are skipped.
    struct Move {
        // Index i means the same pair in all four lists, so they must grow together.
        std::vector<engine::Handle<engine::Node>> b1s;
        std::vector<glm::vec3> poss;
        std::vector<glm::vec3> dirs;
        std::vector<engine::Handle<engine::Node>> b2s;
        std::function<void()> onFinish;
    };
    auto move = std::make_shared<Move>();
    for (std::size_t i = 0; i < b1s.size(); ++i) {
        move->b1s.push_back(engine::HandleTo(*b1s[i]));
        // The checked access throws std::out_of_range when b2s is shorter than b1s, before the
        // routine starts; the unchecked b2s[i] below relies on it.
        move->b2s.push_back(engine::HandleTo(*b2s.at(i)));
        move->poss.push_back(b1s[i]->WorldPosition());
        move->dirs.push_back(b2s[i]->WorldPosition() - b1s[i]->WorldPosition());
    }
    move->onFinish = std::move(onFinish);
    StartAnimation(
        behaviour, std::move(curve),
        [move](float v) {
            for (std::size_t i = 0; i < move->b1s.size(); ++i) {
                if (move->b1s[i]) {
                    move->b1s[i]->SetWorldPosition(move->poss[i] + move->dirs[i] * v);
                }
            }
        },
        [move] {
            for (std::size_t i = 0; i < move->b1s.size(); ++i) {
                // A target that moved during the flight is met here by a jump. If the target is
                // gone, its member stays where the last curve value put it.
                if (move->b1s[i] && move->b2s[i]) {
                    move->b1s[i]->SetWorldPosition(move->b2s[i]->WorldPosition());
                }
            }
            if (move->onFinish) {
                move->onFinish();
            }
        });
}

void OnAnimationFinish(engine::Behaviour& behaviour, std::function<void()> action,
                       std::vector<const engine::ClipPlayer*> animations) {
    behaviour.StartRoutine(WhenStopped(
        [animations = std::move(animations)] {
            // One playing clip is enough to keep the wait going. The list holds plain pointers
            // that are read each frame, so the players must outlive the wait.
            for (const engine::ClipPlayer* player : animations) {
                if (player->IsPlaying()) {
                    return true;
                }
            }
            return false;
        },
        std::move(action)));
}

void OnAnimationFinish(engine::Behaviour& behaviour, std::function<void()> action,
                       std::vector<const IPlayable*> animations) {
    behaviour.StartRoutine(WhenStopped(
        [animations = std::move(animations)] {
            for (const IPlayable* playable : animations) {
                if (playable->IsPlaying()) {
                    return true;
                }
            }
            return false;
        },
        std::move(action)));
}

std::string JoinForLog(const std::vector<std::string>& arr) {
    std::string line;
    // The comma goes before each element except the first, so an empty list gives an empty text
    // and a single element has no comma.
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (i > 0) {
            line += ",";
        }
        line += arr[i];
    }
    return line;
}

void DebugLog(const std::vector<std::string>& arr) {
    std::clog << JoinForLog(arr) << '\n';
}

}  // namespace game::Tool
