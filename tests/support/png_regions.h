#pragma once

// Screenshots read back for tests: a PNG's pixels, and the rectangles and patches of pixels that
// pass a test of their colour.

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    // Pixels in the rectangle [x0, x1) x [y0, y1) (rows from the top) that pass the test.
    template <typename Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = At(x, y);
                count += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return count;
    }
};

inline Png LoadPng(const std::filesystem::path& path) {
    Png png;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load(path.c_str(), &png.width, &png.height, &channels, 4), stbi_image_free);
    if (data) {
        png.rgba.assign(data.get(),
                        data.get() + static_cast<std::size_t>(png.width) * png.height * 4);
    }
    return png;
}

// A rectangle of a picture, pixels [x0, x1) x [y0, y1) with rows from the top.
struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int pixels = 0;

    bool Empty() const { return pixels == 0; }
    bool Overlaps(const Region& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    // Whole inside the picture, clear of its edges.
    bool InsideOf(const Png& png) const {
        return x0 > 0 && y0 > 0 && x1 < png.width && y1 < png.height;
    }
    std::string Text() const {
        return "[" + std::to_string(x0) + ", " + std::to_string(y0) + ") - [" + std::to_string(x1) +
               ", " + std::to_string(y1) + ")";
    }
};

// Every patch of touching pixels that pass the test, of at least `least` pixels.
template <typename Test>
std::vector<Region> Patches(const Png& png, Test test, int least = 1) {
    std::vector<char> seen(static_cast<std::size_t>(png.width) * png.height, 0);
    std::vector<Region> patches;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const unsigned char* p = png.At(x, y);
            if (seen[static_cast<std::size_t>(y) * png.width + x] || !test(p[0], p[1], p[2])) {
                continue;
            }
            Region patch{x, y, x + 1, y + 1, 0};
            stack.assign(1, {x, y});
            seen[static_cast<std::size_t>(y) * png.width + x] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++patch.pixels;
                patch.x0 = std::min(patch.x0, px);
                patch.y0 = std::min(patch.y0, py);
                patch.x1 = std::max(patch.x1, px + 1);
                patch.y1 = std::max(patch.y1, py + 1);
                const std::pair<int, int> next[] = {
                    {px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 0 || ny < 0 || nx >= png.width || ny >= png.height) {
                        continue;
                    }
                    char& mark = seen[static_cast<std::size_t>(ny) * png.width + nx];
                    const unsigned char* q = png.At(nx, ny);
                    if (!mark && test(q[0], q[1], q[2])) {
                        mark = 1;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            if (patch.pixels >= least) {
                patches.push_back(patch);
            }
        }
    }
    return patches;
}

// The largest patch of touching pixels that pass the test.
template <typename Test>
Region LargestPatch(const Png& png, Test test) {
    Region best;
    for (const Region& patch : Patches(png, test)) {
        if (patch.pixels > best.pixels) {
            best = patch;
        }
    }
    return best;
}

// The box around every row and column that holds at least `least` pixels passing the test.
template <typename Test>
Region Extent(const Png& png, Test test, int least) {
    std::vector<int> rows(static_cast<std::size_t>(png.height), 0);
    std::vector<int> columns(static_cast<std::size_t>(png.width), 0);
    Region box;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const unsigned char* p = png.At(x, y);
            if (test(p[0], p[1], p[2])) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
                ++box.pixels;
            }
        }
    }
    const auto span = [least](const std::vector<int>& counts, int& from, int& to) {
        from = 0;
        while (from < static_cast<int>(counts.size()) &&
               counts[static_cast<std::size_t>(from)] < least) {
            ++from;
        }
        to = static_cast<int>(counts.size());
        while (to > from && counts[static_cast<std::size_t>(to - 1)] < least) {
            --to;
        }
    };
    span(rows, box.y0, box.y1);
    span(columns, box.x0, box.x1);
    return box;
}

// The patches that pass the test with their middle inside `box`.
template <typename Test>
std::vector<Region> PatchesIn(const Png& png, Test test, int least, const Region& box) {
    std::vector<Region> inside;
    for (const Region& patch : Patches(png, test, least)) {
        const int x = (patch.x0 + patch.x1) / 2;
        const int y = (patch.y0 + patch.y1) / 2;
        if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) {
            inside.push_back(patch);
        }
    }
    return inside;
}

}  // namespace testing_support
