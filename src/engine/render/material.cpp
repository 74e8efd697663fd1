/*
 * Keeps the keywords of a material and decides which materials can share a batch.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/core/register.h"

namespace engine {
namespace {

/// Additive blending travels in the vertices.
BlendMode DriverBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? BlendMode::Alpha : blend;
}

}  // namespace

ENGINE_REGISTER(Material)

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Erasing first means that a keyword enabled twice is listed once, now at the end.
    std::erase(Keywords, keyword);
    if (enabled) Keywords.emplace_back(keyword);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(Keywords, keyword) != Keywords.end();
}

// Alpha and additive materials can match here. Keywords are compared in order, so A, B does not
// batch with B, A.
bool Material::BatchesWith(const Material& other) const {
    return Shader == other.Shader && DriverBlend(Blend) == DriverBlend(other.Blend) && Keywords == other.Keywords &&
           Properties.HasSameUniforms(other.Properties);
}

}  // namespace engine
