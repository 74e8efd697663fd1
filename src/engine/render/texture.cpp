/*
 * Keeps texels in memory, or the path of an atlas page, and makes the driver's copy from them when
 * it is needed. Bind, or Preload once a painter exists, calls Upload while there is no handle;
 * after Unload the same path builds the copy again. Write touches memory alone and widens a range
 * of stale rows, which the next Bind sends.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <bit>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Atlas margins keep sprites apart down to a quarter of their size.
constexpr int MipLevels = 3;
/// A page passes through a small buffer, as one of its full size would take longer to come by than to fill.
constexpr int RowsPerUpload = 8;

// After a short read the result still has its full size, with zeros where no bytes came, so
// callers can copy all of it.
std::vector<std::uint8_t> ReadTexels(std::istream& page, int width, int height) {
    std::vector<std::uint8_t> texels(std::size_t{4} * width * height);
    if (!page.read(reinterpret_cast<char*>(texels.data()), std::ssize(texels))) {
        LogError("An atlas page is missing or cut short; build again");
    }
    return texels;
}

}  // namespace

Texture::Texture(int width, int height)
    : _width(width), _height(height), _singleChannel(true), _texels(static_cast<std::size_t>(width) * height) {}

Texture::Texture(const Picture& picture) : _width(picture.Width()), _height(picture.Height()) {
    _texels.reserve(picture.Pixels().size() * 4);
    for (const PackedColor pixel : picture.Pixels()) {
        // Multiplied by alpha here, as a picture's pixels have straight alpha: red 200 at alpha
        // 128 is stored as 100.
        _texels.insert(_texels.end(),
                       {Scaled(pixel.R, pixel.A), Scaled(pixel.G, pixel.A), Scaled(pixel.B, pixel.A), pixel.A});
    }
}

Texture::Texture(int width, int height, std::filesystem::path texelFile)
    : _width(width), _height(height), _texelFile(std::move(texelFile)) {}

std::shared_ptr<Texture> Texture::LoadFromKey(std::string_view key) {
    const std::shared_ptr<Sprite> sprite = Sprite::LoadFromKey(key);
    const Texture& page = *sprite->Texture;
    const Vector2 pageSize(page._width, page._height);
    const Vector2Int corner = glm::round(sprite->UvMin * pageSize);
    const Vector2Int size = Vector2Int(glm::round(sprite->UvMax * pageSize)) - corner;

    std::ifstream file(page._texelFile, std::ios::binary);
    // Four bytes a texel: row 10 of a page 1024 wide starts at byte 40960. Rows are read at full
    // page width, and the sprite's columns are copied out of them below.
    file.seekg(std::streamoff{4} * corner.y * page._width);
    const std::vector<std::uint8_t> texels = ReadTexels(file, page._width, size.y);
    auto texture = std::make_shared<Texture>(Picture(size.x, size.y));
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(texels.begin() + (row * page._width + corner.x) * 4, size.x * 4,
                    texture->_texels.begin() + row * size.x * 4);
    }
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Picture(1, 1, PackedWhite));
    return white;
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> texels) {
    if (!_singleChannel || std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        std::cmp_less(texels.size(), width * height)) {
        throw std::out_of_range("the texels do not fit the texture");
    }
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(texels.begin() + row * width, width, _texels.begin() + (y + row) * _width + x);
    }
    // An empty range takes `y` itself, as its 0 would otherwise hold the start at row 0. Writing
    // rows 4 to 8 and then 20 to 22 gives 4 to 22, so the rows between are sent too.
    _staleFrom = _staleFrom < _staleTo ? std::min(_staleFrom, y) : y;
    _staleTo = std::max(_staleTo, y + height);
}

void Texture::CopySurface() {
    // Bind also creates the storage that the copy goes into. `_texels` does not change, so these
    // pixels are gone after Unload.
    Bind(0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _width, _height);
}

void Texture::Bind(int unit) const {
    // The unit is chosen first because Upload binds the texture to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_handle) Upload();
    glBindTexture(GL_TEXTURE_2D, _handle.Name());
    if (_staleFrom < _staleTo) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleFrom, _width, _staleTo - _staleFrom, GL_RED, GL_UNSIGNED_BYTE,
                        &_texels[static_cast<std::size_t>(_staleFrom) * _width]);
    }
    _staleFrom = _staleTo = 0;
}

void Texture::Preload() const {
    if (!_handle && Painter::Exists()) Upload();
}

void Texture::Upload() const {
    _handle = GpuHandle(GpuHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _handle.Name());
    // Rows are packed without padding; with the default alignment of 4, single-channel rows of a
    // width such as 10 would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _singleChannel ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (_singleChannel) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, _texels.data());
        return;
    }
    // No more levels than the size allows, as the driver refuses them: 2 by 2 texels get 2, a
    // single one gets 1.
    glTexStorage2D(GL_TEXTURE_2D, std::min<int>(MipLevels, std::bit_width<unsigned>(std::max(_width, _height))),
                   GL_RGBA8, _width, _height);
    if (_texelFile.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _texels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    std::ifstream file(_texelFile, std::ios::binary);
    // The file holds the levels one after another, sharpest first, so the stream just reads on: a
    // page 1024 wide continues with 512 and 256.
    for (int level = 0; level < MipLevels; ++level) {
        const int width = _width >> level, height = _height >> level;
        for (int row = 0; row < height; row += RowsPerUpload) {
            const int rows = std::min(RowsPerUpload, height - row);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, row, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            ReadTexels(file, width, rows).data());
            if (!file) return;
        }
    }
}

}  // namespace engine
