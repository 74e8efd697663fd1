#pragma once

#include "frame/prelude.h"

namespace engine {
class UiRect;
}

namespace ui {

/// The base of every piece of the interface: something that is shown and hidden, and hears of it.
class UIElement : public Component {
public:
    engine::UiRect& RectTransform() const;

    /// The object's own flag, whatever its parents' are.
    bool IsShown() const { return Node().IsActiveSelf(); }
    void Show();
    void Hide();
    /// The screen manager's way to run the show hook of a screen that was made active.
    void OnCreationComplete() { OnShow(); }

    void OnDestroyed() final { OnDoDestroy(); }

protected:
    // An override of these calls its base.
    virtual void OnBeforeClose() {}
    virtual void OnHide();
    virtual void OnShow();
    virtual void OnDoDestroy() {}

private:
    mutable Ref<engine::UiRect> _rectTransform;
    ENGINE_FIELDS(UIElement, Component)
};

}  // namespace ui
