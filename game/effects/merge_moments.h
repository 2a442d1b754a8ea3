#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

class CameraShake;
class FloatingText;

// Whether a merge that makes `grade` gives the level its best grade so far: above every grade
// on the board just before it (`remainGrades`, counts by grade) and every grade merged into
// before (`composeGrades`).
bool IsLevelBest(int grade, const std::vector<int>& remainGrades,
                 const std::vector<int>& composeGrades);

// The vehicle a merge made, as its moment shows it.
struct MergeMade {
    int grade = 0;           // 0-based
    glm::vec4 colour{1.0f};  // its body's colour
    bool levelBest = false;  // the level's best grade so far (IsLevelBest)
};

// How hard the vehicle a merge made pops out (squash per second, SquashSpring::Pop): harder for
// higher grades, and for the level's best.
float MergePopSpeed(int grade, bool levelBest);

// What a merge shows besides the merge sequence's sound and effect: a burst in the colour of
// the vehicle made, a shake of the view that grows with the grade, the combo's count floating up
// from the second merge of a chain on, and for the level's best grade so far a bigger burst, a
// harder shake and "NEW BEST!" (the effect manager plays its fanfare). Its bursts draw from a
// generator of their own: the game's rules never see them.
class MergeMoments : public engine::Behaviour {
public:
    // Set by the builder; any may be absent.
    engine::Handle<engine::ParticleSystem> burst;
    engine::Handle<CameraShake> shake;
    engine::Handle<FloatingText> comboText;
    engine::Handle<FloatingText> bestText;

    // A merge at `pos` (world); `combo` merges in its chain, 1 on its own.
    void Play(glm::vec3 pos, const MergeMade& made, int combo);
    // No shake, and shorter animations.
    void SetReducedMotion(bool reduced);
    bool ReducedMotion() const { return reducedMotion_; }

private:
    void Burst(glm::vec3 pos, glm::vec4 colour, int count, float speed);

    engine::Random random_{0xB0057};
    bool reducedMotion_ = false;
};

}  // namespace game
