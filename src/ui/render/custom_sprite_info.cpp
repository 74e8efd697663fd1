/*
 * Checks hand-made vertex data, turns it into one engine mesh, and picks the material to draw it
 * with. `Set` stores the data and calls `OnFieldsSet`, which works out the box that both `IsValid`
 * and `FillMesh` read, so it must also run after the fields change in any other way. `GetMesh`
 * builds the mesh on demand and keeps only a weak hold on it. `GetMaterial` splits by vertex
 * count: small meshes share variants across assets, larger ones keep their own with the texture
 * built in.
 */
#include "ui/render/custom_sprite_info.h"

#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace ui {
namespace {

using engine::Vector4;

// `FillMesh` uses channel 0 for the sprite's UV and the texture width, and channel 1 for the
// bounds mask.
constexpr std::size_t FirstAdditionalChannel = 2;
constexpr std::size_t ChannelCount = std::tuple_size_v<decltype(engine::MeshData::Channels)>;

struct BatchedMaterials {
    std::vector<MaterialInstances> Entries;
};

/// Empty when no list has that many entries.
std::vector<Vector4> ChannelOf(const CustomSpriteInfo::TexCoords& coords, std::size_t count) {
    std::vector<Vector4> channel;
    if (coords.Uv2.size() == count) {
        for (const Vector2& value : coords.Uv2) channel.emplace_back(value, 0.f, 0.f);
    } else if (coords.Uv3.size() == count) {
        for (const Vector3& value : coords.Uv3) channel.emplace_back(value, 0.f);
    } else if (coords.Uv4.size() == count) {
        channel = coords.Uv4;
    }
    return channel;
}

}  // namespace

ENGINE_REGISTER(CustomSpriteInfo)

void CustomSpriteInfo::Set(std::shared_ptr<const engine::Sprite> sprite, int sourceTextureWidth,
                           std::vector<Vector3> vertices, std::vector<Vector4> boundsMask, std::vector<TexCoords> uv,
                           std::vector<std::uint32_t> indices) {
    _sprite = std::move(sprite);
    _sourceTextureWidth = sourceTextureWidth;
    _vertices = std::move(vertices);
    _boundsMask = std::move(boundsMask);
    _additionalUv = std::move(uv);
    _indices = std::move(indices);
    OnFieldsSet();
}

void CustomSpriteInfo::OnFieldsSet() {
    // Start inside out, so that the first vertex sets both corners. With no vertices they would
    // stay infinite, hence the empty box below.
    Vector2 min(engine::Infinity), max(-engine::Infinity);
    for (const Vector3& vertex : _vertices) {
        min = glm::min(min, Vector2(vertex));
        max = glm::max(max, Vector2(vertex));
    }
    _bounds = _vertices.empty() ? engine::Rect{} : engine::Rect::FromCorners(min, max);
    // Refilled in place, so renderers keep their pointer. Invalid data leaves the old mesh as it
    // is.
    if (const auto mesh = _mesh.lock(); mesh && IsValid()) mesh->SetData(FillMesh());
}

CustomSpriteInfo::Info CustomSpriteInfo::GetInfo() const {
    return {_sprite, static_cast<int>(_vertices.size()), static_cast<int>(_indices.size() / 3)};
}

bool CustomSpriteInfo::IsValid() const {
    const std::size_t count = _vertices.size();
    const auto isVertex = [&](std::uint32_t index) { return index < count; };
    const auto isFull = [&](const TexCoords& uv) { return uv.Uv2.size() + uv.Uv3.size() + uv.Uv4.size() == count; };
    // Whole triangles only, and no index past the last vertex: with 4 vertices, index 4 fails.
    const bool hasTriangles = !_indices.empty() && _indices.size() % 3 == 0 && std::ranges::all_of(_indices, isVertex);
    const bool channelsFit = _boundsMask.size() == count && std::ranges::all_of(_additionalUv, isFull) &&
                             FirstAdditionalChannel + _additionalUv.size() <= ChannelCount;
    return _sprite && _sourceTextureWidth >= 1 && count >= 3 && _bounds != engine::Rect{} && hasTriangles &&
           channelsFit;
}

