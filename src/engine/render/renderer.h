#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/batcher.h"
#include "engine/render/property_block.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Material;

/// Back to front. Within a layer the sorting order decides, and then the position: higher up or farther away is behind.
enum class SortingLayer { Background, Ground, Decals, Shadows, Items, Default, Effects, Threats, Overlay, Ui };
ENGINE_ENUM(SortingLayer, Background, Ground, Decals, Shadows, Items, Default, Effects, Threats, Overlay, Ui)

/// The base of every component that is drawn. While it is active and enabled, each view that shows it sorts it among
/// the others and then asks it for its geometry. A derived class that overrides OnEnabled or OnDisabled calls these.
class Renderer : public Component {
public:
    engine::SortingLayer SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(engine::SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Shared with whoever else uses it; none stands for the default.
    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
    /// This renderer's own values for the material's shader.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    /// Whether some camera has it in view now. This does not depend on frames being drawn.
    bool IsVisible() const;
    /// Boundless unless overridden.
    virtual Bounds WorldBounds() const;
    /// By default a camera shows the layers of its mask. No camera means the overlay pass, which comes after all of
    /// them and works in screen pixels.
    virtual bool ShowsOn(const Camera* camera) const;
    /// Submits the geometry, back to front. Must not enable, disable or create anything.
    virtual void Draw(Batcher& batcher) = 0;

    /// Rises in the order of creation, which within a template is the order of the tree. It settles ties in sorting.
    std::uint64_t Serial() const { return _serial; }

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    DrawState StateWith(const Texture* texture) const { return {texture, _material.get(), &_properties}; }

private:
    static inline std::uint64_t _lastSerial = 0;

    std::uint64_t _serial = ++_lastSerial;
    Roster<Renderer> _roster;
    engine::SortingLayer _sortingLayer = engine::SortingLayer::Default;
    int _sortingOrder = 0;
    std::shared_ptr<engine::Material> _material;
    PropertyBlock _properties;
    ENGINE_FIELDS(Renderer, Component, _sortingLayer, _sortingOrder, _material, _properties)
};

}  // namespace engine
