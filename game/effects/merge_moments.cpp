/*
 * Turns one merge into its visible extras and sets how strong they are by grade. Play sends one or
 * two bursts through a single particle system, then kicks the camera and shows the texts, skipping
 * whatever handle is empty. Reduced motion is kept here for the bursts and passed on to the shake
 * and the texts.
 */
#include "game/effects/merge_moments.h"

#include <algorithm>
#include <string>

#include "game/effects/camera_shake.h"
#include "game/effects/floating_text.h"

namespace game {
namespace {

constexpr glm::vec3 BURST_LIFT{0.0f, 0.45f, 0.0f};  // world units: from the ground to mid-body
constexpr int BURST_FIRST = 24;                     // particles of a grade 1 merge
constexpr int BURST_PER_GRADE = 4;
constexpr glm::vec4 SPARKLE{1.0f, 0.95f, 0.7f, 1.0f};  // the best grade's ring of light

// The highest grade with a count above zero, or -1.
int Highest(const std::vector<int>& counts) {
    // Testing before the decrement lets the unsigned index reach 0 and then stop without wrapping.
    for (std::size_t g = counts.size(); g-- > 0;) {
        if (counts[g] > 0) {
            return static_cast<int>(g);
        }
    }
    return -1;
}

}  // namespace

bool IsLevelBest(int grade, const std::vector<int>& remainGrades,
                 const std::vector<int>& composeGrades) {
    // Strictly above, so equalling the highest grade is no best. With no counts above zero both
    // sides are -1, and even grade 0 is one.
    return grade > std::max(Highest(remainGrades), Highest(composeGrades));
}

float MergePopSpeed(int grade, bool levelBest) {
    // The cap takes hold from grade 8 (4.6 becomes 4.5). The best's factor comes after it, so a
    // best can reach 5.85.
    const float speed = std::min(2.6f + 0.25f * static_cast<float>(grade), 4.5f);
    return levelBest ? speed * 1.3f : speed;
}

void MergeMoments::Play(glm::vec3 pos, const MergeMade& made, int combo) {
    const int grade = made.grade;
    const bool levelBest = made.levelBest;
    const glm::vec4 colour = made.colour;
    // Grades 0 and 1 both give 24 and grade 3 gives 32; a level best of grade 3 emits 64 in its
    // colour plus 32 sparkles.
    const int count = BURST_FIRST + BURST_PER_GRADE * std::max(grade - 1, 0);
    Burst(pos, colour, levelBest ? count * 2 : count, levelBest ? 1.25f : 1.0f);
    if (levelBest) {
        Burst(pos, SPARKLE, count, 1.4f);
    }
    if (CameraShake* camera = shake.Get()) {
        camera->Kick(MergeShake(grade, levelBest));
    }
    if (FloatingText* text = comboText.Get(); text != nullptr && combo >= 2) {
        text->Show("COMBO x" + std::to_string(combo), pos);
    }
    if (FloatingText* text = bestText.Get(); text != nullptr && levelBest) {
        text->Show("NEW BEST!", pos);
    }
}

void MergeMoments::Burst(glm::vec3 pos, glm::vec4 colour, int count, float speed) {
    engine::ParticleSystem* system = burst.Get();
    if (system == nullptr) {
        return;
    }
    engine::ParticleSettings settings = system->Settings();
    settings.colour = colour;
    // Built from constants, not from the system's current speed, since the settings written back
    // would otherwise carry one burst's factor into the next.
    settings.startSpeed = {3.0f * speed, 6.0f * speed};
    settings.startLifetime =
        reducedMotion_ ? engine::FloatRange{0.25f, 0.45f} : engine::FloatRange{0.45f, 0.85f};
    system->SetSettings(settings);
    system->SetRandom(&random_);
    system->EmitAt(pos + BURST_LIFT, count);
}

// Reaches only the shake and texts whose handles are already set, so call it after they are.
void MergeMoments::SetReducedMotion(bool reduced) {
    reducedMotion_ = reduced;
    if (CameraShake* camera = shake.Get()) {
        camera->SetReducedMotion(reduced);
    }
    for (const auto& text : {comboText, bestText}) {
        if (FloatingText* words = text.Get()) {
            words->shortened = reduced;
        }
    }
}

}  // namespace game
