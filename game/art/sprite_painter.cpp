/*
 * Paints the interface's sprites in code, with no image files. A sprite's name goes into Paint,
 * which fills signed-distance shapes into a Picture, back to front, and converts the result to
 * 8-bit RGBA; an unknown name gives nothing. Digits, the infinity sign and grade badges also need
 * glyphs from the letters callback, which are outlined first and, on a badge, stamped over its
 * disc. Alias stands before Paint: while the palette reports its colour-blind set in use, it turns
 * a grade badge's name into the matching alternative name, which Paint then looks up in the second
 * list of colours.
 */
#include "game/art/sprite_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <utility>

#include "game/vehicles/grade_palette.h"

namespace game {
namespace {

using glm::vec2;
using glm::vec4;

// A picture being painted: straight-alpha RGBA floats, rows from the top, y down.
struct Picture {
    int width, height;
    std::vector<vec4> pixels;

    // Every pixel starts fully clear, so whatever no shape covers stays transparent in the sprite.
    Picture(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, vec4(0.0f)) {}

    // There is no range check: callers keep x and y inside the picture, as Stamp does by skipping
    // pixels that fall outside.
    vec4& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Paints `colour` where the signed distance (pixels, negative inside) says, anti-aliased.
    template <typename Distance>
    void Fill(Distance distance, vec4 colour) {
        // The distance is taken at the pixel's centre, hence the added 0.5. Shapes may reach past
        // the picture's edge, since only pixels that exist are visited.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float d =
                    distance(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                // Coverage falls from 1 to 0 across one pixel at the edge: a distance of -0.5 or
                // less paints fully, 0 paints half, 0.5 or more paints nothing.
                const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * colour.a;
                if (a <= 0.0f) {
                    continue;
                }
                vec4& p = At(x, y);
                // Source-over blending for straight alpha: the colours are weighted by their
                // alphas, then divided by the combined alpha. The skip above keeps that divisor
                // above zero. White at half coverage over a clear pixel gives 0.5 * white / 0.5,
                // so the edge stays pure white at alpha 0.5 and shows no dark fringe.
                const float out = a + p.a * (1.0f - a);
                const glm::vec3 rgb =
                    (glm::vec3(colour) * a + glm::vec3(p) * p.a * (1.0f - a)) / out;
                p = vec4(rgb, out);
            }
        }
    }

    // Clears where the distance says (holes).
    template <typename Distance>
    void Cut(Distance distance) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float d =
                    distance(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                // Only the alpha drops and the colour stays behind. That does no harm to a later
                // Fill, which weights the old colour by its alpha.
                At(x, y).a *= 1.0f - std::clamp(0.5f - d, 0.0f, 1.0f);
            }
        }
    }

    // `border` is passed on unchanged, in pixels. Channels are clamped before scaling, so a value
    // outside 0 to 1 cannot wrap around in a byte, and they are rounded to the nearest: 0.5
    // becomes 128.
    engine::SpriteImage Image(int border = 0) const {
        engine::SpriteImage image;
        image.width = width;
        image.height = height;
        image.border = border;
        image.rgba.reserve(pixels.size() * 4);
        for (const vec4& p : pixels) {
            for (int c = 0; c < 4; ++c) {
                image.rgba.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255.0f)));
            }
        }
        return image;
    }
};

// The shape functions below return callables giving a point's signed distance in pixels, zero on
// the edge. They hold copies of their arguments, so they can be stored and combined after the call
// returns.
auto Circle(vec2 centre, float radius) {
    return [=](vec2 p) { return glm::length(p - centre) - radius; };
}

