#include "engine/rendering/gl/gl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/rendering/gl/text_shadow.h"

namespace engine::gl {
namespace {
constexpr unsigned long long KEEP_FRAMES = 300;
}

TextCache::TextCache(std::string fontPath, TextureAtlas& atlas)
    : fontPath_(std::move(fontPath)), atlas_(atlas) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("SDL2_ttf does not start: ") + TTF_GetError());
    }
    font_ = TTF_OpenFont(fontPath_.c_str(), 16);
    if (font_ == nullptr) {
        throw std::runtime_error("cannot open the font " + fontPath_ + " (" + TTF_GetError() +
                                 "); install fonts-dejavu-core");
    }
    fontPixels_ = 16;
    TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
}

TextCache::~TextCache() {
    for (const auto& [key, entry] : texts_) {
        atlas_.Remove(entry.picture);
    }
    TTF_CloseFont(font_);
}

TTF_Font* TextCache::Font(int pixels) {
    // One face, opened once, set to each size as it is needed: texts are rendered seldom (their
    // textures are kept), and every face opened would hold the font file again.
    if (pixels != fontPixels_) {
        if (TTF_SetFontSize(font_, pixels) != 0) {
            throw std::runtime_error("cannot size the font " + fontPath_ + " to " +
                                     std::to_string(pixels) + " px: " + TTF_GetError());
        }
        fontPixels_ = pixels;
    }
    return font_;
}

SpriteImage TextCache::Letters(const std::string& text, int pixels) {
    SpriteImage image;
    if (text.empty()) {
        return image;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(Font(std::max(1, pixels)), text.c_str(), white, 0);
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

std::optional<AtlasPicture> TextCache::Get(const std::string& text, int pixels, float shadowDrop) {
    if (text.empty()) {
        return std::nullopt;
    }
    pixels = std::max(1, pixels);
    shadowDrop = std::max(0.0f, shadowDrop);
    auto key = std::make_tuple(pixels, shadowDrop, text);
    if (const auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastUsed = frame_;
        return atlas_.Picture(found->second.picture);
    }
    SpriteImage image = Letters(text, pixels);
    if (image.width == 0 || image.height == 0) {
        return std::nullopt;
    }
    if (shadowDrop > 0.0f) {
        image = WithDropShadow(image, shadowDrop);
    }
    const std::optional<int> picture = atlas_.Add(image.width, image.height, image.rgba.data());
    if (!picture) {
        return std::nullopt;
    }
    texts_.emplace(std::move(key), Entry{*picture, frame_});
    return atlas_.Picture(*picture);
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
