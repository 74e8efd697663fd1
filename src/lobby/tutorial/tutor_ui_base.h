#pragma once

#include <string_view>
#include <vector>

#include "ui/ui_base.h"

namespace lobby {

class StepBase;

/// The overlay of a tutorial: its steps in order, of which one is shown at a time.
class TutorUIBase : public ui::UiBase {
public:
    virtual std::string_view ID() const = 0;
    void ShowStep(std::size_t i);
    void HideStep(std::size_t i);

private:
    void OnDoDestroy() override;
    Task<> InitializeInternal() override;

    std::vector<Ref<StepBase>> _steps;
    ENGINE_FIELDS(TutorUIBase, UiBase, _steps)
};

}  // namespace lobby