// The rectangle is shrunk by the radius and the distance to that inner box is then reduced by the
// radius, which rounds the corners. From {2, 2} to {94, 94} with radius 28, the inner half size is
// 18; at (94, 48) q.x is 46 - 18 = 28, and 28 - 28 = 0, exactly on the edge. The radius must not
// exceed half the shorter side.
auto RoundRect(vec2 min, vec2 max, float radius) {
    return [=](vec2 p) {
        const vec2 centre = (min + max) * 0.5f;
        const vec2 half = (max - min) * 0.5f - vec2(radius);
        const vec2 q = glm::abs(p - centre) - half;
        return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

// Projects p onto the line and clamps to the segment, so points beyond an end measure to that end,
// which is what gives capsules round caps. a and b must differ, because the projection divides by
// the squared length.
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

auto Capsule(vec2 a, vec2 b, float radius) {
    return [=](vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

// A closed polygon: distance to its edges, negative inside (even-odd rule).
auto Polygon(std::vector<vec2> points) {
    // j trails i by one and starts at the last point, so the closing edge from last to first is
    // included without repeating a point.
    return [points = std::move(points)](vec2 p) {
        float distance = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const vec2 a = points[i];
            const vec2 b = points[j];
            distance = std::min(distance, SegmentDistance(p, a, b));
            // Each edge that a ray going right from p crosses flips `inside`. The first test holds
            // only when the edge's ends lie on different sides of p's height, so a.y and b.y
            // differ and the division is sound.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                inside = !inside;
            }
        }
        return inside ? -distance : distance;
    };
}

// Ten points, 36 degrees apart, alternate between the outer and inner radius. With y down, the
// starting angle of -90 degrees puts the first outer point straight up.
std::vector<vec2> StarPoints(vec2 centre, float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = glm::pi<float>() * static_cast<float>(i) / 5.0f - glm::half_pi<float>();
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return points;
}

// Moves a shape's edge outwards by `by` pixels. Filling the grown shape dark and then the shape
// itself over it leaves a rim `by` pixels wide; on a ring it also thickens the inner edge.
template <typename Distance>
auto Grown(Distance distance, float by) {
    return [=](vec2 p) { return distance(p) - by; };
}

constexpr vec4 WHITE{1.0f};
constexpr vec4 OUTLINE{0.16f, 0.18f, 0.30f, 1.0f};
constexpr vec4 GOLD{1.0f, 0.80f, 0.20f, 1.0f};
constexpr vec4 GOLD_DEEP{0.90f, 0.58f, 0.10f, 1.0f};

// A glyph picture with a dark outline of `outline` pixels and `margin` pixels around it.
Picture Outlined(const engine::SpriteImage& glyph, int outline, vec4 fill) {
    // The two extra pixels keep the outline clear of the picture's edge. A glyph 40 pixels wide
    // with an outline of 6 becomes 40 + 2 * 8 = 56 wide.
    const int margin = outline + 2;
    Picture picture(glyph.width + margin * 2, glyph.height + margin * 2);
    // Takes picture coordinates and reads only the glyph's fourth byte, its alpha; the glyph's own
    // colour is ignored. Outside the glyph it gives 0, so the search below may reach past the
    // edges.
    const auto alpha = [&](int x, int y) {
        x -= margin;
        y -= margin;
        if (x < 0 || y < 0 || x >= glyph.width || y >= glyph.height) {
            return 0.0f;
        }
        return glyph.rgba[(static_cast<std::size_t>(y) * glyph.width + x) * 4 + 3] / 255.0f;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The strongest glyph alpha within a disc of `outline` pixels spreads the letter
            // outwards in all directions. The cost grows with the square of the outline: 6 means
            // 13 * 13 = 169 offsets tried per pixel.
            float around = 0.0f;
            for (int dy = -outline; dy <= outline; ++dy) {
                for (int dx = -outline; dx <= outline; ++dx) {
                    if (dx * dx + dy * dy <= outline * outline) {
                        around = std::max(around, alpha(x + dx, y + dy));
                    }
                }
            }
            const float a = alpha(x, y);
            // The glyph's alpha chooses between outline and fill colour, so its soft edge fades
            // into the outline instead of into transparency. Three pixels off a solid stroke, with
            // an outline of 6, a is 0 and around is 1: solid outline colour.
            const glm::vec3 rgb = glm::mix(glm::vec3(OUTLINE), glm::vec3(fill), a);
            picture.At(x, y) = vec4(rgb, std::max(around * OUTLINE.a, a));
        }
    }
    return picture;
}

// Puts `top` centred on `picture` (over it).
void Stamp(Picture& picture, const Picture& top) {
    const int ox = (picture.width - top.width) / 2;
    const int oy = (picture.height - top.height) / 2;
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            const int px = x + ox;
            const int py = y + oy;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
                continue;
            }
            const vec4 t = top.pixels[static_cast<std::size_t>(y) * top.width + x];
            vec4& p = picture.At(px, py);
            const float out = t.a + p.a * (1.0f - t.a);
            // Where both pixels are clear the combined alpha is 0 and the division would give no
            // valid colour, so the pixel is left alone.
            if (out > 0.0f) {
                p = vec4((glm::vec3(t) * t.a + glm::vec3(p) * p.a * (1.0f - t.a)) / out, out);
            }
        }
    }
}

