#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct Sprite;
class Texture;

/// The sprites that the art baker packed, by asset key. Reading it loads no texels.
class AtlasIndex final {
public:
    /// `folder` holds one folder for each atlas.
    explicit AtlasIndex(const std::filesystem::path& folder);

    /// The game's own.
    static AtlasIndex& Baked();

    std::shared_ptr<Sprite> Find(std::string_view key) const;
    /// For a change of scene: loads these atlases now rather than at their first draw, and frees the memory of all
    /// others, which come back if they are drawn.
    void KeepOnly(std::span<const std::string_view> atlases) const;

private:
    void ReadAtlas(const std::filesystem::path& folder);

    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
    std::multimap<std::string, std::shared_ptr<Texture>, std::less<>> _pages;  // by atlas
};

}  // namespace engine
