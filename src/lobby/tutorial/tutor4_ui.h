#pragma once

#include "lobby/tutorial/tutor_step_masked_base.h"

namespace lobby {

/// The overlay that shows how to seat a hero on the idle vehicle.
class Tutor4UI final : public TutorUIBase {
public:
    std::string_view ID() const override { return "4"; }

private:
    ENGINE_FIELDS(Tutor4UI, TutorUIBase)
};

class Tutor4Step1 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor4Step1, TutorStepMaskedBase)
};

class Tutor4Step2 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor4Step2, TutorStepMaskedBase)
};

class Tutor4Step3 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor4Step3, TutorStepMaskedBase)
};

}  // namespace lobby
