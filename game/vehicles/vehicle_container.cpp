/*
 * Keeps a level run's tallies by grade, the merge positions waiting to be read, and a list of
 * pointers to vehicles it does not own. Init has to size the per-grade arrays before a grade is
 * counted, since access by grade is bounds-checked.
 */
#include "game/vehicles/vehicle_container.h"

#include <algorithm>

#include "game/common/tool.h"
#include "game/common/tool_routines.h"

namespace game {
namespace {

// A negative grade wraps to a huge index, -1 to the largest std::size_t, so the at() calls reject
// it like one that is too high.
std::size_t Index(int grade) {
    return static_cast<std::size_t>(grade);
}

}  // namespace

void VehicleContainer::Init(int count) {
    const auto size = static_cast<std::size_t>(count);
    composeGrades_.assign(size, 0);
    remainGrades_.assign(size, 0);
    composePosss_.assign(size, {});
}

void VehicleContainer::Clear() {
    Tool::ClearChildren(node());
    Tool::Fill(composeGrades_, 0);
    Tool::Fill(remainGrades_, 0);
    ClearComposePosss();
    count_ = 0;
    golderCount_ = 0;
    goldCount_ = 0;
    overloadCount_ = 0;
}

void VehicleContainer::Add(Vehicle& vehicle) {
    vehicles_.push_back(&vehicle);
}

void VehicleContainer::Remove(const Vehicle& vehicle) {
    const auto it = std::find(vehicles_.begin(), vehicles_.end(), &vehicle);
    if (it != vehicles_.end()) {
        vehicles_.erase(it);
    }
}

void VehicleContainer::IncreaseRemain(int grade) {
    ++remainGrades_.at(Index(grade));
    ++count_;
}

void VehicleContainer::DecreaseRemain(int grade) {
    // Count stays as it is, so a later spawn in the run cannot get the serial of a vehicle already
    // gone.
    --remainGrades_.at(Index(grade));
}

void VehicleContainer::IncreaseCompose(int grade, glm::vec3 pos) {
    ++composeGrades_.at(Index(grade));
    composePosss_.at(Index(grade)).push_back(pos);
    ++count_;
}

std::vector<glm::vec3> VehicleContainer::GetComposePoss(int grade) const {
    const std::deque<glm::vec3>& queue = composePosss_.at(Index(grade));
    return {queue.begin(), queue.end()};
}

std::vector<glm::vec3> VehicleContainer::DequeueComposePoss(int grade) {
    // Copied before the clear, so a second call in a row returns an empty list.
    std::vector<glm::vec3> positions = GetComposePoss(grade);
    composePosss_.at(Index(grade)).clear();
    return positions;
}

void VehicleContainer::ClearComposePosss() {
    for (std::deque<glm::vec3>& queue : composePosss_) {
        queue.clear();
    }
}

}  // namespace game
