/*
 * Compiles and links a shader pair in two stages. The constructor issues every request without
 * asking for a result, since asking would wait for the driver; Finish asks once, reports errors
 * and drops the shaders. A nonzero vertex_ marks a program not yet finished.
 */
#include "engine/rendering/gl/gl_program.h"

#include <stdexcept>
#include <vector>

namespace engine::gl {
namespace {

// GLSL wants the version line first, so it is the first of the two source parts. ES fragment
// shaders have no default float precision, hence the second line there.
const char* VersionLine() {
    return !IsEsContext() ? "#version 330 core\n" : "#version 300 es\nprecision mediump float;\n";
}

GLuint StartCompile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    const char* parts[2] = {VersionLine(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    return shader;
}

// Throws with the shader's log when it did not compile.
void CheckCompiled(GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        throw std::runtime_error(std::string("shader does not compile: ") + log.data());
    }
}

}  // namespace

Program::Program(const char* vertex, const char* fragment)
    : id_(glCreateProgram()),
      vertex_(StartCompile(GL_VERTEX_SHADER, vertex)),
      fragment_(StartCompile(GL_FRAGMENT_SHADER, fragment)) {
    glAttachShader(id_, vertex_);
    glAttachShader(id_, fragment_);
    glLinkProgram(id_);
}

void Program::Finish() {
    if (vertex_ == 0) {
        return;
    }
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // A shader that failed to compile also fails the link, so the shaders' own logs are tried
        // first; the link log is left for two good shaders that do not fit together.
        CheckCompiled(vertex_);
        CheckCompiled(fragment_);
        char log[1024] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    // The program still holds the attached shaders, so GL frees them only with it. Zeroing the
    // names makes a second Finish return at once and the destructor's deletes do nothing.
    glDeleteShader(vertex_);
    glDeleteShader(fragment_);
    vertex_ = 0;
    fragment_ = 0;
}

Program::~Program() {
    glDeleteShader(vertex_);
    glDeleteShader(fragment_);
    glDeleteProgram(id_);
}

void ReleaseShaderCompiler() {
#ifndef __EMSCRIPTEN__
    // Core from OpenGL 4.1, and in ES; a 3.3 context has it with ES2 compatibility.
    if (!IsEsContext() && ContextVersion() < 41 &&
        !epoxy_has_gl_extension("GL_ARB_ES2_compatibility")) {
        return;
    }
#endif
    glReleaseShaderCompiler();
}

}  // namespace engine::gl