// Popups and banners: deep blue with a lighter rim, so the interface's white texts read on it.
// Buttons: green with a darker lip below and a light band on top.
// A button's face in three shades of one colour: lip, face, light band.
Picture ButtonFace(vec4 lip, vec4 face, vec4 band) {
    Picture picture(96, 96);
    picture.Fill(RoundRect({2, 8}, {94, 94}, 28), lip);
    picture.Fill(RoundRect({2, 2}, {94, 86}, 28), face);
    picture.Fill(RoundRect({12, 8}, {84, 30}, 11), band);
    return picture;
}

Picture Panel(bool button) {
    Picture picture(96, 96);
    if (button) {
        return ButtonFace({0.16f, 0.52f, 0.24f, 1.0f}, {0.32f, 0.80f, 0.40f, 1.0f},
                          {0.55f, 0.92f, 0.58f, 0.55f});
    }
    // The rim shows 5 pixels wide: the inside is inset from 2 to 7, and its corner radius drops
    // from 28 to 23 to keep that width around the corners.
    picture.Fill(RoundRect({2, 2}, {94, 94}, 28), {0.50f, 0.60f, 0.92f, 1.0f});
    for (int y = 0; y < picture.height; ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(picture.height);
        const vec4 shade =
            glm::mix(vec4(0.25f, 0.31f, 0.58f, 1.0f), vec4(0.16f, 0.20f, 0.42f, 1.0f), t);
        for (int x = 0; x < picture.width; ++x) {
            const float d = RoundRect({7, 7}, {89, 89}, 23)(vec2(x + 0.5f, y + 0.5f));
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            vec4& p = picture.At(x, y);
            // Fill takes one colour for a whole shape, so the row-by-row gradient is mixed in by
            // hand. Only the colour changes; keeping the rim's alpha preserves the panel's soft
            // outer edge.
            p = vec4(glm::mix(glm::vec3(p), glm::vec3(shade), a), p.a);
        }
    }
    return picture;
}

// The band under a popup's title: a flat ribbon of warm orange with notched ends and a deeper
// edge below, so that the title is the first thing read on the deep blue panel. Flat, with no
// light band on top: it must not look like a button.
Picture Ribbon() {
    Picture picture(96, 96);
    picture.Fill(RoundRect({0, 18}, {96, 84}, 6), {0.78f, 0.34f, 0.12f, 1.0f});
    picture.Fill(RoundRect({0, 12}, {96, 78}, 6), {0.98f, 0.58f, 0.20f, 1.0f});
    // The notches: a wedge cut into each end, its point 14 pixels in.
    picture.Cut([](vec2 p) {
        // The cut is 14 pixels deep at the middle row, 48, and loses 0.45 per row away from it:
        // about 5.9 at row 30, and none beyond some 31 rows. Taking the nearer side's x cuts both
        // ends alike.
        const float depth = 14.0f - std::abs(p.y - 48.0f) * 0.45f;
        return std::min(p.x, 96.0f - p.x) - depth;
    });
    return picture;
}

