/*
 * Collects vertices in world space in one shared buffer and sorts their indices into batches. The
 * Add methods for quads and triangles append vertices; Place then finds the screen cells under
 * them, drops the piece if it cannot be seen, works tints and fills into the vertices and picks a
 * batch. _topBatch holds the latest batch in each cell, which limits how early a piece may be
 * drawn. Begin must come first for each view, since it sets the matrix and the default material
 * that the rest relies on. Meshes skip the cells and take a batch of their own.
 */
#include "engine/render/batcher.h"

#include "engine/render/material.h"

namespace engine {
namespace {

bool HaveSameUniforms(const PropertyBlock* a, const PropertyBlock* b) {
    static const PropertyBlock none;
    // No block counts the same as an empty one.
    return a == b || (a ? *a : none).HasSameUniforms(b ? *b : none);
}

bool CanShareACall(const DrawState& a, const DrawState& b) {
    return a.Texture == b.Texture && a.Clip == b.Clip &&
           (a.Material == b.Material || a.Material->BatchesWith(*b.Material)) &&
           HaveSameUniforms(a.Properties, b.Properties);
}

/// The renderer's value of a property, else the material's, else the fallback.
template <class T>
T ValueOf(const DrawState& state, PropertyId id, T fallback) {
    const PropertyBlock::Value* value = state.Properties ? state.Properties->Find(id) : nullptr;
    // A renderer's value of another type gives the fallback, not the material's value.
    const T* typed = std::get_if<T>(value ? value : state.Material->Properties.Find(id));
    return typed ? *typed : fallback;
}

PackedColor PackVector(Vector4 color) {
    return Pack({color.x, color.y, color.z, color.w});
}

/// Turns a tint into a fill that is as strong as the tint is bright.
void TintToFlash(Vertex& vertex) {
    const PackedColor tint = vertex.Tint;
    const std::uint8_t strength = std::max({tint.R, tint.G, tint.B});
    const auto full = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 255 / strength); };
    // A tint of (128, 0, 0) with alpha 200 has strength 128: the fill becomes full red at 128, and
    // the tint white with alpha 200. Black has strength 0, which must not be divided by, and keeps
    // the fill it had.
    if (strength > 0) vertex.Fill = {full(tint.R), full(tint.G), full(tint.B), strength};
    vertex.Tint = {255, 255, 255, tint.A};
}

}  // namespace

void Batcher::Begin(const Matrix4& viewProjection, Vector3 viewRight, Vector3 viewUp, const Material& defaultMaterial) {
    _viewProjection = viewProjection;
    _viewRight = viewRight;
    _viewUp = viewUp;
    _defaultMaterial = &defaultMaterial;
    _tone = {};
    _vertices.clear();
    _batchCount = _firstJoinable = 0;
    // Cells that nothing has touched point to batch 0, which sets no limit, as the search could
    // start no earlier.
    _topBatch = {};
}

std::vector<Vertex>& Batcher::Scratch() {
    _scratch.clear();
    return _scratch;
}

void Batcher::AddQuads(const DrawState& state, std::span<const Vertex> vertices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // The new vertices start at the size the buffer had before them.
    IndexQuads(state, _vertices.size() - vertices.size());
}

void Batcher::AddQuads(const DrawState& state, std::span<const Vertex> vertices, const Matrix4& toWorld) {
    Append(vertices, toWorld);
    IndexQuads(state, _vertices.size() - vertices.size());
}

void Batcher::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices) {
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    IndexTriangles(state, _vertices.size() - vertices.size(), indices);
}

void Batcher::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices, const Matrix4& toWorld) {
    Append(vertices, toWorld);
    IndexTriangles(state, _vertices.size() - vertices.size(), indices);
}

void Batcher::AddMesh(const DrawState& state, const Mesh& mesh, const Matrix4& toWorld) {
    Batch& batch = Open(Completed(state));
    batch.Mesh = &mesh;
    batch.MeshToWorld = toWorld;
    batch.MeshLook = {};
    // The mesh's own vertices stay as they are; a single vertex takes the look for all of them.
    ApplyLook(batch.State, {&batch.MeshLook, 1});
    // Later pieces must start after the mesh, because it enters no cells that could hold them
    // back.
    _firstJoinable = _batchCount;
}

DrawState Batcher::Completed(DrawState state) const {
    if (!state.Material) state.Material = _defaultMaterial;
    // Dropping an empty block lets ApplyLook skip the property lookups.
    if (state.Properties && state.Properties->IsEmpty()) state.Properties = nullptr;
    return state;
}

void Batcher::Append(std::span<const Vertex> vertices, const Matrix4& toWorld) {
    for (const Vertex& vertex : vertices) {
        _vertices.emplace_back(vertex).Position = toWorld * Vector4(vertex.Position, 1.f);
    }
}

