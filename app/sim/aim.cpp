#include "app/sim/aim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

namespace sim {
namespace {

// Measured on an empty board with the game's shooter: how far a shot of each pull carries the
// launched vehicle. The weakest shot reaches the board's near rows; from a pull of about 0.8 the
// vehicle runs into the far wall.
constexpr std::array<std::pair<float, float>, 10> TRAVEL_BY_PULL{{
    {0.0f, 4.9f},
    {0.1f, 5.6f},
    {0.2f, 6.35f},
    {0.3f, 7.15f},
    {0.4f, 8.0f},
    {0.5f, 8.95f},
    {0.6f, 10.25f},
    {0.7f, 10.9f},
    {0.78f, 12.2f},
    {1.0f, 12.3f},
}};  // (pull, world units)

constexpr float CONTACT = 0.6f;     // world units between two centres that touch
constexpr float CLEARANCE = 0.55f;  // world units a path must keep from other centres
// World units a shot should carry past what it hits: firm enough to push through a vehicle
// or two on its way.
constexpr float PAST_TARGET = 2.0f;
// Degrees beyond the cone at which a target is still hit: a merge needs only a touch, about
// half a vehicle's width at the distance of the board's near rows; a knock needs a fair hit.
constexpr float TOUCH_SLACK = 2.5f;
constexpr float HIT_SLACK = 0.5f;

// How many centres lie within CLEARANCE of the segment from a to b (a and b excluded).
int Obstacles(const BoardView& board, glm::vec2 a, glm::vec2 b, const BoardVehicle* skip1,
              const BoardVehicle* skip2) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const auto near = [&](glm::vec2 p) {
        if (length2 <= 0.0f) {
            return false;
        }
        const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
        return t > 0.0f && t < 1.0f && glm::distance(a + ab * t, p) < CLEARANCE;
    };
    int count = 0;
    for (const BoardVehicle& vehicle : board.vehicles) {
        if (&vehicle != skip1 && &vehicle != skip2 && near(vehicle.at)) {
            ++count;
        }
    }
    for (const glm::vec2 block : board.blocks) {
        if (near(block)) {
            count += 2;  // a block does not move out of the way
        }
    }
    return count;
}

bool Needs(const std::vector<int>& needs, int grade) {
    return grade >= 0 && grade < static_cast<int>(needs.size()) &&
           needs[static_cast<std::size_t>(grade)] > 0;
}

bool Clears(const BoardView& board, int grade) {
    return grade >= 0 && grade < static_cast<int>(board.clears.size()) &&
           board.clears[static_cast<std::size_t>(grade)];
}

// What a merge of two vehicles of `grade` is worth for the goals.
float MergeValue(const BoardView& board, int grade) {
    const int made = grade + 1;
    float value = 1.0f;
    if (Needs(board.composeNeeds, made)) {
        value += 10.0f;
    }
    for (int goal = made + 1; goal < static_cast<int>(board.composeNeeds.size()); ++goal) {
        if (Needs(board.composeNeeds, goal)) {
            value += 3.0f + static_cast<float>(made);  // on the way to a goal grade
            break;
        }
    }
    if (Clears(board, grade)) {
        value += 12.0f;
    }
    if (Clears(board, made)) {
        value -= 8.0f;
    }
    return value;
}

// The aim from the launch point toward `target`, or false when a shot along the cone's edge
// still passes more than `slack` degrees beside it.
bool AngleTo(const BoardView& board, glm::vec2 target, float slack, float& angle) {
    const glm::vec2 to = target - board.launch;
    angle = glm::degrees(std::atan2(to.x, to.y));
    if (std::abs(angle) > board.halfCone + slack) {
        return false;
    }
    angle = std::clamp(angle, -board.halfCone, board.halfCone);
    return true;
}

void AddDirect(const BoardView& board, std::vector<AimedShot>& shots) {
    for (const BoardVehicle& vehicle : board.vehicles) {
        float angle = 0.0f;
        if (vehicle.grade != board.launchGrade || !AngleTo(board, vehicle.at, TOUCH_SLACK, angle)) {
            continue;
        }
        const float distance = glm::distance(board.launch, vehicle.at);
        const int blocked = Obstacles(board, board.launch, vehicle.at, &vehicle, nullptr);
        const float value = (MergeValue(board, vehicle.grade) + 2.0f) /
                                (1.0f + 2.0f * static_cast<float>(blocked)) -
                            0.05f * distance;
        shots.push_back({angle, PullForTravel(distance + PAST_TARGET), value});
    }
}

void AddKnocks(const BoardView& board, std::vector<AimedShot>& shots) {
    for (const BoardVehicle& a : board.vehicles) {
        for (const BoardVehicle& b : board.vehicles) {
            // A vehicle of the launched grade merges with it rather than roll on.
            if (&a == &b || a.grade != b.grade || a.grade == board.launchGrade) {
                continue;
            }
            const glm::vec2 ab = b.at - a.at;
            const float gap = glm::length(ab);
            if (gap <= 0.0f) {
                continue;
            }
            const glm::vec2 along = ab / gap;
            // Hit a on its far side from b, so that it leaves toward b.
            const glm::vec2 ghost = a.at - along * CONTACT;
            float angle = 0.0f;
            if (!AngleTo(board, ghost, HIT_SLACK, angle)) {
                continue;
            }
            const glm::vec2 shot = glm::normalize(ghost - board.launch);
            const float cut = glm::dot(shot, along);
            if (cut < 0.5f) {
                continue;  // a glancing hit sends a off somewhere else
            }
            const int blocked = Obstacles(board, board.launch, ghost, &a, nullptr) +
                                Obstacles(board, a.at, b.at, &a, &b);
            const float value = MergeValue(board, a.grade) * cut * cut /
                                    (1.0f + 2.0f * static_cast<float>(blocked)) -
                                0.05f * gap;
            const float travel =
                glm::distance(board.launch, ghost) + gap / (0.6f * cut) + PAST_TARGET;
            shots.push_back({angle, PullForTravel(travel), value});
        }
    }
}

// The launched vehicle is of a grade to clear and nothing on the board within reach can take
// it: the weakest straight shot leaves it on the near rows, where the next one of its grade is
// easiest to bring to it.
void AddThrowAway(const BoardView& board, std::vector<AimedShot>& shots) {
    if (!Clears(board, board.launchGrade)) {
        return;
    }
    for (const BoardVehicle& vehicle : board.vehicles) {
        float angle = 0.0f;
        if (vehicle.grade == board.launchGrade && AngleTo(board, vehicle.at, TOUCH_SLACK, angle)) {
            return;
        }
    }
    shots.push_back({0.0f, 0.0f, 6.0f});
}

}  // namespace

float PullForTravel(float distance) {
    if (distance <= TRAVEL_BY_PULL.front().second) {
        return TRAVEL_BY_PULL.front().first;
    }
    for (std::size_t i = 1; i < TRAVEL_BY_PULL.size(); ++i) {
        const auto [pull0, travel0] = TRAVEL_BY_PULL[i - 1];
        const auto [pull1, travel1] = TRAVEL_BY_PULL[i];
        if (distance <= travel1) {
            return pull0 + (pull1 - pull0) * (distance - travel0) / (travel1 - travel0);
        }
    }
    return TRAVEL_BY_PULL.back().first;
}

std::vector<AimedShot> AimShots(const BoardView& board) {
    std::vector<AimedShot> shots;
    if (board.launchGrade >= 0) {
        AddDirect(board, shots);
        AddKnocks(board, shots);
        AddThrowAway(board, shots);
    }
    std::stable_sort(shots.begin(), shots.end(),
                     [](const AimedShot& a, const AimedShot& b) { return a.value > b.value; });
    return shots;
}

}  // namespace sim
