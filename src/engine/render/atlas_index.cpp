/*
 * Reads the text index of each baked atlas and hands out its sprites by key. The constructor calls
 * ReadAtlas for every entry of the folder, which makes one texture for each page and lets the
 * sprites listed after it share that texture. Find looks into the finished map, while KeepOnly
 * goes through the pages by atlas name to free or load their texels.
 */
#include "engine/render/atlas_index.h"

#include <fmt/format.h>
#include <malloc.h>

#include <fstream>
#include <iomanip>

#include "engine/core/build_info.h"
#include "engine/core/errors.h"
#include "engine/core/services.h"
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
    // The order of these reads is the file format, so it must match what the baker writes.
    index >> corner >> texels >> sprite->Size >> pivot;
    index >> border.Left >> border.Bottom >> border.Right >> border.Top >> sprite->PixelsPerUnit;

    const Vector2 pageSize(page->Width(), page->Height());
    // On a page 1024 wide, a sprite at 256 that is 128 texels wide runs from 0.25 to 0.375. The
    // pivot likewise becomes a fraction of the sprite's size.
    sprite->UvMin = corner / pageSize;
    sprite->UvMax = (corner + texels) / pageSize;
    sprite->Pivot = pivot / sprite->Size;
    return sprite;
}

struct BakedArt {
    AtlasIndex Index{std::filesystem::path(build_info::BakedFolder) / "art"};
};

}  // namespace

AtlasIndex::AtlasIndex(const std::filesystem::path& folder) {
    // Passing an error code makes a missing folder give an empty index instead of an exception.
    std::error_code nothingBaked;
    for (const auto& atlas : std::filesystem::directory_iterator(folder, nothingBaked)) ReadAtlas(atlas);
}

AtlasIndex& AtlasIndex::Baked() {
    return Service<BakedArt>().Index;
}

std::shared_ptr<Sprite> AtlasIndex::Find(std::string_view key) const {
    const auto found = _sprites.find(key);
    return found != _sprites.end() ? found->second : nullptr;
}

void AtlasIndex::KeepOnly(std::span<const std::string_view> atlases) const {
    const auto isKept = [&](std::string_view atlas) { return std::ranges::find(atlases, atlas) != atlases.end(); };
    // Unloading comes first, so that the old and the new atlases need not be in memory together.
    for (const auto& [atlas, page] : _pages) {
        if (!isKept(atlas)) page->Unload();
    }
    malloc_trim(0);  // a software renderer keeps its pages on the heap, which would otherwise hold on to them
    for (const auto& [atlas, page] : _pages) {
        if (isKept(atlas)) page->Preload();
    }
}

void AtlasIndex::ReadAtlas(const std::filesystem::path& folder) {
    std::ifstream index(folder / "index.txt");
    std::shared_ptr<Texture> page;
    for (std::string kind, name; index >> kind >> std::quoted(name);) {
        // The checksum ends a complete index; its value is not compared here. A file that is
        // absent, cut short or malformed ends the loop without reaching it, and so gets to the
        // throw.
        if (kind == "checksum") return;
        if (int width = 0, height = 0; kind == "page" && index >> width >> height) {
            page = std::make_shared<Texture>(width, height, folder / name);
            _pages.emplace(folder.filename(), page);
        } else if (kind == "sprite" && page) {
            // A key that was already read, even from another atlas, is replaced.
            _sprites[name] = ReadSprite(index, page);
        }
    }
    throw DataError(fmt::format("{}: the atlas is damaged; build again", folder.string()));
}

}  // namespace engine
