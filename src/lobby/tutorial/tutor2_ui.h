#pragma once

#include "lobby/tutorial/tutor_step_masked_base.h"

namespace lobby {

/// The overlay that shows how to level a hero up.
class Tutor2UI final : public TutorUIBase {
public:
    std::string_view ID() const override { return "2"; }

private:
    ENGINE_FIELDS(Tutor2UI, TutorUIBase)
};

class Tutor2Step1 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor2Step1, TutorStepMaskedBase)
};

class Tutor2Step2 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor2Step2, TutorStepMaskedBase)
};

}  // namespace lobby
