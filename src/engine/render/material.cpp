#include "engine/render/material.h"

#include <algorithm>

namespace engine {
namespace {

/// Additive blending travels in the vertices.
BlendMode DriverBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? BlendMode::Alpha : blend;
}

}  // namespace

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    std::erase(_keywords, keyword);
    if (enabled) _keywords.emplace_back(keyword);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

bool Material::BatchesWith(const Material& other) const {
    return Shader == other.Shader && DriverBlend(Blend) == DriverBlend(other.Blend) && _keywords == other._keywords &&
           Properties.HasSameUniforms(other.Properties);
}

}  // namespace engine
