#pragma once

// The OpenGL entry points the renderer and the window use. On the desktop they come from
// libepoxy's loader over an OpenGL 3.3 core context; in a browser from emscripten's OpenGL ES 3.0
// bindings over a WebGL2 context. The renderer keeps to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::gl {

// True where the only context on offer is OpenGL ES 3.0: a browser's WebGL2.
#ifdef __EMSCRIPTEN__
inline constexpr bool ES_ONLY = true;
#else
inline constexpr bool ES_ONLY = false;
#endif

// The least context version the renderer runs on, as major * 10 + minor.
inline constexpr int NEEDED_VERSION = ES_ONLY ? 30 : 33;

// True on an OpenGL ES 3.0 (WebGL2) context, false on desktop OpenGL.
inline bool IsEsContext() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return !epoxy_is_desktop_gl();
#endif
}

// The context's version as major * 10 + minor (33 for OpenGL 3.3, 30 for WebGL2).
inline int ContextVersion() {
#ifdef __EMSCRIPTEN__
    return 30;
#else
    return epoxy_gl_version();
#endif
}

}  // namespace engine::gl
