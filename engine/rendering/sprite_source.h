#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A picture for the interface: RGBA pixels, rows from the top, 8 bits a channel, straight alpha.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    // Nine-slice border in pixels: the corners keep their size and the edges stretch one way
    // only, so a panel of any size keeps round corners; 0 stretches the whole picture.
    int border = 0;
    // Pixels of the picture per canvas unit at its corners (2 for pictures drawn at twice the
    // reference resolution).
    float pixelsPerUnit = 2.0f;
};

// Where the renderer gets the sprite an Image names. Pictures are asked for once per name and
// kept; an unknown name draws as a plain rectangle in the image's colour.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    virtual std::optional<SpriteImage> Paint(const std::string& name) const = 0;
    // The name whose picture stands for `name` now, asked at every draw: a source whose pictures
    // change (another palette) answers another name, whose picture is painted once and kept in
    // turn. The string returned must outlive the draw; by default the name itself.
    virtual const std::string& Alias(const std::string& name) const { return name; }
};

}  // namespace engine
