#pragma once

#include <glm/vec4.hpp>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The grades' colours: the usual set and a second one for players who tell hues apart poorly,
// whose hues keep to those that every kind of colour blindness still separates (blue against
// orange and yellow) and whose lightness swings between light and deep from each grade to the
// next as the usual set's does, so neighbouring grades differ in grey. One set is in use at a
// time; the vehicles made from then on take its colours.
class GradePalette {
public:
    // Both one colour a grade, lowest first, of the same length.
    GradePalette(std::vector<glm::vec4> usual, std::vector<glm::vec4> colourBlind);

    const std::vector<glm::vec4>& Usual() const { return usual_; }
    const std::vector<glm::vec4>& ColourBlind() const { return colourBlind_; }
    const std::vector<glm::vec4>& InUse() const {
        return colourBlindInUse_ ? colourBlind_ : usual_;
    }
    // The grade's colour in the set in use; grade from 0, clamped to the grades there are.
    glm::vec4 Colour(int grade) const;

    bool ColourBlindInUse() const { return colourBlindInUse_; }
    void UseColourBlind(bool use) { colourBlindInUse_ = use; }

private:
    std::vector<glm::vec4> usual_;
    std::vector<glm::vec4> colourBlind_;
    bool colourBlindInUse_ = false;
};

// Gives every vehicle under `vehicles` (the VehicleContainer's node) its grade's colour of the set
// in use.
void RecolourVehicles(engine::Node& vehicles, const GradePalette& palette);

}  // namespace game