// A closed padlock: a gold body with a keyhole under a grey shackle.
Picture Padlock() {
    Picture picture(128, 128);
    // The upper half of a ring (y grows downward) standing on two short legs.
    const auto shackle = [](vec2 p) {
        const float arch =
            p.y <= 54.0f ? std::abs(glm::length(p - vec2(64, 54)) - 26.0f) - 8.0f : 1e9f;
        const float legs = std::min(SegmentDistance(p, {38, 54}, {38, 70}),
                                    SegmentDistance(p, {90, 54}, {90, 70})) -
                           8.0f;
        return std::min(arch, legs);
    };
    // Both outlines go down before either fill, so no dark line crosses the joint, and the body
    // comes after the shackle to hide the legs' lower ends.
    picture.Fill(Grown(shackle, 5), OUTLINE);
    picture.Fill(Grown(RoundRect({22, 56}, {106, 122}, 14), 5), OUTLINE);
    picture.Fill(shackle, {0.72f, 0.74f, 0.8f, 1.0f});
    picture.Fill(RoundRect({22, 56}, {106, 122}, 14), GOLD);
    picture.Fill(RoundRect({30, 62}, {98, 76}, 6), {1.0f, 0.92f, 0.45f, 1.0f});
    picture.Fill(Circle({64, 88}, 9), OUTLINE);
    picture.Fill(Capsule({64, 90}, {64, 108}, 4), OUTLINE);
    return picture;
}

Picture Gasoline() {
    Picture picture(128, 128);
    const vec4 red{0.92f, 0.24f, 0.22f, 1.0f};
    picture.Fill(Grown(RoundRect({22, 30}, {106, 120}, 16), 5), OUTLINE);
    picture.Fill(Grown(Capsule({84, 22}, {100, 8}, 7), 5), OUTLINE);
    picture.Fill(Capsule({84, 22}, {100, 8}, 7), {0.35f, 0.35f, 0.4f, 1.0f});
    picture.Fill(RoundRect({22, 30}, {106, 120}, 16), red);
    // Cutting after the body is filled clears the red and the outline beneath it alike, so the
    // handle's hole is see-through.
    picture.Cut(RoundRect({34, 38}, {64, 52}, 7));
    picture.Fill(Capsule({40, 70}, {88, 104}, 5), {1.0f, 0.55f, 0.5f, 1.0f});
    picture.Fill(Capsule({88, 70}, {40, 104}, 5), {1.0f, 0.55f, 0.5f, 1.0f});
    return picture;
}

constexpr vec4 SKIN{1.0f, 0.82f, 0.64f, 1.0f};
constexpr vec4 SKIN_SHADE{0.90f, 0.64f, 0.48f, 1.0f};

// The tutorial hand: a pointing hand whose fingertip is at the top, a third of the way in from
// the left (pixel 52, 12 of 128). Pressing, the finger bends in and a ring marks the touch.
Picture Hand(bool pressing) {
    Picture picture(128, 128);
    // Only the fingertip's end of the capsule moves, 10 pixels down; the other end stays in the
    // palm, so the finger looks shorter when pressing.
    const vec2 tip = pressing ? vec2(52, 24) : vec2(52, 14);
    const auto finger = Capsule(tip, {52, 64}, 11);
    const auto palm = RoundRect({34, 52}, {100, 112}, 20);
    const auto thumb = Capsule({38, 86}, {24, 66}, 9);
    const auto cuff = RoundRect({40, 106}, {96, 126}, 6);
    // All outlines are painted before any skin, so the parts merge into one silhouette without
    // dark seams. Each shape has a type of its own, and std::function lets them share one list.
    for (const auto& part : {std::function<float(vec2)>(finger), std::function<float(vec2)>(palm),
                             std::function<float(vec2)>(thumb), std::function<float(vec2)>(cuff)}) {
        picture.Fill(Grown(part, 5), OUTLINE);
    }
    picture.Fill(cuff, {0.30f, 0.55f, 0.95f, 1.0f});
    picture.Fill(palm, SKIN);
    picture.Fill(thumb, SKIN);
    picture.Fill(finger, SKIN);
    // The folded fingers' creases, and the nail.
    for (const float y : {68.0f, 84.0f}) {
        picture.Fill(Capsule({66, y}, {96, y}, 1.5f), SKIN_SHADE);
    }
    // Placed from the tip, so the nail follows the finger when it bends.
    picture.Fill(Capsule({52, tip.y + 4}, {52, tip.y + 10}, 5), {1.0f, 0.92f, 0.84f, 1.0f});
    if (pressing) {
        const auto ring = [](vec2 p) {
            return std::abs(glm::length(p - vec2(52, 12)) - 11.0f) - 2.5f;
        };
        picture.Fill(Grown(ring, 2), OUTLINE);
        picture.Fill(ring, WHITE);
    }
    return picture;
}

