#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// A component's place in the list of all enabled ones of its kind. Joining and leaving take constant time, so the
/// order of the list is arbitrary.
template <class T>
class Roster final {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() { Leave(); }

    static std::span<T* const> All() { return _members; }

    void Join(T& member) {
        Leave();
        _index = _members.size();
        _members.push_back(&member);
        _places.push_back(this);
    }

    void Leave() {
        if (_index == Absent) return;
        _members[_index] = _members.back();
        _places[_index] = _places.back();
        _places[_index]->_index = _index;
        _members.pop_back();
        _places.pop_back();
        _index = Absent;
    }

private:
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);
    static inline std::vector<T*> _members;
    static inline std::vector<Roster*> _places;

    std::size_t _index = Absent;
};

}  // namespace engine
