/*
 * Makes and deletes driver objects and marks each with the number of the context it was made
 * under. ForgetAll raises that number, after which older handles test false and their destructors
 * leave the driver alone. That matters because a new context may give the same names to other
 * objects.
 */
#include "engine/render/gpu_handle.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

// Starts at 1, so that the 0 of an empty handle matches no context.
unsigned currentContext = 1;

struct Functions {
    void (*Create)(GLsizei, GLuint*);
    void (*Delete)(GLsizei, const GLuint*);
};

Functions FunctionsFor(GpuHandle::Kind kind) {
    switch (kind) {
        case GpuHandle::Kind::Texture:
            return {glGenTextures, glDeleteTextures};
        case GpuHandle::Kind::Buffer:
            return {glGenBuffers, glDeleteBuffers};
        case GpuHandle::Kind::VertexArray:
            return {glGenVertexArrays, glDeleteVertexArrays};
        case GpuHandle::Kind::Framebuffer:
            return {glGenFramebuffers, glDeleteFramebuffers};
        case GpuHandle::Kind::Renderbuffer:
            return {glGenRenderbuffers, glDeleteRenderbuffers};
        case GpuHandle::Kind::Program:
            break;
    }
    // Programs are made one at a time and without a count, so these wrappers ignore it; the
    // callers here pass 1.
    return {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
            [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

}  // namespace

GpuHandle::GpuHandle(Kind kind) : _kind(kind), _context(currentContext) {
    FunctionsFor(kind).Create(1, &_name);
}

GpuHandle::GpuHandle(GpuHandle&& other) noexcept {
    *this = std::move(other);
}

// Swapping hands the old object to the other handle, which deletes it when it is destroyed itself.
GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_context, other._context);
    return *this;
}

GpuHandle::~GpuHandle() {
    if (*this) FunctionsFor(_kind).Delete(1, &_name);
}

GpuHandle::operator bool() const {
    return _name != 0 && _context == currentContext;
}

void GpuHandle::ForgetAll() {
    ++currentContext;
}

}  // namespace engine
