/*
 * Measures fragment shader invocations per pass with one GL query each. Begin opens a query and
 * stores the pass's name at the same index, End closes it, and Take reads the results and clears
 * the names but keeps the queries. Under Emscripten the methods are stubs.
 */
#include "engine/rendering/gl/gl_fragment_counter.h"

#include <type_traits>

#include "engine/rendering/gl/gl_api.h"

namespace engine::gl {

// glGenQueries and glDeleteQueries get pointers into queries_, so its element type must be exactly
// GLuint.
static_assert(std::is_same_v<GLuint, unsigned>, "query names are kept as unsigned");

#ifdef __EMSCRIPTEN__

FragmentCounter::FragmentCounter() = default;
FragmentCounter::~FragmentCounter() = default;
void FragmentCounter::Begin(const std::string&) {}
void FragmentCounter::End() {}
std::vector<PassFragments> FragmentCounter::Take() {
    return {};
}

#else

FragmentCounter::FragmentCounter()
    : counting_(!IsEsContext() && epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) {}

FragmentCounter::~FragmentCounter() {
    if (!queries_.empty()) {
        glDeleteQueries(static_cast<GLsizei>(queries_.size()), queries_.data());
    }
}

void FragmentCounter::Begin(const std::string& pass) {
    if (!counting_) {
        return;
    }
    // A query is made only when every existing one is in use: after Take clears three passes, the
    // next three Begins reuse queries 0 to 2 and a fourth makes another.
    if (queries_.size() == passes_.size()) {
        queries_.push_back(0);
        glGenQueries(1, &queries_.back());
    }
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries_[passes_.size()]);
    passes_.push_back(pass);
}

void FragmentCounter::End() {
    if (counting_) {
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    }
}

std::vector<PassFragments> FragmentCounter::Take() {
    std::vector<PassFragments> counts;
    for (std::size_t i = 0; i < passes_.size(); ++i) {
        GLuint64 fragments = 0;
        glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &fragments);
        counts.push_back({passes_[i], static_cast<long long>(fragments)});
    }
    passes_.clear();
    return counts;
}

#endif

}  // namespace engine::gl
