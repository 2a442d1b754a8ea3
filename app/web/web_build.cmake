# The web game's build (emcmake cmake -DWEB_DEPS_DIR=...; scripts/web does it): the engine, the
# game and the SDL platform layer compiled to WebAssembly, drawn with WebGL2. The libraries built
# for WebAssembly by scripts/web-deps stand in for the system's under the same target names, so
# the engine's and the apps' build files serve both.
set(WEB_DEPS_DIR "" CACHE PATH "Install prefix of the libraries scripts/web-deps built")
if(NOT EXISTS "${WEB_DEPS_DIR}/manifest")
  message(FATAL_ERROR "WEB_DEPS_DIR (${WEB_DEPS_DIR}) holds no libraries built for the web; "
                      "run scripts/web-deps and pass the folder it prints")
endif()

# The game catches exceptions (bad data, failed starts) with WebAssembly's own exception handling
# (in browsers since 2022): JavaScript-based unwinding sent every call that might throw out to
# JavaScript and back, which cost the start-up about a tenth and the code 0.3 MB.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# That libc++ has coroutines only in <experimental/coroutine> (engine/core/coroutine.h), which
# clang 14 still accepts with a notice that a later clang will not.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Debian's header-only libraries, seen through a folder of links to just them, so that no other
# system header reaches the WebAssembly compiler.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(name glm nlohmann stb)
  file(CREATE_LINK /usr/include/${name} ${WEB_HEADERS}/${name} SYMBOLIC)
endforeach()

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS;LINK_OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDE}"
                        INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
                        INTERFACE_LINK_OPTIONS "${ARG_LINK_OPTIONS}")
endfunction()

set(GLM_INCLUDE_DIRS ${WEB_HEADERS})
web_library(glm::glm INCLUDE ${WEB_HEADERS})
web_library(nlohmann_json::nlohmann_json INCLUDE ${WEB_HEADERS})
web_library(PkgConfig::STB INCLUDE ${WEB_HEADERS}/stb)
# SDL2's browser backend: the canvas, touch, WebAudio; its audio resumes after the first gesture.
# The JavaScript helpers its audio calls are named in a response file, since a "$" does not pass
# through CMake's link lines.
web_library(PkgConfig::SDL2 INCLUDE ${WEB_DEPS_DIR}/include/SDL2 LIBS ${WEB_DEPS_DIR}/lib/libSDL2.a
            LINK_OPTIONS "@${CMAKE_CURRENT_LIST_DIR}/sdl_audio.rsp")
web_library(PkgConfig::SDL2_TTF INCLUDE ${WEB_DEPS_DIR}/include/SDL2
            LIBS "${WEB_DEPS_DIR}/lib/libSDL2_ttf.a;${WEB_DEPS_DIR}/lib/libfreetype.a")
# A page runs on one thread: the engine's background work runs on first use instead.
web_library(Threads::Threads)
# The GL entry points are the browser's WebGL2, through emscripten's OpenGL ES 3.0 bindings.
web_library(PkgConfig::EPOXY LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")

add_subdirectory(engine)
add_subdirectory(game)
add_subdirectory(app)
