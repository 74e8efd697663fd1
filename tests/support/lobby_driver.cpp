/*
 * Plays the lobby through its visible buttons. A tap is made only after CanTap() has found the
 * button active, enabled, on the screen and uncovered, and TapButton() then waits out the
 * debounce, so that the next tap counts. SettleLobby() uses this to work off queued popups and
 * tutorials, while the map methods zoom out, drag a level into view and select it by its marker.
 * The waits throw when the game does not respond in time.
 */
#include "support/lobby_driver.h"

#include <fmt/format.h>

#include "engine/canvas/label.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/pressable.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "frame/queue/lobby_action_queue_manager.h"
#include "lobby/map/saga_map_controller.h"
#include "lobby/map/saga_map_level.h"
#include "lobby/tutorial/tutor_step_masked_base.h"

namespace support {

namespace {

constexpr std::string_view StartButton = "LevelMapUI/Start";
constexpr std::string_view ZoomButton = "LevelMapUI/Zoom";
/// Longer than the buttons' shared debounce.
constexpr double BetweenTaps = 0.15;

/// The buttons that take the lobby's queue on, the topmost screen's first.
constexpr std::string_view QueueButtons[] = {"ClaimRewardUI/Take",      "TakeIdleRewardsUI/Take",
                                             "IdleWelcomeUI/Ok",        "DailyBonusUI/Claim",
                                             "GachaClaimRewardUI/Take", "PurchaseCompleteUI/Close"};

}  // namespace

void LobbyDriver::BootAndConsent() {
    // Launch() is used because Boot() would store the consent itself, and the button awaited next
    // would not appear.
    Launch();
    TapWhenReady("GDPRUI/Ok");
    AwaitLobby();
}

std::vector<std::string> LobbyDriver::SettleLobby() {
    const auto& queue = GameSession::GetManager<managers::LobbyActionQueueManager>();
    const auto nextButton = [] { return std::ranges::find_if(QueueButtons, [](auto path) { return CanTap(path); }); };
    std::vector<std::string> popups;
    Ref<SceneObject> lastTapped;
    while (true) {
        // The wait ends when the queue is idle, when a tutorial has lifted a target or when a
        // known popup button can be tapped. Each pass of the loop then deals with one of these and
        // looks again.
        Expect("the lobby's queue",
               [&] { return !queue.IsBusy() || TutorialTarget() || nextButton() != std::end(QueueButtons); });
        if (!queue.IsBusy() && Find("AssignIdleHeroUI")) {
            // The idle tutorial ends inside this popup, and on its tab.
            TapWhenReady("AssignIdleHeroUI/Done");
            OpenTab("Map");
        }
        // Tutor1UI ends the walk even though the queue is still busy, since following it would
        // start a level.
        if (!queue.IsBusy() || Find("Tutor1UI")) return popups;
        if (const Ref<SceneObject> target = TutorialTarget()) {
            // While this waits, the target may disappear or the tutorial may move on to another.
            // Either ends the wait, and the tap is made only if the same target is still lifted;
            // otherwise the loop judges the new state.
            Expect("a tutorial's button", [&] { return !target || target != TutorialTarget() || CanTap(*target); });
            if (target && target == TutorialTarget()) TapButton(*target);
            continue;
        }
        const std::string_view path = *nextButton();
        // A popup may ignore taps while it presents something.
        const std::string_view popup = path.substr(0, path.find('/'));
        // A popup is noted only when its node differs from the one tapped last. A popup that
        // ignored the first tap is tapped again but listed once, while a new one of the same name
        // is listed again.
        if (std::exchange(lastTapped, Find(popup)) != Find(popup)) popups.emplace_back(popup);
        TapButton(Require(path));
    }
}

void LobbyDriver::TapWhenReady(std::string_view path) {
    Expect(fmt::format("the button {}", path), [&] { return CanTap(path); });
    TapButton(Require(path));
}

void LobbyDriver::TapButton(const SceneObject& button) {
    // The callback comes before the tap, while the button is still on show.
    if (BeforeTap) BeforeTap(button);
    Tap(button);
    Advance(BetweenTaps);
}

void LobbyDriver::OpenTab(std::string_view name) {
    TapWhenReady(fmt::format("LobbyMainUI/TabBar/{}", name));
}

void LobbyDriver::VisitTabs() {
    for (const char* tab : {"Bank", "Heroes", "Idle", "Quests", "Map"}) {
        // A tab that the player does not have yet is skipped, as waiting for it would end in a
        // throw.
        if (Find(fmt::format("LobbyMainUI/TabBar/{}", tab))) OpenTab(tab);
    }
}

void LobbyDriver::ZoomOutMap() {
    TapWhenReady("LevelMapUI/Overview");
    Expect("the overview", [] { return CanTap(ZoomButton); });
}

void LobbyDriver::DragMapTo(int levelId) {
    constexpr int MostDrags = 40;
    const Vector2 middle = engine::Screen::Size() / 2.f;
    const float reach = middle.y / 2.f;
    for (int drags = 0; drags < MostDrags; ++drags) {
        const Vector3 seen = engine::Camera::Main()->WorldToScreen(Map().GetLevelById(levelId).Position);
        // A point behind the camera has no usable screen height, so it counts as half a screen
        // below the middle.
        const float offset = seen.z > 0.f ? seen.y - middle.y : -middle.y;
        if (std::abs(offset) < reach) return;
        // The finger moves against the offset to bring the level to the middle. On a screen 960
        // high the middle is 480 and the reach 240: an offset of 600 is cut to 360, so the drag
        // ends at 120, still on the screen. The loop stops once the level is less than 240 from
        // the middle.
        const Vector2 to = middle - Vector2(0.f, engine::Clamp(offset, -1.5f * reach, 1.5f * reach));
        Press(middle);
        MoveTo(to);
        Advance(0.3);  // a finger at rest flings nothing
        Release(to);
    }
    throw std::runtime_error(fmt::format("Level {} did not come into view", levelId));
}

void LobbyDriver::SelectLevel(int levelId) {
    if (Map().SelectedLevelId() == levelId) return;
    ZoomOutMap();
    DragMapTo(levelId);
    // The marker can be tapped now because DragMapTo() has left it near the middle of the view.
    Tap(engine::Camera::Main()->WorldToScreen(Map().GetLevelById(levelId).Position));
    // Both are awaited, as the level may count as selected before its Start button can be tapped.
    Expect("the level's page", [&] { return Map().SelectedLevelId() == levelId && CanTap(StartButton); });
}

void LobbyDriver::StartSelectedLevel() {
    TapWhenReady(StartButton);
    // The offer is looked for once, after the pause that follows the tap on Start.
    if (Find("BuyEnergyUI")) TapWhenReady("BuyEnergyUI/Gems/Buy");
    AwaitLevel();
}

lobby::SagaMapController& LobbyDriver::Map() {
    // Looked up anew on each call, so no reference outlives a scene change; the lobby's map must
    // be loaded.
    return *engine::Scene::FindFirst<lobby::SagaMapController>();
}

std::string LobbyDriver::TextAt(std::string_view path) {
    return Require(path).GetInChildren<engine::Label>()->Text();
}

bool LobbyDriver::CanTap(const SceneObject& button) {
    if (!button.IsActiveInHierarchy() || !button.GetInChildren<engine::Pressable>()->IsInteractable()) return false;
    const Vector2 point = ScreenPointOf(button);
    // A point outside the screen could not be touched by a player, so it is ruled out before
    // picking.
    if (!engine::Rect::FromCorners({0, 0}, engine::Screen::Size()).Contains(point)) return false;
    const Ref<SceneObject> hit = engine::Picker::PickTopmost(point);
    // The topmost hit may be a part of the button, such as its label; a hit on anything else means
    // the button is covered.
    return hit && hit->IsInside(button);
}

bool LobbyDriver::CanTap(std::string_view path) {
    const Ref<SceneObject> button = Find(path);
    return button && CanTap(*button);
}

Ref<SceneObject> LobbyDriver::TutorialTarget() {
    const auto step = engine::Scene::FindFirst<lobby::TutorStepMaskedBase>();
    return step ? step->LiftedTarget() : nullptr;
}

}  // namespace support
