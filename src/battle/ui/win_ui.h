#pragma once

#include "battle/ui/level_result_ui.h"

namespace engine {
class Label;
}  // namespace engine

namespace core {

/// Shown once a win is recorded.
class WinUI final : public LevelResultUI {
    Task<> InitializeInternal() override;

    Ref<engine::Label> _killedCount;
    ENGINE_FIELDS(WinUI, LevelResultUI, _killedCount)
};

}  // namespace core
