#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Makes the renderers of its branch one piece, such as the parts of a rig: the group is sorted among the rest of the
/// scene, and its members among themselves by their sorting order. It stands for them as a renderer too: its bounds are
/// theirs, and its "_FillColor" and "_FillPhase" flash them all.
class SortingGroup final : public Renderer {
public:
    /// Multiplies the colour of the whole branch.
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    /// A renderer that names another sorting layer, as a shadow does, is sorted on its own and does not flash.
    bool Takes(const Renderer& renderer) const;
    PackedColor Fill() const;

    Bounds WorldBounds() const override;
    void Draw(Batcher&) override {}
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Roster<SortingGroup> _groupRoster;
    engine::Color _color;
    ENGINE_FIELDS(SortingGroup, Renderer, _color)
};

}  // namespace engine
