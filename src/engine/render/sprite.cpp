#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<engine::Texture> texture) {
    const Vector2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.Texture = std::move(texture), .Size = size});
}

}  // namespace engine
