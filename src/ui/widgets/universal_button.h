#pragma once

#include <any>

#include "engine/canvas/pointer_event.h"
#include "ui/localization/locale_data.h"
#include "ui/ui_element.h"

namespace configs {
enum class ItemId : int;
}
namespace engine {
class Image;
class Label;
class Pressable;
struct Sprite;
class StateGraph;
}  // namespace engine

namespace ui {

class GrayscaleEffect;
class LocalizedText;

/// Every button of the game; it sits beside a `Pressable`. With a `_toggleOnState` it is a toggle, and toggles of one
/// `_groupName` switch each other off. All buttons share one debounce, so a double tap never runs two actions.
class UniversalButton : public UIElement, public engine::PressListener {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    static constexpr float CLICK_THRESHOLD = 0.1f;
    static constexpr float EnableTextAlpha = 1.f;
    static constexpr float DisableTextAlpha = 0.4f;

    void SetCallback(Callback<> action) { _onClickCallback = std::move(action); }
    void SetMouseDownCallBack(Callback<> action) { _mouseDownCallback = std::move(action); }
    void SetMouseUpCallBack(Callback<> action) { _mouseUpCallback = std::move(action); }
    /// Raised by every click, debounced or not, and by a toggle's change.
    Signal<UniversalButton&> OnClickEvent;

    /// Whether it takes clicks; a disabled button is grey. `Component::SetEnabled` switches the component itself.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    bool IsToggleButton() const { return static_cast<bool>(_toggleOnState); }
    bool Selected() const { return _selected; }
    void SelectToggle(bool value, bool forceNotify);
    virtual void SetSelectState(bool select);
    /// What a toggle with a `_label` says in each state.
    const localization::LocaleData& CheckedTextData() const { return _checkedTextData; }
    void SetCheckedTextData(localization::LocaleData data) { _checkedTextData = std::move(data); }
    const localization::LocaleData& UncheckedTextData() const { return _uncheckedTextData; }
    void SetUncheckedTextData(localization::LocaleData data) { _uncheckedTextData = std::move(data); }
    const localization::LocaleData& GetActualTextData() const {
        return _selected ? _checkedTextData : _uncheckedTextData;
    }

    Ref<LocalizedText> Label();
    /// These five throw when the button has no such label.
    void SetLabel(std::string text);
    void SetLabelColor(Color color);
    void SetLabelVisibility(bool visible);
    void SetLocalizedText(std::string_view textId);
    void SetLocalizedText(localization::LocaleData data);
    bool LabelVisibility() const;
    void SetLabelTranslateKey(std::string_view key);
    void SetLabelActive(bool isActive);

    Ref<engine::Image> Icon() const { return _icon; }
    /// No sprite hides the icon. Throws when the button has none.
    void SetIcon(SpritePtr sprite);
    Task<> SetIcon(AssetKey reference) { return SetIcon(std::move(reference.Key)); }
    Task<> SetIcon(std::string assetKey);
    void SetIconWithNativeSize(SpritePtr sprite);
    void SetIconOfItem(configs::ItemId itemId);
    bool IconVisibility() const;
    void SetIconVisibility(bool visible);

    Ref<engine::Pressable> Selectable() const;
    Ref<engine::StateGraph> Animator() const;
    Ref<engine::Image> Image() const;
    void SetColor(Color color);
    /// Without `normal` the button gets back the sprite that it was made with.
    void SetStates(SpritePtr normal, SpritePtr pressed, SpritePtr disabled);

    void SetData(std::any data) { _data = std::move(data); }
    const std::any& GetData() const { return _data; }

    void OnCreated() override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void OnDoDestroy() override;

private:
    void Press();
    void ShowToggle(bool selected);
    void ClearUnknownTriggers();
    engine::Label& TextLabel();

    Ref<LocalizedText> _label;
    Ref<engine::Image> _icon;
    Ref<SceneObject> _toggleOnState;
    Ref<SceneObject> _toggleOffState;
    bool _selected = true;
    std::string _groupName;
    bool _callSelectActionOnAwake = true;
    bool _clickSound = true;

    localization::LocaleData _uncheckedTextData;
    localization::LocaleData _checkedTextData;
    std::any _data;
    Ref<engine::Label> _textLabel;
    bool _isInGroup = false;
    Callback<> _onClickCallback;
    Callback<> _mouseDownCallback;
    Callback<> _mouseUpCallback;
    SpritePtr _normalStateSprite;
    ENGINE_FIELDS(UniversalButton, UIElement, _label, _icon, _toggleOnState, _toggleOffState, _selected, _groupName,
                  _callSelectActionOnAwake, _clickSound)
};

}  // namespace ui
