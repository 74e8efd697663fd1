/*
 * Keeps a chunk near the player by moving it two of its own sizes along an axis once it is too far
 * away, and then shuffles its decoration.
 */
#include "battle/level/level_chunk.h"

#include "battle/core.h"
#include "characters/hero/player_controller.h"
#include "engine/core/global_random.h"
#include "engine/core/register.h"
#include "frame/utils/collection_extensions.h"

namespace core {

ENGINE_REGISTER(LevelChunk)
ENGINE_OPERATION(LevelChunk, HideBorders)
ENGINE_OPERATION(LevelChunk, ShowBorders)

void LevelChunk::MyUpdate() {
    const Vector2 lead = Node().Position2D() - Core::Instance().Player()->Node().Position2D();
    Vector2 jump;
    for (int axis = 0; axis < 2; ++axis) {
        // With a size of 20, a chunk 26 ahead of the player jumps by 40 to 14 behind, past a
        // neighbour 20 away. Exactly 25 does not move it.
        if (std::abs(lead[axis]) > _size[axis] * 1.25f) jump[axis] = -engine::Sign(lead[axis]) * _size[axis] * 2.f;
    }
    if (jump == Vector2()) return;
    Node().SetPosition2D(Node().Position2D() + jump);
    RandomizeObjects();
}

void LevelChunk::RandomizeObjects() {
    for (const RandomizedObjects& group : _randomizedObjects) {
        const int fewest = std::max(group.CountRange.x, 0);
        const int count = engine::GlobalRandom::Range(fewest, std::max(group.CountRange.y, fewest) + 1);
        std::vector<Ref<SceneObject>> objects = group.Objects;
        utils::ListExtensions::ShuffleSelf(objects);
        // An empty reference still uses up a place, so fewer objects than the count may show.
        for (int place = 0; const Ref<SceneObject>& object : objects) {
            if (object) object->SetActive(place < count);
            ++place;
        }
    }
}

void LevelChunk::SetBordersActive(bool active) {
    for (const Ref<SceneObject>& border : _mapBorders) border->SetActive(active);
}

}  // namespace core
