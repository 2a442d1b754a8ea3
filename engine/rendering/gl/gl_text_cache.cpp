#include "engine/rendering/gl/gl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/rendering/gl/text_shadow.h"

namespace engine::gl {
namespace {
constexpr unsigned long long KEEP_FRAMES = 300;

// The first row and the number of rows of a text's picture that hold ink (alpha, or red in a
// picture with a shadow baked in), with a clear row either side where the picture has one; at
// least one row.
std::pair<int, int> InkRows(const SpriteImage& image, bool shadowed) {
    const auto inked = [&](int y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel =
                &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (pixel[3] != 0 || (shadowed && pixel[0] != 0)) {
                return true;
            }
        }
        return false;
    };
    int first = 0;
    while (first < image.height && !inked(first)) {
        ++first;
    }
    if (first == image.height) {
        return {0, 1};
    }
    int last = image.height - 1;
    while (!inked(last)) {
        --last;
    }
    const int top = std::max(0, first - 1);
    return {top, std::min(image.height, last + 2) - top};
}

}  // namespace

TextCache::TextCache(const FontFamily& fonts, TextureAtlas& atlas) : atlas_(atlas) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL2_ttf does not start: ") + TTF_GetError());
    }
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        Face& face = faces_[i];
        face.path = fonts.files[i];
        face.font = TTF_OpenFont(face.path.c_str(), 16);
        if (face.font == nullptr) {
            const std::string error = TTF_GetError();
            for (Face& opened : faces_) {
                TTF_CloseFont(opened.font);
                opened.font = nullptr;
            }
            throw std::runtime_error("cannot open the font " + face.path + " (" + error +
                                     "); install fonts-lato");
        }
        face.pixels = 16;
        TTF_SetFontWrappedAlign(face.font, TTF_WRAPPED_ALIGN_CENTER);
    }
}

TextCache::~TextCache() {
    for (const auto& [key, entry] : texts_) {
        atlas_.Remove(entry.picture);
    }
    for (Face& face : faces_) {
        TTF_CloseFont(face.font);
    }
}

TTF_Font* TextCache::Font(FontWeight weight, int pixels) {
    // Texts are rendered seldom (their textures are kept): a face is sized as each text needs.
    Face& face = faces_[static_cast<std::size_t>(weight)];
    if (pixels != face.pixels) {
        if (TTF_SetFontSize(face.font, pixels) != 0) {
            throw std::runtime_error("cannot size the font " + face.path + " to " +
                                     std::to_string(pixels) + " px: " + TTF_GetError());
        }
        face.pixels = pixels;
    }
    return face.font;
}

SpriteImage TextCache::Letters(const std::string& text, int pixels, FontWeight weight) {
    SpriteImage image;
    if (text.empty()) {
        return image;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(Font(weight, std::max(1, pixels)), text.c_str(), white, 0);
    if (rendered == nullptr) {
        return image;
    }
    // ABGR8888 is R, G, B, A in memory on little-endian machines: the layout GL_RGBA reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4,
                  image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<TextPicture> TextCache::Get(const std::string& text, int pixels, float shadowDrop,
                                          FontWeight weight) {
    if (text.empty()) {
        return std::nullopt;
    }
    pixels = std::max(1, pixels);
    shadowDrop = std::max(0.0f, shadowDrop);
    auto key = std::make_tuple(pixels, shadowDrop, weight, text);
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        SpriteImage image = Letters(text, pixels, weight);
        if (image.width == 0 || image.height == 0) {
            return std::nullopt;
        }
        if (shadowDrop > 0.0f) {
            image = WithDropShadow(image, shadowDrop);
        }
        // Most of a text's picture is the font's room above and below the glyphs: only the rows
        // with ink go on the atlas, and quads cover only them.
        const auto [top, rows] = InkRows(image, shadowDrop > 0.0f);
        const std::optional<int> picture = atlas_.Add(
            image.width, rows, image.rgba.data() + static_cast<std::size_t>(top) * image.width * 4);
        if (!picture) {
            return std::nullopt;
        }
        found = texts_.emplace(std::move(key), Entry{*picture, image.width, image.height, top, 0})
                    .first;
    }
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    return TextPicture{atlas_.Picture(entry.picture), entry.width, entry.height, entry.inkTop};
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > KEEP_FRAMES) {
            atlas_.Remove(it->second.picture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
