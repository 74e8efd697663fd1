#pragma once

namespace command_processor {
enum class PreconditionResult : int;
}

namespace configs {

/// A condition that content can put on an action.
class RequirementBase {
public:
    virtual ~RequirementBase() = default;
    virtual command_processor::PreconditionResult Check() const = 0;
};

}  // namespace configs
