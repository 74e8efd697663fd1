#pragma once

namespace engine {

/// What a rectangle asks of a layout along one axis.
struct LayoutSizes {
    float Min = 0.f;
    float Preferred = 0.f;
    /// Its weight when spare room is shared out.
    float Flexible = 0.f;
};

/// A component whose content has a natural size. Heights are asked for after widths have been set.
class LayoutSource {
public:
    virtual LayoutSizes Measure(int axis) = 0;

protected:
    ~LayoutSource() = default;
};

}  // namespace engine
