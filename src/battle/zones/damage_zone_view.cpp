/*
 * Gathers the valid damage zones in each late update of a battle, packs them into fixed arrays and
 * passes them to the renderer's property block. From the same data it derives a Variant and turns
 * on the shader keywords that match it. The last applied variant is remembered, so an update
 * touches the keywords only when it has changed. Outside battle, or without a valid zone, the
 * renderer is switched off.
 */
#include "battle/core.h"
#include "battle/zones/battle_royale_manager.h"
#include "engine/core/register.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "frame/utils/camera_extensions.h"

namespace core {

/// Draws the ground that hurts: a square of one unit that is stretched over the view and hands the zones to its shader.
class DamageZoneView final : public Component {
public:
    // Global keywords outlive the component, so they are cleared at both ends of its life.
    void OnCreated() override { SetKeywords({}); }
    void OnDestroyed() override { SetKeywords({}); }

    void OnLateUpdate() override {
        if (!_renderer) return;
        if (!Core::IsInBattleState()) return _renderer->SetEnabled(false);

        const BattleRoyaleManager& zones = Core::Instance().BattleRoyaleManager();
        std::array<float, BattleRoyaleManager::MaxZonesCount> types{};
        std::array<engine::Vector4, BattleRoyaleManager::MaxZonesCount> data{};
        Variant variant{
            .ZonesOnly = zones.ArenaWeight() <= 0.f, .ArenaOnly = zones.ArenaWeight() >= 1.f, .LinesOnly = true};
        for (int i = 0; i < zones.ZonesCount(); ++i) {
            const BattleRoyaleManager::ZoneData zone = zones.GetZoneData(i);
            // Skipped zones leave no gap: if just zones 0 and 2 are valid, they fill slots 0 and 1
            // and Count is 2.
            if (!zone.Valid) continue;
            types[variant.Count] = static_cast<float>(zone.Type);
            data[variant.Count++] = zone.Values;
            // Starts out true, and the first zone that is not a line clears it for good.
            variant.LinesOnly &= zone.Type == ZoneType::Line;
        }
        // Spares the formatting of the keyword names in frames where nothing has changed.
        if (variant != _variant) SetKeywords(variant);
        _renderer->SetEnabled(variant.Count > 0);
        if (variant.Count == 0) return;

        static const engine::PropertyId UnionSmoothing("_unionSmoothing"), BoxRounding("_boxRounding"),
            ZonesCount("_zonesCount"), ZoneTypes("_zoneTypes"), ZoneData("_zoneData"), ArenaWeight("_arenaWeight"),
            Arena("_arena");
        engine::PropertyBlock& properties = _renderer->Properties();
        properties.SetFloat(UnionSmoothing, BattleRoyaleManager::UnionSmoothing);
        properties.SetFloat(BoxRounding, BattleRoyaleManager::BoxRounding);
        properties.SetFloat(ZonesCount, static_cast<float>(variant.Count));
        properties.SetFloats(ZoneTypes, types);
        properties.SetVectors(ZoneData, data);
        properties.SetFloat(ArenaWeight, zones.ArenaWeight());
        properties.SetVector(Arena, {zones.ArenaCenter(), zones.ArenaSize()});
        Node().SetLocalScale({utils::CameraExtensions::GetOrthoSize(*_camera), 1.f});
    }

private:
    /// What the shader may leave out.
    struct Variant {
        int Count = 0;
        bool ZonesOnly = false;
        bool ArenaOnly = false;
        bool LinesOnly = false;

        bool operator==(const Variant&) const = default;
    };

    void SetKeywords(const Variant& variant) {
        using engine::Shader;
        _variant = variant;
        // Turns the other counts off as well, so 3 leaves just DAMAGE_ZONES_3 on, and 0 leaves
        // none.
        for (int count = 1; count <= BattleRoyaleManager::MaxZonesCount; ++count) {
            Shader::SetGlobalKeyword(fmt::format("DAMAGE_ZONES_{}", count), count == variant.Count);
        }
        Shader::SetGlobalKeyword("DAMAGE_ZONE_ONLY", variant.ZonesOnly);
        Shader::SetGlobalKeyword("DAMAGE_ZONE_ARENA_ONLY", variant.ArenaOnly);
        Shader::SetGlobalKeyword("DAMAGE_ZONE_LINES_ONLY", variant.LinesOnly);
    }

    Ref<engine::Renderer> _renderer;
    Ref<engine::Camera> _camera;
    Variant _variant;
    ENGINE_FIELDS(DamageZoneView, Component, _renderer, _camera)
};

ENGINE_REGISTER(DamageZoneView)

}  // namespace core
