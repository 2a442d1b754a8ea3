#pragma once

#include <deque>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/behaviour.h"

namespace game {

class Vehicle;

// The single parent of every vehicle (its node), and the counters of a level run: vehicles on the
// board by grade, merges by the grade they produced with the positions where they happened, gold
// pickups, gold-carrier hits, and the serial counter the vehicles take their SpawnId from.
//
// Init sizes the counters once at start-up; Clear empties the board and zeroes everything at the
// start of each level run. Grades must lie in 0 .. count - 1 (checked: a bad grade throws
// std::out_of_range rather than writing past the arrays).
class VehicleContainer : public engine::Behaviour {
public:
    // Raised by one at every spawn and once more at every merge.
    int Count() const { return count_; }
    int GolderCount() const { return golderCount_; }
    int GoldCount() const { return goldCount_; }
    // Vehicles that began to overload (stayed in the explosion area past their grace time).
    int OverloadCount() const { return overloadCount_; }
    // Merges of this run by the grade of the vehicle they produced.
    const std::vector<int>& ComposeGrades() const { return composeGrades_; }
    // Vehicles of each grade that exist now, from their spawn to their destruction.
    const std::vector<int>& RemainGrades() const { return remainGrades_; }

    // `count` grades, every counter at zero, every merge queue empty.
    void Init(int count);
    // Destroys every vehicle (the controlled one too) and zeroes every counter, Count included.
    void Clear();

    // Every vehicle spawned and not yet freed, in spawn order (the order of the container's
    // children): the per-frame checks read it instead of walking the tree. A vehicle destroyed
    // this frame stays listed until the end of the frame (check IsDestroyed).
    const std::vector<Vehicle*>& Vehicles() const { return vehicles_; }
    void Add(Vehicle& vehicle);
    void Remove(const Vehicle& vehicle);

    void IncreaseRemain(int grade);
    void DecreaseRemain(int grade);
    // A merge produced a vehicle of `grade` at `pos` (world).
    void IncreaseCompose(int grade, glm::vec3 pos);

    // The merge positions of `grade` not yet shown, oldest first; the queue is kept.
    std::vector<glm::vec3> GetComposePoss(int grade) const;
    // The same, and the queue is emptied.
    std::vector<glm::vec3> DequeueComposePoss(int grade);
    // Empties every queue.
    void ClearComposePosss();

    void IncreaseGolderCount() { ++golderCount_; }
    void IncreaseGoldCount() { ++goldCount_; }
    void IncreaseOverloadCount() { ++overloadCount_; }

private:
    int count_ = 0;
    int golderCount_ = 0;
    int goldCount_ = 0;
    int overloadCount_ = 0;
    std::vector<int> composeGrades_;
    std::vector<int> remainGrades_;
    std::vector<std::deque<glm::vec3>> composePosss_;
    std::vector<Vehicle*> vehicles_;
};

}  // namespace game
