#pragma once

#include <stdexcept>

namespace engine {

/// An empty `Ref`, or one whose object is gone, was dereferenced.
struct DeadReference final : std::logic_error {
    using std::logic_error::logic_error;
};

/// Thrown into a task whose wait was cancelled. Deliberately no std::exception, so that handlers written for
/// failures let it pass.
struct Cancelled final {};

/// Data that cannot be used. The message names the file, where there is one, and the place in it.
struct DataError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