const std::shared_ptr<engine::Texture>& CustomSpriteInfo::Texture() const {
    return _sprite && _sprite->Texture ? _sprite->Texture : engine::Texture::White();
}

bool CustomSpriteInfo::IsSupportDynamicBatching(bool usingRandomOffsetVertexAttribute) const {
    return IsValid() && IsSupportDynamicBatching(GetInfo().VerticesCount, usingRandomOffsetVertexAttribute);
}

bool CustomSpriteInfo::IsSupportDynamicBatching(int verticesCount, bool usingRandomOffsetVertexAttribute) {
    const int attributes = usingRandomOffsetVertexAttribute ? 4 : 3;
    // With four attributes the second limit is the tighter: 900 / 4 = 225 vertices. With three,
    // 900 / 3 = 300 equals the first.
    return verticesCount <= DynamicBatchingMaxVertices && verticesCount * attributes <= DynamicBatchingMaxVertexAttr;
}

std::shared_ptr<const engine::Mesh> CustomSpriteInfo::GetMesh() {
    if (!_mesh.expired()) return _mesh.lock();
    if (!IsValid()) {
        engine::LogError("[CustomSpriteInfo] - invalid mesh data");
        return nullptr;
    }
    auto mesh = std::make_shared<engine::Mesh>(FillMesh());
    _mesh = mesh;
    return mesh;
}

std::shared_ptr<engine::Material> CustomSpriteInfo::GetMaterial(const std::shared_ptr<engine::Material>& source,
                                                                bool useRandomOffset, MaskInteraction maskInteraction) {
    if (!source) return nullptr;
    // Set on the source itself and before any copy, so the plain material and its new variants
    // both carry it.
    source->Properties.SetFloat("_Stencil", 1.f);
    if (!useRandomOffset && maskInteraction == MaskInteraction::None) return source;

    // Asks as if the random offset were in use even when only a mask is, so the choice of list
    // depends on the mesh alone: 250 vertices go to the asset's own list either way.
    const bool batched = IsSupportDynamicBatching(true);
    std::vector<MaterialInstances>& entries =
        batched ? engine::Service<BatchedMaterials>().Entries : _materialsInstanced;
    // Comes before the lookup, since erasing moves entries and would spoil a reference into the
    // list.
    std::erase_if(entries, [](const MaterialInstances& entry) { return entry.Empty(); });
    const auto known = std::ranges::find(entries, source.get(), &MaterialInstances::Source);
    MaterialInstances& entry =
        known != entries.end() ? *known : entries.emplace_back(source, batched ? nullptr : Texture());
    return entry.Get(useRandomOffset, maskInteraction);
}

engine::MeshData CustomSpriteInfo::FillMesh() const {
    engine::MeshData data{.Positions = _vertices, .Indices = _indices};
    for (const Vector3& vertex : _vertices) {
        // Where the vertex lies in the box, from 0 to 1: in a box from x = 10 to 50, x = 30 gives
        // 0.5.
        const Vector2 fraction(engine::InverseLerp(_bounds.x, _bounds.Max().x, vertex.x),
                               engine::InverseLerp(_bounds.y, _bounds.Max().y, vertex.y));
        data.Channels[0].emplace_back(_sprite->UvAt(fraction), _sourceTextureWidth, 0.f);
    }
    data.Channels[1] = _boundsMask;
    std::size_t next = FirstAdditionalChannel;
    for (const TexCoords& coords : _additionalUv) {
        std::vector<Vector4> channel = ChannelOf(coords, _vertices.size());
        if (!channel.empty()) data.Channels.at(next++) = std::move(channel);
    }
    return data;
}

}  // namespace ui
