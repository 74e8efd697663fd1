#pragma once

#include "lobby/tutorial/tutor_step_masked_base.h"

namespace lobby {

/// The overlay that shows how to start the first level.
class Tutor1UI final : public TutorUIBase {
public:
    std::string_view ID() const override { return "1"; }

private:
    ENGINE_FIELDS(Tutor1UI, TutorUIBase)
};

class Tutor1Step1 final : public TutorStepMaskedBase {
    Task<> Enable(Ref<TutorUIBase> root) override;
    ENGINE_FIELDS(Tutor1Step1, TutorStepMaskedBase)
};

}  // namespace lobby
