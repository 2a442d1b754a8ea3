#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/rendering/gl/gl_texture.h"
#include "engine/rendering/sprite_source.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::gl {

// Texts rendered by SDL2_ttf into textures at an exact pixel size, white on clear so that the
// shader tints them. Textures not asked for during the last few hundred frames are freed.
class TextCache {
public:
    // `fontPath`: a TrueType file. Throws std::runtime_error if SDL2_ttf cannot start or the
    // font cannot be opened, naming the file.
    explicit TextCache(std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` with glyphs `pixels` tall (at least 1); null for an empty text.
    // Lines break at '\n' and are centred.
    const Texture* Get(const std::string& text, int pixels);
    // The same text as white RGBA pixels on the CPU (for pictures painted with letters); an
    // empty picture for an empty text.
    SpriteImage Letters(const std::string& text, int pixels);
    // Frees what has not been used for a while; call once a frame.
    void EndFrame();

private:
    TTF_Font* Font(int pixels);

    struct Entry {
        std::unique_ptr<Texture> texture;
        unsigned long long lastUsed = 0;
    };
    std::string fontPath_;
    TTF_Font* font_ = nullptr;  // the one face, at fontPixels_
    int fontPixels_ = 0;
    std::map<std::pair<int, std::string>, Entry> texts_;
    unsigned long long frame_ = 0;
};

}  // namespace engine::gl
