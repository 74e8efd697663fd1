#pragma once

#include <array>
#include <vector>

#include "battle/items/boss_crate_type.h"
#include "skills/economy/result_panel.h"
#include "ui/ui_popup_base.h"

namespace core {

class RouletteSlot;
class Skills;

struct UIModelBossCrateUI final : ui::UIModel {
    explicit UIModelBossCrateUI(core::BossCrateType bossCrateType) : BossCrateType(bossCrateType) {}

    core::BossCrateType BossCrateType;
};

/// Opens a boss crate. The rewards are settled at once and hidden among decoys; a light then runs round the grid and
/// stops on each of them. Its one button starts the roulette, skips it, and claims.
class TakeBossCrateUI final : public ui::UIPopupBase {
public:
    static constexpr int SlotsCount = 16;

    /// Closing it would forfeit the crate.
    void HandleDeviceExitButton() override {}

private:
    Task<> InitializeInternal() override;
    void OnDoDestroy() override;

    void InitializeRewardsToGive(int count);
    void InitializePossibleRewards(int count);
    void InitSlots();

    Task<> AnimateRandom();
    Task<> RunLightOver(int slotsCount);
    void SkipAnimation();
    Task<> StepShowResult();
    void OnTakeButtonClicked();
    void ApplyRewards();

    std::array<Ref<RouletteSlot>, SlotsCount> slots;
    Ref<ui::UniversalButton> _takeBtn;
    std::shared_ptr<const engine::Sprite> _healIcon;
    std::shared_ptr<const engine::Sprite> _coinIcon;
    Ref<engine::UiGroup> _gridCanvasGroup;
    Ref<engine::Image> _chestIcon;
    Ref<ResultPanel> _resultsPanel;

    Ref<Skills> _skills;
    CrateRewards _rewards;
    CrateRewards _decoys;
    std::vector<std::size_t> _indexesOfRealRewards;
    CancellationSource _cancellationToken;
    ENGINE_FIELDS(TakeBossCrateUI, ui::UIPopupBase, slots, _takeBtn, _healIcon, _coinIcon, _gridCanvasGroup, _chestIcon,
                  _resultsPanel)
};

}  // namespace core
