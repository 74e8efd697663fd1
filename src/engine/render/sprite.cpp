/*
 * Gets sprites either by key from the baked atlas index, where an unknown key throws, or from a
 * whole texture.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/render/atlas_index.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::LoadFromKey(std::string_view key) {
    std::shared_ptr<Sprite> sprite = AtlasIndex::Baked().Find(key);
    if (!sprite) throw DataError(fmt::format("there is no sprite \"{}\"", key));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<engine::Texture> texture) {
    // Measured before the pointer is moved into the sprite, since `texture` is null afterwards.
    const Vector2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.Texture = std::move(texture), .Size = size});
}

}  // namespace engine
