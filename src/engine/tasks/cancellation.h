#pragma once

#include <memory>

#include "engine/core/errors.h"

namespace engine {

/// Tells whether its source was cancelled. The default token never is. A wait notices at its next turn in the frame.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->IsCancelled(); }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }

private:
    friend class CancellationSource;

    struct State {
        bool Cancelled = false;
        std::shared_ptr<const State> First, Second;

        bool IsCancelled() const {
            return Cancelled || (First && First->IsCancelled()) || (Second && Second->IsCancelled());
        }
    };

    std::shared_ptr<const State> _state;
};

/// Cancels the waits that hold its token. Copies share one state, and dropping a source cancels nothing.
class CancellationSource {
public:
    /// A source that also counts as cancelled when one of the given tokens is.
    explicit CancellationSource(const CancellationToken& first, const CancellationToken& second = {})
        : _state(std::make_shared<State>(false, first._state, second._state)) {}
    CancellationSource() : CancellationSource(CancellationToken()) {}

    void Cancel() const { _state->Cancelled = true; }
    bool IsCancelled() const { return _state->IsCancelled(); }
    CancellationToken Token() const {
        CancellationToken token;
        token._state = _state;
        return token;
    }

    /// Cancels what was started so far and gives the token for what comes next.
    CancellationToken Renew() {
        Cancel();
        _state = std::make_shared<State>(false, _state->First, _state->Second);
        return Token();
    }

private:
    using State = CancellationToken::State;
    std::shared_ptr<State> _state;
};

}  // namespace engine
