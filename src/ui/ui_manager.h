#pragma once

#include <typeinfo>

#include "ui/ui_base.h"

namespace engine {
class PointerRouter;
}

namespace ui {

/// Opens and finds screens. There is at most one of each class, made from the template whose key is the class's name.
/// It also owns what all screens share: the pointer router, the camera and the common canvas.
///
///     const auto box = co_await GameSession::UiManager().GetOrCreateUiAsync<GiftUI>(GiftUIModel(5));
class UiManager final : public Object {
public:
    UiManager();
    /// Closes every screen, newest first.
    void Dispose();

    /// An open screen is shown and given the model. A new one is given out when its initialisation has ended.
    template <std::derived_from<UiBase> T>
    Task<Ref<T>> GetOrCreateUiAsync(std::shared_ptr<UIModel> model = {}) {
        co_return (co_await GetOrCreateUiAsync(ClassOf<T>(), std::move(model))).template As<T>();
    }
    template <std::derived_from<UiBase> T, std::derived_from<UIModel> Model>
    Task<Ref<T>> GetOrCreateUiAsync(Model model) {
        return GetOrCreateUiAsync<T>(std::make_shared<Model>(std::move(model)));
    }
    /// Shows the screen if it is hidden, and waits for it if it is on its way. Gives nothing when there is none.
    template <std::derived_from<UiBase> T>
    Task<Ref<T>> GetUi() {
        co_return (co_await GetUi(ClassOf<T>())).template As<T>();
    }
    /// Neither waits nor shows.
    template <std::derived_from<UiBase> T>
    Ref<T> FindUi() const {
        return FindUi(ClassOf<T>()).template As<T>();
    }
    /// Also true for a screen that is hidden or on its way.
    template <std::derived_from<UiBase> T>
    bool IsUiShown() const {
        return FindUi(ClassOf<T>()) || IsLoading(ClassOf<T>().Name());
    }
    template <std::derived_from<UiBase> T>
    Task<> PreloadUIResource() {
        return PreloadUIResource(ClassOf<T>());
    }

    /// If the screen of that class name is on its way, its creation ends cancelled.
    void CallOffUi(std::string_view className);
    /// The same, and closes one that is there, without a tween.
    void CloseUi(std::string_view className);
    bool IsOpenOrLoading(std::string_view className) const;

    bool IsInputBlockedByUi() const;
    void AddToListExistingUIs(Ref<UiBase> ui) { _createdUIs.push_back(ui); }
    void RemoveFromListExistingUIs(Ref<UiBase> ui);

    static Ref<engine::Camera> Camera();
    /// A parent for passing effects, above the popups.
    Ref<engine::Canvas> CommonCanvas;

private:
    struct ScreenClass {
        const std::type_info* Type;
        bool (*Matches)(const UiBase& ui);

        std::string Name() const;
    };

    template <class T>
    static ScreenClass ClassOf() {
        return {&typeid(T), [](const UiBase& ui) { return dynamic_cast<const T*>(&ui) != nullptr; }};
    }

    Task<Ref<UiBase>> GetOrCreateUiAsync(ScreenClass screen, std::shared_ptr<UIModel> model);
    Task<Ref<UiBase>> GetUi(ScreenClass screen);
    Task<Ref<UiBase>> CreateUiAsync(ScreenClass screen, std::shared_ptr<UIModel> model);
    Task<> PreloadUIResource(ScreenClass screen);
    Ref<UiBase> FindUi(ScreenClass screen) const;
    Ref<UiBase> FindNamed(std::string_view className) const;
    bool IsLoading(const std::string& name) const;
    static Ref<engine::Canvas> CreateCommonCanvas();

    std::vector<std::string> _loadingUIs;
    std::vector<std::string> _calledOffUIs;
    std::vector<Ref<UiBase>> _createdUIs;
    Ref<engine::PointerRouter> _eventSystem;
};

}  // namespace ui
