#pragma once

#include <string>

#include "engine/rendering/gl/gl_api.h"

namespace engine::gl {

// A shader program from vertex and fragment sources written without a #version line: the line
// for the context (desktop GL 3.3 core or GLES 3) is put in front, and the sources stay within
// what both have.
//
// Making one only asks the driver to compile and link it: a driver that compiles aside (a
// browser's GPU process, KHR_parallel_shader_compile) goes on while the caller does other work.
// Finish waits for it and throws std::runtime_error with the log when it does not compile or
// link; Use and Uniform are for a finished program.
class Program {
public:
    Program(const char* vertex, const char* fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Finish();

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
    GLuint vertex_ = 0;  // until Finish, for their logs
    GLuint fragment_ = 0;
};

// Tells the driver that no more programs are coming, so that it may free its shader compiler:
// Mesa keeps the GLSL library of built-in functions, several megabytes, until told. A program
// compiled later still compiles (the driver makes the compiler again).
void ReleaseShaderCompiler();

}  // namespace engine::gl
