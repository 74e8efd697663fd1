#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/batcher.h"

namespace engine {

class Camera;
class Renderer;
class SceneObject;
class SortingGroup;

/// Finds the renderers that a view shows and has them draw back to front, each sorting group as one piece. It keeps its
/// lists between frames only to spare allocations.
class DrawOrder final {
public:
    /// No camera stands for the overlay pass.
    void Submit(const Camera* camera, Batcher& batcher);

private:
    static constexpr int NoGroup = -1;

    struct Group {
        const SceneObject* Root;
        SortingGroup* Component;
        int Parent = NoGroup;
    };
    struct Key {
        int Group = NoGroup;  // the one it is sorted in
        bool SeeThrough = true;
        int Layer = 0;
        int Order = 0;
        float Nearness = 0.f;
        std::uint64_t Serial = 0;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        DrawOrder::Key Key;
        engine::Renderer* Renderer;
        int NearestGroup;  // which tints it even if it is sorted on its own
        int Opens;         // for the entry of a group itself
    };

    void FindGroups();
    int GroupAtOrAbove(const SceneObject* node) const;
    void Add(Renderer& renderer, int nearestGroup, int opens);
    void DrawMembers(int group, PackedColor fill, Batcher& batcher) const;
    PackedColor TintOf(int group) const;

    Vector3 _away{};
    std::vector<Group> _groups;  // sorted by root, for looking up
    std::vector<Entry> _entries;
};

}  // namespace engine
