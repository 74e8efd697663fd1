#include "engine/render/atlas_index.h"

#include <fmt/format.h>

#include <fstream>
#include <iomanip>

#include "engine/core/errors.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

std::istream& operator>>(std::istream& stream, Vector2& vector) {
    return stream >> vector.x >> vector.y;
}

std::shared_ptr<Sprite> ReadSprite(std::istream& index, const std::shared_ptr<Texture>& page) {
    auto sprite = std::make_shared<Sprite>(Sprite{page});
    Vector2 corner, texels, pivot;
    SliceBorder& border = sprite->Border;
    index >> corner >> texels >> sprite->Size >> pivot;
    index >> border.Left >> border.Bottom >> border.Right >> border.Top >> sprite->PixelsPerUnit;

    const Vector2 pageSize(page->Width(), page->Height());
    sprite->UvMin = corner / pageSize;
    sprite->UvMax = (corner + texels) / pageSize;
    sprite->Pivot = pivot / sprite->Size;
    return sprite;
}

}  // namespace

AtlasIndex::AtlasIndex(const std::filesystem::path& folder) {
    std::error_code nothingBaked;
    for (const auto& atlas : std::filesystem::directory_iterator(folder, nothingBaked)) ReadAtlas(atlas);
}

std::shared_ptr<Sprite> AtlasIndex::Find(std::string_view key) const {
    const auto found = _sprites.find(key);
    return found != _sprites.end() ? found->second : nullptr;
}

void AtlasIndex::ReadAtlas(const std::filesystem::path& folder) {
    std::ifstream index(folder / "index.txt");
    std::shared_ptr<Texture> page;
    for (std::string kind, name; index >> kind >> std::quoted(name);) {
        if (kind == "checksum") return;
        if (int width = 0, height = 0; kind == "page" && index >> width >> height) {
            page = std::make_shared<Texture>(width, height, folder / name);
        } else if (kind == "sprite" && page) {
            _sprites[name] = ReadSprite(index, page);
        }
    }
    throw DataError(fmt::format("{}: the atlas is damaged; build again", folder.string()));
}

}  // namespace engine
