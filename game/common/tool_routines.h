#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/random.h"

namespace engine {
class AudioSource;
class Behaviour;
class ClipPlayer;
class Node;
}  // namespace engine

namespace game {

class IPlayable;

// The timed and curve-driven routines of the game, and the node helpers. Each routine runs on a
// host behaviour: its first step runs inside the starting call, and it ends silently (no callback)
// when the host stops its routines or is deactivated or destroyed.
namespace Tool {

// Time of the curve's last key, in seconds; the curve must have a key.
float GetMaxTime(const engine::Curve& curve);

// Destroys every direct child of the node (at the end of the frame).
void ClearChildren(engine::Node& transform);

// Calls onFinish once `time` seconds of real time have passed.
void Wait(engine::Behaviour& behaviour, float time, std::function<void()> onFinish);

// Calls onFinish the first time the source is not playing: at once if it is not playing now,
// else in the first frame it has stopped.
void OnAudioFinish(engine::Behaviour& behaviour, const engine::AudioSource& audio,
                   std::function<void()> onFinish);

// Drives a value along the curve by frame time: onAnimation(value) every frame, the first call
// inside this call; one frame after the loop passes the last key, a last call with exactly the
// value at the last key, then onFinish (if given) in the same step.
void StartAnimation(engine::Behaviour& behaviour, engine::Curve curve,
                    std::function<void(float)> onAnimation, std::function<void()> onFinish = {});

// Moves a node from where it is to `pos` (world), the curve giving the fraction of the way
// (0 start, 1 target, beyond 1 overshoots); it ends exactly on `pos`.
void StartMoveAnimation(engine::Behaviour& behaviour, engine::Curve curve, engine::Node& transform,
                        glm::vec3 pos, std::function<void()> onFinish = {});

// Moves member i of b1s towards the start position of member i of b2s, and at the end puts it
// exactly on member i's position at that moment. b2s needs at least as many members as b1s.
void StartMoveAnimation(engine::Behaviour& behaviour, engine::Curve curve,
                        std::vector<engine::Node*> b1s, std::vector<engine::Node*> b2s,
                        std::function<void()> onFinish = {});

// Calls action once no clip player of the list is playing (at once for an empty list).
void OnAnimationFinish(engine::Behaviour& behaviour, std::function<void()> action,
                       std::vector<const engine::ClipPlayer*> animations);
// The same over playables.
void OnAnimationFinish(engine::Behaviour& behaviour, std::function<void()> action,
                       std::vector<const IPlayable*> animations);

// Writes the elements joined by "," as one line of the debug log (standard error).
void DebugLog(const std::vector<std::string>& arr);
template <typename T>
void DebugLog(const std::vector<T>& arr) {
    std::vector<std::string> texts;
    texts.reserve(arr.size());
    for (const T& element : arr) {
        texts.push_back(std::to_string(element));
    }
    DebugLog(texts);
}

// The same text DebugLog writes.
std::string JoinForLog(const std::vector<std::string>& arr);

// An element at a uniformly drawn index; the array must not be empty.
template <typename T>
const T& RandomChild(engine::Random& random, const std::vector<T>& arr) {
    return arr[static_cast<std::size_t>(random.Range(0, static_cast<int>(arr.size())))];
}

}  // namespace Tool
}  // namespace game
