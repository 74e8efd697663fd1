#pragma once

namespace core {

/// Counts the level's fixed steps while it is switched on.
class FrameManager final {
public:
    int Frame() const { return _frame; }
    void FixedUpdate() {
        if (_active) ++_frame;
    }

private:
    int _frame = 0;
    bool _active = false;
};

}  // namespace core
