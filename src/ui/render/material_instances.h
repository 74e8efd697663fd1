#pragma once

#include <array>
#include <memory>

#include "engine/core/fields.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace ui {

/// Where a sprite shows, relative to what was drawn before it with `Materials/SpriteMask`.
enum class MaskInteraction : int { None, VisibleInsideMask, VisibleOutsideMask };
ENGINE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// The masked and randomised variants of one material. Each lives for as long as something is drawn with it.
class MaterialInstances final {
public:
    static constexpr std::string_view RandomKeyword = "GLIMRA_RANDOM_OFFSET";
    /// Marks a variant whose renderers share one mesh and hand their random vectors over as a property.
    static constexpr std::string_view InstancedKeyword = "INSTANCED";

    /// With a `mainTexture` the variants are instanced ones; without, they serve any texture.
    MaterialInstances(std::shared_ptr<const engine::Material> source, std::shared_ptr<engine::Texture> mainTexture)
        : _source(std::move(source)), _mainTexture(std::move(mainTexture)) {}

    const engine::Material* Source() const { return _source.get(); }
    bool Empty() const;
    std::shared_ptr<engine::Material> Get(bool useRandomOffset, MaskInteraction maskInteraction);

private:
    std::shared_ptr<const engine::Material> _source;
    std::shared_ptr<engine::Texture> _mainTexture;
    std::array<std::weak_ptr<engine::Material>, 6> _instances;
};

}  // namespace ui
