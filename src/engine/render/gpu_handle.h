#pragma once

namespace engine {

/// Owns one object of the graphics driver. Assets may outlive the window; a handle made under a context that has
/// since closed tests false, so its owner simply uploads again.
class GpuHandle final {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuHandle() = default;
    explicit GpuHandle(Kind kind);
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle();

    explicit operator bool() const;
    unsigned Name() const { return _name; }

    /// Called when the context closes and takes all its objects with it.
    static void ForgetAll();

private:
    Kind _kind = Kind::Texture;
    unsigned _name = 0;
    unsigned _context = 0;
};

}  // namespace engine
