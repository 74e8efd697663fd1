#pragma once

#include <string>

#include "frame/prelude.h"

namespace lobby {

class TutorUIBase;

/// One step of a tutorial's overlay. It only presents: the tutorial's action decides when it comes and goes.
class StepBase : public Component {
public:
    const std::string& ID() const { return _id; }
    virtual Task<> Enable(Ref<TutorUIBase> root) = 0;
    /// May be called more than once, and on a step that was never enabled.
    virtual void Disable() = 0;

private:
    std::string _id;
    ENGINE_FIELDS(StepBase, Component, _id)
};

}  // namespace lobby
