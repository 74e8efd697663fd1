/*
 * Makes material variants on request and hands the same one out again while anybody still holds
 * it.
 */
#include "ui/render/material_instances.h"

#include "engine/render/material.h"

namespace ui {
namespace {

/// By mask interaction: always, less or equal, greater.
constexpr std::array StencilComparisons{8.f, 4.f, 5.f};

}  // namespace

bool MaterialInstances::Empty() const {
    return std::ranges::all_of(_instances, [](const auto& instance) { return instance.expired(); });
}

std::shared_ptr<engine::Material> MaterialInstances::Get(bool useRandomOffset, MaskInteraction maskInteraction) {
    const auto mask = static_cast<std::size_t>(maskInteraction);
    // Slots 0 to 2 are without the random offset, 3 to 5 with it: `VisibleOutsideMask` with an
    // offset is 2 + 3 = 5.
    std::weak_ptr<engine::Material>& slot = _instances.at(mask + (useRandomOffset ? StencilComparisons.size() : 0));
    if (!slot.expired()) return slot.lock();

    // A copy, so that the keywords and the stencil comparison do not reach the source.
    std::shared_ptr<engine::Material> variant = _source->Copy();
    variant->SetKeyword(RandomKeyword, useRandomOffset);
    variant->SetKeyword(InstancedKeyword, _mainTexture != nullptr);
    if (_mainTexture) variant->Properties.SetTexture("_MainTex", _mainTexture);
    variant->Properties.SetFloat("_StencilComp", StencilComparisons.at(mask));
    slot = variant;
    return variant;
}

}  // namespace ui
