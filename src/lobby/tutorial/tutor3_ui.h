#pragma once

#include "lobby/tutorial/tutor_step_masked_base.h"

namespace lobby {

/// The overlay that shows how to unlock a second hero and select it.
class Tutor3UI final : public TutorUIBase {
public:
    std::string_view ID() const override { return "3"; }

private:
    ENGINE_FIELDS(Tutor3UI, TutorUIBase)
};

class Tutor3Step1 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor3Step1, TutorStepMaskedBase)
};

class Tutor3Step2 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor3Step2, TutorStepMaskedBase)
};

class Tutor3Step3 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor3Step3, TutorStepMaskedBase)
};

}  // namespace lobby
