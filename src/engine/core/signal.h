#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/guard.h"

namespace engine {

/// An ordered list of listeners. It may be changed while it is walked: a listener added then hears the next emission,
/// and one removed then hears no more. A listener that throws is logged and the others still run.
template <class... Args>
class Signal {
public:
    /// Listens until the callback's object dies or is removed.
    void Add(Callback<Args...> callback) {
        Sweep();
        _listeners.push_back({std::move(callback), nullptr});
    }

    /// Listens until the guard is dropped, which may be after the signal is gone.
    Guard Subscribe(Callback<Args...> callback) {
        Sweep();
        auto ended = std::make_shared<bool>(false);
        _listeners.push_back({std::move(callback), ended});
        return Guard([ended] { *ended = true; });
    }

    /// Removes every listener of that object.
    void Remove(const Object* owner) {
        for (Listener& listener : _listeners) {
            if (owner && listener.Call.Owner() == owner->GetHandle()) listener.Call = nullptr;
        }
    }

    void Clear() {
        for (Listener& listener : _listeners) listener.Call = nullptr;
        Sweep();
    }

    bool IsEmpty() const { return std::ranges::none_of(_listeners, &Listener::IsListening); }

    void Emit(Args... args) {
        ++_walkers;
        for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
            if (_listeners[i].IsListening()) RunLogged([&] { _listeners[i].Call(args...); });
        }
        --_walkers;
    }

private:
    struct Listener {
        Callback<Args...> Call;
        std::shared_ptr<bool> Ended;

        bool IsListening() const { return Call && !(Ended && *Ended); }
    };

    void Sweep() {
        if (_walkers == 0) std::erase_if(_listeners, [](const Listener& listener) { return !listener.IsListening(); });
    }

    std::vector<Listener> _listeners;
    int _walkers = 0;
};

}  // namespace engine
