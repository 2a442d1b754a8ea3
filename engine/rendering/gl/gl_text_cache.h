#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/rendering/font_family.h"
#include "engine/rendering/gl/gl_texture_atlas.h"
#include "engine/rendering/sprite_source.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

// A text's picture: the rows of it that show anything (ink, with a clear row either side, so
// that filtering at their edges reads what the whole picture would have there) on the atlas.
struct TextPicture {
    AtlasPicture ink;
    int width = 0;  // of the whole picture, pixels
    int height = 0;
    int inkTop = 0;  // the row of the whole picture where the ink's first row is

    // Where the ink's top and bottom edges lie down the whole picture, 0 at its top, 1 at its
    // bottom.
    float InkTop() const { return static_cast<float>(inkTop) / static_cast<float>(height); }
    float InkBottom() const {
        return static_cast<float>(inkTop + ink.height) / static_cast<float>(height);
    }
};

// Texts rendered by SDL2_ttf at an exact pixel size onto the atlas, white on clear so that the
// shader tints them. A text is rendered once and kept while it is asked for; one not asked for
// during the last few hundred frames leaves the atlas.
class TextCache {
public:
    // `fonts`: the typeface's files by weight; `atlas`: where the texts go, which must outlive
    // this. Throws std::runtime_error if SDL2_ttf cannot start or a font cannot be opened, naming
    // the file.
    TextCache(const FontFamily& fonts, TextureAtlas& atlas);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of `text` with glyphs `pixels` tall (at least 1); nothing for an empty text
    // or one the atlas has no room for. Lines break at '\n' and are centred. A `shadowDrop`
    // above 0 bakes a drop shadow that many pixels down into the picture (see WithDropShadow).
    std::optional<TextPicture> Get(const std::string& text, int pixels, float shadowDrop = 0.0f,
                                   FontWeight weight = FontWeight::Bold);
    // The same text as white RGBA pixels on the CPU (for pictures painted with letters); an
    // empty picture for an empty text.
    SpriteImage Letters(const std::string& text, int pixels, FontWeight weight = FontWeight::Bold);
    // Frees what has not been used for a while; call once a frame.
    void EndFrame();

private:
    TTF_Font* Font(FontWeight weight, int pixels);

    struct Entry {
        int picture = 0;  // its ink's id on the atlas
        int width = 0;    // of the whole picture
        int height = 0;
        int inkTop = 0;
        unsigned long long lastUsed = 0;
    };
    // A weight's face, opened once and set to each size as it is needed.
    struct Face {
        std::string path;
        TTF_Font* font = nullptr;
        int pixels = 0;
    };
    TextureAtlas& atlas_;
    std::array<Face, 3> faces_;  // by weight
    // By pixels, drop, weight and text.
    std::map<std::tuple<int, float, FontWeight, std::string>, Entry> texts_;
    unsigned long long frame_ = 0;
};

}  // namespace engine::gl