// An arrow for the tutorial hand: down (the pull), or both ways across (the aim).
Picture Arrow(bool across) {
    Picture picture(128, 128);
    // Each head is a triangle whose base overlaps the shaft. As with the hand, all outlines come
    // before the white, or a head's outline would cut across the shaft.
    std::vector<std::vector<vec2>> heads;
    std::function<float(vec2)> shaft;
    if (across) {
        shaft = Capsule({36, 64}, {92, 64}, 8);
        heads = {{{8, 64}, {40, 38}, {40, 90}}, {{120, 64}, {88, 38}, {88, 90}}};
    } else {
        shaft = Capsule({64, 12}, {64, 84}, 9);
        heads = {{{64, 122}, {34, 82}, {94, 82}}};
    }
    picture.Fill(Grown(shaft, 5), OUTLINE);
    for (const auto& head : heads) {
        picture.Fill(Grown(Polygon(head), 5), OUTLINE);
    }
    picture.Fill(shaft, WHITE);
    for (const auto& head : heads) {
        picture.Fill(Polygon(head), WHITE);
    }
    return picture;
}

const std::string GRADE = "grade/";
const std::string GRADE_ALT = "grade/alt/";

// A grade's number as a badge's name writes it, from 1: up to three digits.
std::optional<int> GradeNumber(const std::string& number) {
    // The digits-only test refuses signs, spaces and an empty number, and the three-digit limit
    // keeps std::stoi from overflowing. Leading zeros pass, so "007" reads as 7, while "0" is
    // refused below.
    if (number.empty() || number.size() > 3 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int g = std::stoi(number);
    return g >= 1 ? std::optional<int>(g) : std::nullopt;
}

}  // namespace

SpritePainter::SpritePainter(std::vector<glm::vec4> gradeColours, Letters letters)
    : gradeColours_(std::move(gradeColours)), letters_(std::move(letters)) {}

// The colours are held from construction on, but the palette's address is kept so that Alias can
// ask which set is in use at each call; the palette must therefore outlive the painter.
SpritePainter::SpritePainter(const GradePalette& palette, Letters letters)
    : gradeColours_(palette.Usual()),
      altColours_(palette.ColourBlind()),
      palette_(&palette),
      letters_(std::move(letters)) {
    // The names are built once, in grade order, because Alias returns a reference and needs a
    // string that outlasts the call.
    for (std::size_t g = 1; g <= altColours_.size(); ++g) {
        altNames_.push_back(GRADE_ALT + std::to_string(g));
    }
}

// With the colour-blind set in use, "grade/7" becomes "grade/alt/7" if that set has at least 7
// colours. Other names come back as the caller's own string, so the reference lasts only as long
// as that string does. An alternative name is left as it is, since "alt/7" is not a number.
const std::string& SpritePainter::Alias(const std::string& name) const {
    if (palette_ == nullptr || !palette_->ColourBlindInUse() || name.rfind(GRADE, 0) != 0) {
        return name;
    }
    const std::optional<int> grade = GradeNumber(name.substr(GRADE.size()));
    if (!grade || *grade > static_cast<int>(altNames_.size())) {
        return name;
    }
    return altNames_[static_cast<std::size_t>(*grade - 1)];
}

