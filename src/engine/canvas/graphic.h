#pragma once

#include <memory>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/insets.h"

namespace engine {

class Batcher;
class Material;

/// Something that a canvas draws and that the pointer can hit.
class Graphic : public CanvasElement {
public:
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Shared with whoever else uses it; none stands for the default.
    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    /// The object's rectangle; without one, the point at its origin.
    Rect Area() const;
    bool IsHitBy(const Ray& ray, const Paint& paint) const;
    virtual void Draw(Batcher& batcher, const Paint& paint) = 0;

protected:
    explicit Graphic(bool blocksPointer) : _blocksPointer(blocksPointer) {}
    Matrix4 ToWorld(const Paint& paint) const;

private:
    engine::Color _color;
    std::shared_ptr<engine::Material> _material;
    bool _blocksPointer;
    Insets _hitPadding{0, 0, 0, 0};  // grows the touch area
    ENGINE_FIELDS(Graphic, CanvasElement, _color, _material, _blocksPointer, _hitPadding)
};

/// Where a ray meets the xy plane of an object, in the object's space; nothing when it never does.
std::optional<Vector2> PointOnPlane(const Ray& ray, const SceneObject& plane);

}  // namespace engine
