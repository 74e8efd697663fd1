#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/render/property_block.h"
#include "engine/render/shader.h"

namespace engine {

enum class BlendMode {
    Alpha,
    Additive,
    Opaque,  // drawn before everything else, and hides what is behind it by depth
    Hidden,  // leaves the colours alone: for writing a stencil mask
};
ENGINE_ENUM(BlendMode, Alpha, Additive, Opaque, Hidden)

/// What the colour of a renderer does to its picture.
enum class ColorMode {
    Multiply,
    Flash,  // black leaves the picture as it is and white makes it all white; alpha still fades it
};
ENGINE_ENUM(ColorMode, Multiply, Flash)

/// How surfaces are drawn: a shader with its keywords and property values, and the blending. A loaded material is
/// shared; Copy gives one that can be changed alone. Equal materials batch together.
class Material final {
public:
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// A keyword is a macro that is defined while the shader is compiled.
    void SetKeyword(std::string_view keyword, bool enabled);
    bool HasKeyword(std::string_view keyword) const;
    bool BatchesWith(const Material& other) const;

    std::shared_ptr<engine::Shader> Shader;
    BlendMode Blend = BlendMode::Alpha;
    engine::ColorMode ColorMode = engine::ColorMode::Multiply;
    /// Besides uniforms, three properties set the stencil test: "_Stencil" is the reference value, "_StencilComp" how
    /// it must compare with the stored one (1 never, 2 <, 3 =, 4 <=, 5 >, 6 !=, 7 >=, 8 always), and a
    /// "_StencilWrite" of 1 stores it wherever something is drawn.
    PropertyBlock Properties;
    std::vector<std::string> Keywords;
    ENGINE_RECORD(Material, Shader, Blend, ColorMode, Properties, Keywords)
};

}  // namespace engine