// Paints afresh on every call and keeps nothing. The names tested before the letters check work
// without any glyphs.
std::optional<engine::SpriteImage> SpritePainter::Paint(const std::string& name) const {
    if (name == "panel") {
        // The 32 pixel border holds the whole rounded corner, which ends at 2 + 28 = 30 pixels,
        // and leaves the middle 32 of the 96 pixels free of it.
        return Panel(false).Image(32);
    }
    if (name == "button") {
        return Panel(true).Image(32);
    }
    if (name == "button/secondary") {
        return ButtonFace({0.13f, 0.34f, 0.70f, 1.0f}, {0.30f, 0.58f, 0.94f, 1.0f},
                          {0.62f, 0.80f, 1.0f, 0.5f})
            .Image(32);
    }
    if (name == "ribbon") {
        return Ribbon().Image(32);
    }
    if (name == "button/locked") {
        return ButtonFace({0.30f, 0.32f, 0.38f, 1.0f}, {0.50f, 0.53f, 0.60f, 1.0f},
                          {0.66f, 0.69f, 0.75f, 0.5f})
            .Image(32);
    }
    if (name == "lock") {
        return Padlock().Image();
    }
    if (name == "bar") {
        Picture picture(48, 24);
        picture.Fill(RoundRect({1, 1}, {47, 23}, 11), WHITE);
        return picture.Image(11);
    }
    if (name == "goal/back" || name == "goal/finish") {
        Picture picture(128, 128);
        const bool met = name == "goal/finish";
        picture.Fill(RoundRect({4, 8}, {124, 126}, 30),
                     met ? vec4(0.22f, 0.62f, 0.32f, 1.0f) : vec4(0.70f, 0.74f, 0.84f, 1.0f));
        picture.Fill(RoundRect({4, 2}, {124, 118}, 30),
                     met ? vec4(0.55f, 0.90f, 0.55f, 1.0f) : WHITE);
        return picture.Image();
    }
    if (name == "star") {
        Picture picture(128, 128);
        // The outer star's centre is 4 pixels below the middle because a star reaches less far
        // down than up: its points span about rows 8 to 117. The paler inner star sits 4 pixels
        // higher, like a highlight.
        const auto points = StarPoints({64, 68}, 60, 26);
        picture.Fill(Grown(Polygon(points), 5), OUTLINE);
        picture.Fill(Polygon(points), GOLD);
        picture.Fill(Polygon(StarPoints({64, 64}, 38, 17)), {1.0f, 0.92f, 0.45f, 1.0f});
        return picture.Image();
    }
    if (name == "coin") {
        Picture picture(128, 128);
        picture.Fill(Circle({64, 64}, 62), OUTLINE);
        picture.Fill(Circle({64, 64}, 57), GOLD_DEEP);
        // The lighter disc sits 4 pixels higher than the deep one, so the deep gold shows about 9
        // pixels at the bottom and 1 at the top, which gives the coin thickness.
        picture.Fill(Circle({64, 60}, 52), GOLD);
        picture.Fill([](vec2 p) { return std::abs(glm::length(p - vec2(64, 60)) - 36.0f) - 4.0f; },
                     GOLD_DEEP);
        picture.Fill(Polygon(StarPoints({64, 60}, 22, 10)), {1.0f, 0.95f, 0.6f, 1.0f});
        return picture.Image();
    }
    if (name == "gasoline") {
        return Gasoline().Image();
    }
    if (name == "hand" || name == "hand/press") {
        return Hand(name == "hand/press").Image();
    }
    if (name == "arrow/down" || name == "arrow/across") {
        return Arrow(name == "arrow/across").Image();
    }
    if (name == "point") {
        Picture picture(48, 48);
        picture.Fill(Circle({24, 24}, 22), OUTLINE);
        picture.Fill(Circle({24, 24}, 16), WHITE);
        return picture.Image();
    }
    if (name == "tick") {
        Picture picture(128, 128);
        // The smaller of the two distances joins the strokes into one shape, and subtracting 11
        // afterwards gives both the same half width and a round joint.
        const auto tick = [](vec2 p) {
            return std::min(SegmentDistance(p, {24, 66}, {52, 94}),
                            SegmentDistance(p, {52, 94}, {104, 36})) -
                   11.0f;
        };
        picture.Fill(Grown(tick, 5), OUTLINE);
        picture.Fill(tick, {0.35f, 0.85f, 0.45f, 1.0f});
        return picture.Image();
    }
    if (name == "cross") {
        Picture picture(128, 128);
        const auto cross = [](vec2 p) {
            return std::min(SegmentDistance(p, {34, 34}, {94, 94}),
                            SegmentDistance(p, {94, 34}, {34, 94})) -
                   11.0f;
        };
        picture.Fill(Grown(cross, 5), OUTLINE);
        picture.Fill(cross, {0.95f, 0.32f, 0.30f, 1.0f});
        return picture.Image();
    }
    if (name == "strike") {
        // One thin bar from the upper left to the lower right, across a digit's upright
        // strokes, so the grade struck through still reads.
        Picture picture(128, 128);
        const auto bar = [](vec2 p) { return SegmentDistance(p, {20, 20}, {108, 108}) - 5.0f; };
        picture.Fill(Grown(bar, 4), OUTLINE);
        picture.Fill(bar, {0.95f, 0.32f, 0.30f, 1.0f});
        return picture.Image();
    }
    if (name == "plus") {
        Picture picture(128, 128);
        picture.Fill(Circle({64, 64}, 62), OUTLINE);
        picture.Fill(Circle({64, 64}, 56), {0.30f, 0.78f, 0.40f, 1.0f});
        const auto plus = [](vec2 p) {
            return std::min(SegmentDistance(p, {64, 36}, {64, 92}),
                            SegmentDistance(p, {36, 64}, {92, 64})) -
                   10.0f;
        };
        picture.Fill(plus, WHITE);
        return picture.Image();
    }
    if (name == "glow") {
        Picture picture(128, 128);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const float d = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(64, 64)) / 64.0f;
                // Squaring makes the glow fade quickly from the centre: halfway out, t is 0.5 and
                // the alpha 0.25. The corners lie beyond the radius and clamp to 0.
                const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
                picture.At(x, y) = vec4(1.0f, 0.95f, 0.7f, t * t);
            }
        }
        return picture.Image();
    }
    if (!letters_) {
        return std::nullopt;
    }
    const auto isDigit = [](const std::string& text) {
        return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    };
    const std::string small = "digit/small/";
    const std::string large = "digit/";
    // "digit/small/5" also begins with "digit/", but what remains is longer than one character, so
    // only the first test accepts it. Both kinds of name give the same picture.
    if (name == "infinity" || (name.rfind(small, 0) == 0 && isDigit(name.substr(small.size()))) ||
        (name.rfind(large, 0) == 0 && isDigit(name.substr(large.size())))) {
        const std::string glyph =
            name == "infinity" ? "\xE2\x88\x9E" : name.substr(name.size() - 1);
        return Outlined(letters_(glyph, 88), 6, WHITE).Image();
    }
    // The longer prefix has to come first: "grade/alt/3" also begins with "grade/", and matched
    // there it would leave "alt/3", which is no number, and end in nothing.
    for (const auto& [prefix, colours] :
         {std::pair{GRADE_ALT, &altColours_}, std::pair{GRADE, &gradeColours_}}) {
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        const std::string number = name.substr(prefix.size());
        const std::optional<int> g = GradeNumber(number);
        // A grade beyond the list has no colour, so no badge is painted. Grades count from 1 and
        // the list from 0, hence the subtraction below.
        if (!g || *g > static_cast<int>(colours->size())) {
            return std::nullopt;
        }
        const vec4 colour = (*colours)[static_cast<std::size_t>(*g - 1)];
        Picture picture(128, 128);
        picture.Fill(Circle({64, 64}, 62), OUTLINE);
        picture.Fill(Circle({64, 64}, 57), vec4(glm::vec3(colour) * 0.78f, 1.0f));
        picture.Fill(Circle({64, 60}, 52), vec4(glm::vec3(colour), 1.0f));
        // Two or three digits are drawn at a smaller size than a single one, to fit the same disc.
        // The number is drawn as the name writes it.
        Stamp(picture, Outlined(letters_(number, number.size() > 1 ? 58 : 72), 5, WHITE));
        return picture.Image();
    }
    return std::nullopt;
}

}  // namespace game
