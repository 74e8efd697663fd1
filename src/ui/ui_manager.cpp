/*
 * Opens screens by class name and keeps a list of those that exist. A request first looks in
 * `_createdUIs`, waits if the same name is still in `_loadingUIs`, and otherwise loads the
 * template, copies it and runs the screen's hooks in a fixed order. A load can be called off
 * through `_calledOffUIs`, which is read once the template has arrived. Screens leave the list
 * through `RemoveFromListExistingUIs`, which they call themselves as they close.
 */
#include "ui/ui_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_router.h"
#include "engine/core/type_info.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "frame/configs/constants.h"
#include "frame/engine/resources_helper.h"
#include "frame/events/common_events.h"
#include "frame/game_session.h"
#include "frame/utils/collection_extensions.h"
#include "frame/utils/transform_extensions.h"
#include "frame/utils/ui_utils.h"
#include "ui/blocking/internal_input_blocker_manager.h"

namespace ui {

using configs::Constants;
using helpers::AssetHelper;
using helpers::ResourcesHelper;
using utils::TransformExtensions;

namespace {

template <class T>
Ref<T> InstantiateFixture(std::string_view name) {
    const auto node = ResourcesHelper::InstantiateUITemplate(name);
    node->MakePersistent();
    return TransformExtensions::GetComponentSafe<T>(node);
}

// Screens outlive the level or lobby visit that asks for them, and so do their loads and their first hooks.
Task<Ref<SceneObject>> LoadTemplate(std::string key) {
    const engine::ActiveScopeGuard scope(TaskScope::WholeRun());
    return AssetHelper::LoadAssetAsync<SceneObject>(std::move(key));
}

Ref<UiBase> InstantiateScreen(const Ref<UiBase>& original) {
    const engine::ActiveScopeGuard scope(TaskScope::WholeRun());
    const Ref<UiBase> ui = ResourcesHelper::Instantiate(original);
    ui->Node().MakePersistent();
    return ui;
}

}  // namespace

UiManager::UiManager() : _eventSystem(InstantiateFixture<engine::PointerRouter>("EventSystem")) {
    BelongTo(TaskScope::WholeRun());
    const auto camera = InstantiateFixture<engine::Camera>("UICamera");
    camera->Node().SetPosition(Constants::UIPosition);
    // Must come before `CreateCommonCanvas`, which gets its camera through `Camera()`, and that
    // reads what is stored here.
    utils::UIUtils::SetUiCamera(camera);
    CommonCanvas = CreateCommonCanvas();
}

void UiManager::Dispose() {
    // A copy, since closing one screen may close others.
    for (const auto& ui : std::vector(_createdUIs.rbegin(), _createdUIs.rend())) {
        if (ui) ui->CloseUI();
    }
    _createdUIs.clear();
    if (_eventSystem) _eventSystem->Node().Destroy();
    if (Camera()) Camera()->Node().Destroy();
    // Cleared last, because the line above still finds the camera through it.
    utils::UIUtils::SetUiCamera(nullptr);
}

void UiManager::CallOffUi(std::string_view className) {
    // Names that are not loading are ignored; a leftover entry would otherwise cancel the next
    // opening of that screen.
    if (IsLoading(std::string(className))) _calledOffUIs.emplace_back(className);
}

void UiManager::CloseUi(std::string_view className) {
    CallOffUi(className);
    if (const Ref<UiBase> screen = FindNamed(className)) screen->CloseUI();
}

bool UiManager::IsOpenOrLoading(std::string_view className) const {
    return IsLoading(std::string(className)) || FindNamed(className);
}

Ref<UiBase> UiManager::FindNamed(std::string_view className) const {
    const auto found = std::ranges::find_if(_createdUIs, [&](const Ref<UiBase>& ui) {
        const UiBase* screen = ui.Get();
        // Compares the exact runtime class, so a derived screen is not found under its base's
        // name. `FindUi` differs: its `dynamic_cast` accepts derived classes too.
        return screen && engine::ShortNameOf(typeid(*screen)) == className;
    });
    return found == _createdUIs.end() ? nullptr : *found;
}

bool UiManager::IsInputBlockedByUi() const {
    return _eventSystem->IsPointerOverObject() ||
           std::ranges::any_of(engine::Input::Touches(), [this](const engine::Touch& touch) {
               // A touch counts only while it is in its `Began` phase, so a finger that slides
               // onto the interface later does not block input through this test.
               return touch.Phase == engine::TouchPhase::Began && _eventSystem->IsPointerOverObject(touch.Id);
           });
}

void UiManager::RemoveFromListExistingUIs(Ref<UiBase> ui) {
    utils::ListExtensions::Remove(_createdUIs, ui);
}

Ref<engine::Camera> UiManager::Camera() {
    return utils::UIUtils::UiCamera();
}

std::string UiManager::ScreenClass::Name() const {
    return engine::ShortNameOf(*Type);
}

Task<Ref<UiBase>> UiManager::GetOrCreateUiAsync(ScreenClass screen, std::shared_ptr<UIModel> model) {
    const Ref<UiBase> ui = co_await GetUi(screen);
    if (!ui) co_return co_await CreateUiAsync(screen, std::move(model));
    // A hidden screen has already been shown by `GetUi`, so on reopening `OnShow` runs before the
    // new model arrives. On creation the order is the reverse.
    ui->SetModel(std::move(model));
    co_return ui;
}

Task<Ref<UiBase>> UiManager::GetUi(ScreenClass screen) {
    const std::string name = screen.Name();
    while (!FindUi(screen) && IsLoading(name)) co_await engine::WaitWhile([&] { return IsLoading(name); });
    // The wait ends when the name leaves `_loadingUIs`, whether the load succeeded or not, and
    // this second search tells which. It does not cover `Initialize`, which starts after the name
    // is dropped.
    const Ref<UiBase> ui = FindUi(screen);
    if (ui) ui->Show();
    co_return ui;
}

Task<Ref<UiBase>> UiManager::CreateUiAsync(ScreenClass screen, std::shared_ptr<UIModel> model) {
    const std::string name = screen.Name();
    events::GlobalEventManager::Publish(events::UIStartedCreating{name});
    // The blocker comes down with `UICreatedEvent`, which a failed load never publishes.
    Guard unblock([] {
        if (GameSession::HasManager<InternalInputBlockerManager>()) InternalInputBlockerManager::Decrement();
    });
    _loadingUIs.push_back(name);
    // Runs on failure and cancellation as well, so that waiters in `GetUi` are let go and an old
    // call-off does not hit a later load.
    Guard loading([this, name] {
        std::erase(_loadingUIs, name);
        std::erase(_calledOffUIs, name);
    });

    const Ref<SceneObject> original = co_await LoadTemplate(name);
    co_await engine::DelayFrames(2);
    // The last point at which a call-off works. Nothing has been instantiated yet, so throwing
    // leaves only the two guards to run.
    if (utils::ListExtensions::Contains(_calledOffUIs, name)) throw engine::Cancelled();
    const Ref<UiBase> screenOfTemplate = TransformExtensions::GetComponentSafe<UiBase>(original);
    // Tests the template rather than a copy, so a key that leads to another class fails before a
    // screen is made.
    if (!screen.Matches(*screenOfTemplate)) throw engine::DataError(fmt::format("{0} Can't get component: {0}", name));
    const Ref<UiBase> ui = InstantiateScreen(screenOfTemplate);

    // Listed before `OnCreate` publishes `UICreatedEvent`, so that handlers of the event can
    // already find the screen.
    AddToListExistingUIs(ui);
    // From here the event takes the blocker down; leaving the guard armed would decrement it a
    // second time.
    unblock.Dismiss();
    ui->OnCreate();
    loading.Release();
    ui->SetCamera(Camera());
    ui->SetModel(std::move(model));
    ui->OnCreationComplete();
    co_await ui->Initialize();
    co_return ui;
}

Task<> UiManager::PreloadUIResource(ScreenClass screen) {
    // The result is dropped and the name is not marked as loading, so a preload does not make
    // `IsUiShown` true or hold up `GetUi`.
    co_await LoadTemplate(screen.Name());
}

Ref<UiBase> UiManager::FindUi(ScreenClass screen) const {
    const auto found = std::ranges::find_if(_createdUIs, [&](const auto& ui) { return ui && screen.Matches(*ui); });
    return found == _createdUIs.end() ? nullptr : *found;
}

bool UiManager::IsLoading(const std::string& name) const {
    return utils::ListExtensions::Contains(_loadingUIs, name);
}

Ref<engine::Canvas> UiManager::CreateCommonCanvas() {
    const auto canvas = InstantiateFixture<engine::Canvas>("CommonCanvas");
    canvas->SetCamera(Camera(), Constants::UiCameraDistance);
    return canvas;
}

}  // namespace ui
