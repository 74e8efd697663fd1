#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Sprite;

/// The sprites that the art baker packed, by asset key. Reading it loads no texels.
class AtlasIndex final {
public:
    /// `folder` holds one folder for each atlas.
    explicit AtlasIndex(const std::filesystem::path& folder);

    std::shared_ptr<Sprite> Find(std::string_view key) const;

private:
    void ReadAtlas(const std::filesystem::path& folder);

    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

}  // namespace engine
