#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/gpu_handle.h"

namespace engine {

class Picture;

/// An image for shaders to sample. Nothing reaches the graphics driver before the first draw, so textures can be made
/// without a window. Row 0 lies at v = 0, and colours are stored premultiplied by alpha.
class Texture final {
public:
    /// A blank single-channel texture to be filled with Write, such as a page of glyph distance fields.
    Texture(int width, int height);
    explicit Texture(const Picture& picture);
    /// A baked atlas page, read from its file when first drawn.
    Texture(int width, int height, std::filesystem::path texelFile);

    /// A sprite cut out of its atlas, for a shader that wants coordinates from 0 to 1.
    static std::shared_ptr<Texture> LoadFromKey(std::string_view key);
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces a rectangle of a single-channel texture; `texels` holds its rows from row `y` upward.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> texels);

    /// Takes over what is drawn on the bound surface, which has this size. Only the sharpest mip level follows.
    void CopySurface();

    /// Makes this the texture of a sampler unit, uploading whatever the driver does not have yet.
    void Bind(int unit) const;
    /// Hands the texels to the driver now, if anything is being drawn at all.
    void Preload() const;
    /// Frees the driver's copy until the next draw.
    void Unload() const { _handle = {}; }

private:
    void Upload() const;

    int _width;
    int _height;
    bool _singleChannel = false;
    std::vector<std::uint8_t> _texels;
    std::filesystem::path _texelFile;
    mutable GpuHandle _handle;
    mutable int _staleFrom = 0;  // the rows written since the last upload
    mutable int _staleTo = 0;
};

}  // namespace engine