void Batcher::IndexQuads(const DrawState& state, std::size_t first) {
    Batch* batch = Place(Completed(state), first);
    if (!batch) return;
    // A quad that starts at vertex 4 gives the triangles 4, 5, 6 and 4, 6, 7. One to three
    // vertices left over at the end get no indices.
    for (auto i = static_cast<std::uint32_t>(first); i + 3 < _vertices.size(); i += 4) {
        batch->Indices.insert(batch->Indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
}

void Batcher::IndexTriangles(const DrawState& state, std::size_t first, std::span<const std::uint32_t> indices) {
    Batch* batch = Place(Completed(state), first);
    if (!batch) return;
    // The caller counts from its own first vertex, while the batch counts from the start of the
    // shared buffer.
    for (const std::uint32_t index : indices) batch->Indices.push_back(static_cast<std::uint32_t>(first) + index);
}

/// Finds the batch for the vertices from `first` on, or takes them back when they cannot be seen.
Batcher::Batch* Batcher::Place(const DrawState& state, std::size_t first) {
    const std::span<Vertex> vertices = std::span(_vertices).subspan(first);
    const std::optional<Cells> cells = CellsUnder(vertices, state.Clip);
    if (!cells) {
        // Nothing refers to these vertices yet, so they can simply be cut off the end.
        _vertices.resize(first);
        return nullptr;
    }
    ApplyLook(state, vertices);

    // The piece may go no earlier than the latest batch in any of its cells, or it would slip
    // under something submitted before it. Joining that very batch is fine, as its indices are
    // drawn in order. With batch 0 of state A and batch 1 of state B, a new piece of A joins 0
    // where only 0 was drawn, but opens batch 2 where 1 covers a cell.
    auto index = static_cast<std::uint32_t>(_firstJoinable);
    for (int y = cells->Bottom; y <= cells->Top; ++y) {
        for (int x = cells->Left; x <= cells->Right; ++x) index = std::max(index, _topBatch[y][x]);
    }
    while (index < _batchCount && !CanShareACall(_batches[index].State, state)) ++index;
    if (index == _batchCount) Open(state);
    for (int y = cells->Bottom; y <= cells->Top; ++y) {
        // The index is at least as high as what these cells held, so a cell's entry never goes
        // down within a view.
        std::fill(_topBatch[y].begin() + cells->Left, _topBatch[y].begin() + cells->Right + 1, index);
    }
    // The pointer holds until the next Open, which may move the batches.
    return &_batches[index];
}

void Batcher::ApplyLook(const DrawState& state, std::span<Vertex> vertices) const {
    const Material& material = *state.Material;
    Tone tone = _tone;
    std::uint8_t gray = 0;
    if (state.Properties || !material.Properties.IsEmpty()) {
        tone.Tint = tone.Tint * PackVector(ValueOf(state, PropertyId::TintColor, Vector4(1.f)));
        gray = ToByte(ValueOf(state, PropertyId::EffectAmount, 0.f));
        // The colour's own alpha is dropped; FillPhase takes its place as the strength.
        const Vector3 fillColor = ValueOf(state, PropertyId::FillColor, Vector4(1.f));
        const PackedColor fill = PackVector({fillColor, ValueOf(state, PropertyId::FillPhase, 0.f)});
        // Fills do not mix: the strongest of the group's, the properties' and the vertex's own
        // wins, and on a tie the vertex keeps its own, then the group.
        if (fill.A > tone.Fill.A) tone.Fill = fill;
    }
    for (Vertex& vertex : vertices) {
        // This has to come before the tone, so that the flash takes its colour from the vertex's
        // own tint and its fill takes part in the comparison below.
        if (material.ColorMode == ColorMode::Flash) TintToFlash(vertex);
        if (material.Blend == BlendMode::Additive) vertex.Glow = 255;
        if (tone.Tint != PackedWhite) vertex.Tint = vertex.Tint * tone.Tint;
        if (tone.Fill.A > vertex.Fill.A) vertex.Fill = tone.Fill;
        vertex.Gray = std::max(vertex.Gray, gray);
    }
}

std::optional<Batcher::Cells> Batcher::CellsUnder(std::span<const Vertex> vertices,
                                                  const std::optional<Rect>& clip) const {
    Vector2 min(Infinity), max(-Infinity);
    for (const Vertex& vertex : vertices) {
        const Vector4 projected = _viewProjection * Vector4(vertex.Position, 1.f);
        if (projected.w <= 0.f) return Cells{};  // behind the viewer: it may be anywhere on the screen
        const Vector2 point = Vector2(projected) / projected.w;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    const Rect shown = clip ? ProjectClip(*clip) : Rect{-1.f, -1.f, 2.f, 2.f};
    min = glm::max(min, glm::max(shown.Min(), -1.f));
    max = glm::min(max, glm::min(shown.Max(), 1.f));
    // Pieces that merely touch the edge or have no area are dropped, and so is an empty list,
    // whose min is still above its max.
    if (!(min.x < max.x && min.y < max.y)) return std::nullopt;

    const auto cell = [](float at, int count) {
        // Of 32 columns, -1 gives 0 and 0 gives 16; 1 would give 32 and is held at 31.
        return std::min(static_cast<int>((at + 1.f) / 2.f * count), count - 1);
    };
    return Cells{cell(min.x, GridColumns), cell(min.y, GridRows), cell(max.x, GridColumns), cell(max.y, GridRows)};
}

Rect Batcher::ProjectClip(const Rect& clip) const {
    const Vector2 a = _viewProjection * Vector4(clip.Min(), 0.f, 1.f);
    // A clip whose Max lies below its Min becomes empty instead of being turned over. There is no
    // division by w, which is why clips suit orthographic views alone.
    const Vector2 b = _viewProjection * Vector4(glm::max(clip.Min(), clip.Max()), 0.f, 1.f);
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Batcher::Batch& Batcher::Open(const DrawState& state) {
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.State = state;
    // Clearing keeps the memory of the earlier frame. MeshToWorld and MeshLook may still hold old
    // values here; AddMesh sets both.
    batch.Indices.clear();
    batch.Mesh = nullptr;
    return batch;
}

}  // namespace engine
