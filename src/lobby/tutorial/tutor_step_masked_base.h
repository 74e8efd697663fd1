#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "frame/game_session.h"
#include "lobby/tutorial/step_base.h"
#include "lobby/tutorial/tutor_ui_base.h"
#include "ui/ui_manager.h"

namespace engine {
class CanvasPicker;
class Image;
}  // namespace engine

namespace lobby {

/// A step that veils the screen, closes a spotlight on one button and lifts that button above the veil, so that nothing
/// else can be tapped.
class TutorStepMaskedBase : public StepBase {
public:
    static constexpr Color BlackVeilColor{0.f, 0.f, 0.f, 0.5f};

    /// None until the target has been lifted, and again once the step is hidden.
    Ref<SceneObject> LiftedTarget() const;

    void Disable() override;
    void OnCreated() override;
    void OnDisabled() override;

protected:
    /// Shows the screen if it is hidden, and puts the spotlight on what the getter gives.
    template <class Screen>
    Task<> PointAt(Ref<TutorUIBase> root, Ref<SceneObject> (Screen::*getTarget)() const) {
        const CancellationToken hidden = _shown.Token();
        const Ref<Screen> screen = co_await GameSession::UiManager().GetUi<Screen>().Until(hidden);
        if (screen) co_await ShowMask(std::invoke(getTarget, *screen), SortingOrderOf(*root));
    }

private:
    static int SortingOrderOf(const TutorUIBase& root);
    Task<> ShowMask(Ref<SceneObject> objToHighlight, int tutorUIOrder);
    void Lift(SceneObject& target, int order);
    void KillTweens();

    Ref<engine::Image> _image;
    Vector2 _center{};
    float _radius = 0.15f;  // in screen heights
    std::vector<engine::Tween> _tween;
    Ref<engine::Canvas> _additionalCanvas;
    Ref<engine::CanvasPicker> _additionalRaycaster;
    CancellationSource _shown;
    ENGINE_FIELDS(TutorStepMaskedBase, StepBase, _image, _radius)
};

}  // namespace lobby
