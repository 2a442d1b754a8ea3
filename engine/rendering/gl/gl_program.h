#pragma once

#include <string>

#include "engine/rendering/gl/gl_api.h"

namespace engine::gl {

// A linked shader program from vertex and fragment sources written without a #version line: the
// line for the context (desktop GL 3.3 core or GLES 3) is put in front, and the sources stay
// within what both have. A compile or link failure throws std::runtime_error with the log.
class Program {
public:
    Program(const char* vertex, const char* fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

// Tells the driver that no more programs are coming, so that it may free its shader compiler:
// Mesa keeps the GLSL library of built-in functions, several megabytes, until told. A program
// compiled later still compiles (the driver makes the compiler again).
void ReleaseShaderCompiler();

}  // namespace engine::gl
