#pragma once

#include "frame/prelude.h"

namespace engine {
class UiRect;
}
namespace events {
struct OrientationChangedEvent;
}

namespace ui {

/// Anchors a rectangle to the part of the screen that no notch or system bar covers. The four switches name the sides
/// of the device held upright; a side that is switched off reaches to the screen's edge however the device is turned.
class SafeAreaFitter : public Component {
public:
    bool UseSafeAreaOnTop() const { return _useSafeAreaOnTop; }
    bool UseSafeAreaOnBottom() const { return _useSafeAreaOnBottom; }
    bool UseSafeAreaOnLeft() const { return _useSafeAreaOnLeft; }
    bool UseSafeAreaOnRight() const { return _useSafeAreaOnRight; }
    void SetUseSafeAreaOnTop(bool use) { Switch(_useSafeAreaOnTop, use); }
    void SetUseSafeAreaOnBottom(bool use) { Switch(_useSafeAreaOnBottom, use); }
    void SetUseSafeAreaOnLeft(bool use) { Switch(_useSafeAreaOnLeft, use); }
    void SetUseSafeAreaOnRight(bool use) { Switch(_useSafeAreaOnRight, use); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnEvent(const events::OrientationChangedEvent&) { ApplySafeArea(); }

protected:
    virtual bool MayApply() const = 0;
    /// Quarter turns counter-clockwise to assume while the device cannot tell how it is held.
    virtual int AssumedTurns() const = 0;

private:
    /// In counter-clockwise order.
    enum class SafeAreaSide { Top, Left, Bottom, Right };

    void Switch(bool& side, bool use);
    void ApplySafeArea();
    /// The side of the screen at which that side of the device is now.
    SafeAreaSide GetSideWithOrientation(SafeAreaSide side) const;

    Ref<engine::UiRect> _safeAreaTransform;
    bool _useSafeAreaOnTop = true;
    bool _useSafeAreaOnBottom = true;
    bool _useSafeAreaOnLeft = true;
    bool _useSafeAreaOnRight = true;
    ENGINE_FIELDS(SafeAreaFitter, Component, _safeAreaTransform, _useSafeAreaOnTop, _useSafeAreaOnBottom,
                  _useSafeAreaOnLeft, _useSafeAreaOnRight)
};

/// Follows its switches even while disabled, and takes a wide screen to mean that the device has been turned.
class SafeAreaCanvas final : public SafeAreaFitter {
private:
    bool MayApply() const override { return true; }
    int AssumedTurns() const override;

    bool _assumesLandscapeLeft = true;
    ENGINE_FIELDS(SafeAreaCanvas, SafeAreaFitter, _assumesLandscapeLeft)
};

/// Works only while enabled, and turns its sides only when the device says that it is turned.
class SafeAreaRect final : public SafeAreaFitter {
private:
    bool MayApply() const override { return IsActiveAndEnabled(); }
    int AssumedTurns() const override { return 0; }

    ENGINE_FIELDS(SafeAreaRect, SafeAreaFitter)
};

}  // namespace ui
