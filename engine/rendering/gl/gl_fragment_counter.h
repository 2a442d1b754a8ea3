#pragma once

#include <string>
#include <vector>

namespace engine::gl {

// How many fragments a pass of a frame shaded, each pixel it covered counted once per draw,
// hidden or not: what a software renderer pays for.
struct PassFragments {
    std::string pass;
    long long fragments = 0;
};

// Counts the fragments each pass shades, for benchmarks: desktop OpenGL contexts with
// GL_ARB_pipeline_statistics_query (Mesa's have it) count; others (WebGL2) count nothing.
class FragmentCounter {
public:
    FragmentCounter();
    ~FragmentCounter();
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;

    // False where the context cannot count.
    bool Counting() const { return counting_; }
    // Brackets the draws of one pass; passes do not nest.
    void Begin(const std::string& pass);
    void End();
    // The passes counted since the last call, in drawing order, once they have been drawn
    // (waits for that).
    std::vector<PassFragments> Take();

private:
    bool counting_ = false;
    std::vector<std::string> passes_;
    std::vector<unsigned> queries_;  // GL query names, one per pass, reused
};

}  // namespace engine::gl
