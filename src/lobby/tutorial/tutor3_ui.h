#pragma once


#include "lobby/tutorial/tutor_step_masked_base.h"

namespace lobby {

/// The overlay that shows how to unlock a second hero and select it.
class Tutor3UI final : public TutorUIBase {
public:
std::string_view ID() const override { return "3"; }
};

class Tutor3Step1 final : public TutorStepMaskedBase {
Task<> Enable(Ref<TutorUIBase> root) override;
};

class Tutor3Step2 final : public TutorStepMaskedBase {
Task<> Enable(Ref<TutorUIBase> root) override;
};

class Tutor3Step3 final : public TutorStepMaskedBase {
Task<> Enable(Ref<TutorUIBase> root) override;
};

}  // namespace lobby
