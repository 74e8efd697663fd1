/*
 * Turns pointer events into presses or toggle changes and offers setters for a button's label,
 * icon and sprites. A click goes to Press for a plain button and to SelectToggle for a toggle;
 * both raise OnClickEvent. All buttons share one record, which holds the time of the last accepted
 * press and the buttons that belong to named groups. Labels are looked up on demand and then kept.
 */
#include "ui/widgets/universal_button.h"

#include "engine/animation/state_graph.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/pressable.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/engine/asset_helper.h"
#include "frame/game_session.h"
#include "ui/breadcrumbs.h"
#include "ui/effects/grayscale_effect.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/localized_text.h"

namespace ui {

using engine::Search;

ENGINE_REGISTER(UniversalButton)

namespace {

constexpr float SelectedIconScale = 1.5f;

/// What all buttons share.
struct Buttons {
    // Buttons of all groups share this list and are told apart by _groupName.
    std::vector<Ref<UniversalButton>> Group;
    // The lowest value lets the first press through, whatever the clock reads.
    double LastClickTimestamp = std::numeric_limits<double>::lowest();
};

// Gives the part itself, or throws std::logic_error with the complaint when it is not set.
template <class T>
T& Require(const Ref<T>& part, const char* complaint) {
    if (!part) throw std::logic_error(complaint);
    return *part;
}

}  // namespace

void UniversalButton::OnCreated() {
    if (!_groupName.empty()) {
        engine::Service<Buttons>().Group.emplace_back(this);
        // A button that was already selected would be turned away by SelectToggle once it is in a
        // group, so the flag is cleared before the call below.
        _selected = false;
        _isInGroup = true;
    }
    ClearUnknownTriggers();
    if (_callSelectActionOnAwake) SelectToggle(_selected, true);
}

void UniversalButton::OnDoDestroy() {
    OnClickEvent.Clear();
    _onClickCallback = nullptr;
    Buttons* buttons = engine::FindService<Buttons>();
    // The flag is cleared even when the shared record is not found; then there is no list to
    // leave.
    if (std::exchange(_isInGroup, false) && buttons) std::erase(buttons->Group, Ref(this));
}

// Blanks the trigger names for which the state graph has no parameter. It applies only when the
// button gives its feedback through animation.
void UniversalButton::ClearUnknownTriggers() {
    const auto selectable = Selectable();
    if (!selectable || selectable->Feedback() != engine::PressFeedback::Animation || !Animator()) return;
    engine::PressTriggers& triggers = selectable->Triggers();
    for (std::string* name : {&triggers.Normal, &triggers.Highlighted, &triggers.Pressed, &triggers.Disabled}) {
        if (!Animator()->HasParameter(*name)) name->clear();
    }
}

void UniversalButton::OnPointerDown(const engine::PointerEvent& event) {
    // The sound belongs to the pointer going down, not to the click, and is skipped during a drag.
    if (!event.IsDragging && _clickSound) sound::SoundManager::Instance().Play(sound::SoundId::Click);
    _mouseDownCallback();
}

void UniversalButton::OnPointerUp(const engine::PointerEvent&) {
    _mouseUpCallback();
}

void UniversalButton::OnPointerClick(const engine::PointerEvent&) {
    // The component, its Pressable and the UI groups around it must all allow the click.
    if (!IsActiveAndEnabled() || !Enabled() || !engine::UiGroup::AllowsInteraction(Node())) return;
    if (IsToggleButton()) {
        SelectToggle(!_selected, true);
    } else {
        Press();
    }
}

void UniversalButton::Press() {
    double& lastClick = engine::Service<Buttons>().LastClickTimestamp;
    // The time is shared, so a press on one button also holds back the callback of another until
    // more than CLICK_THRESHOLD has passed. OnClickEvent is outside this check and is raised for
    // each press.
    if (Clock::PreciseUnscaledNow() > lastClick + CLICK_THRESHOLD) {
        // Stored before the callback, so that a press made from inside it is held back too.
        lastClick = Clock::PreciseUnscaledNow();
        Breadcrumbs::ButtonPressed(Node().Name());
        _onClickCallback();
    }
    OnClickEvent.Emit(*this);
}

bool UniversalButton::Enabled() const {
    const auto selectable = Selectable();
    // A button without a Pressable counts as enabled.
    return !selectable || selectable->Interactable();
}

// Unlike Enabled, this needs a Pressable; the grayscale effect, state graph and label are
// optional.
void UniversalButton::SetEnabled(bool enabled) {
    Selectable()->SetInteractable(enabled);
    if (const auto disabledEffect = Node().Get<GrayscaleEffect>())
        enabled ? disabledEffect->Hide() : disabledEffect->Show();
    if (const auto animator = Animator()) animator->Play(enabled ? "Idle" : "Stop");
    if (const auto label = Label()) label->TextComponent().SetAlpha(enabled ? EnableTextAlpha : DisableTextAlpha);
}

void UniversalButton::SelectToggle(bool value, bool forceNotify) {
    // A selected button in a group cannot switch itself off; only choosing another in the group
    // does that.
    if (!IsToggleButton() || (_selected && _isInGroup)) return;
    ShowToggle(value);
    // Listeners run before the rest of the group is switched off, so the previous choice still
    // reads as selected here.
    if (forceNotify) OnClickEvent.Emit(*this);
    // A copy is walked, since switching objects on or off may add or remove buttons. The others
    // change through ShowToggle and so raise no event.
    for (const auto& other : std::vector(engine::Service<Buttons>().Group)) {
        if (other && other != this && other->_groupName == _groupName) other->ShowToggle(false);
    }
}

// Changes the look without any check or event; SelectToggle applies the rules.
void UniversalButton::ShowToggle(bool selected) {
    _selected = selected;
    if (_toggleOnState) _toggleOnState->SetActive(selected);
    if (_toggleOffState) _toggleOffState->SetActive(!selected);
    if (_label) _label->Initialize(GetActualTextData());
}

void UniversalButton::SetSelectState(bool select) {
    _icon->Node().SetLocalScale(Vector3(select ? SelectedIconScale : 1.f));
}

Ref<LocalizedText> UniversalButton::Label() {
    // Inactive children are included because a label may be hidden at the time, as LobbyTabButton
    // does with its own.
    if (!_label) _label = Node().GetInChildren<LocalizedText>(Search::IncludeInactive);
    return _label;
}

engine::Label& UniversalButton::TextLabel() {
    if (!_textLabel) {
        // The label beside the localized text is preferred, so that both setters write to the same
        // one.
        _textLabel =
            _label ? _label->Node().Get<engine::Label>() : Node().GetInChildren<engine::Label>(Search::IncludeInactive);
    }
    return Require(_textLabel, "UI Text not Exist!");
}

void UniversalButton::SetLabel(std::string text) {
    engine::Label& label = TextLabel();
    // Left unbound, a localized label would complain at the next change of language.
    if (const auto localized = label.Node().Get<LocalizedText>(); localized && !localized->IsInitilized()) {
        localized->InitializeConstant(text);
    }
    // Over a label that is already bound this text is temporary: the next refresh of its recipe
    // replaces it.
    label.SetText(std::move(text));
}

void UniversalButton::SetLabelColor(Color color) {
    TextLabel().SetColor(color);
}

void UniversalButton::SetLabelVisibility(bool visible) {
    // Only the button's own object is searched here, not its children.
    if (!_textLabel) _textLabel = Node().Get<engine::Label>();
    Require(_textLabel, "UI Text not Exist!").Node().SetActive(visible);
}

// Nothing is looked up, so the answer is false until a label has been set or found.
bool UniversalButton::LabelVisibility() const {
    return _textLabel && _textLabel->Node().IsActiveSelf();
}

void UniversalButton::SetLocalizedText(std::string_view textId) {
    // The label must already be known; it is not searched for here.
    LocalizedText& label = Require(_label, "Localized label object not set!");
    if (textId.empty()) throw std::invalid_argument("Localized text id is null or empty");
    label.Initialize(textId);
}

void UniversalButton::SetLocalizedText(localization::LocaleData data) {
    if (!_label) _label = Node().GetInChildren<LocalizedText>();
    LocalizedText& label = Require(_label, "Localized text not Exist!");
    // Empty data leaves the text alone, though a missing label has already thrown by then.
    if (data) label.Initialize(std::move(data));
}

void UniversalButton::SetLabelTranslateKey(std::string_view key) {
    if (const auto label = Label()) label->Initialize(key);
}

void UniversalButton::SetLabelActive(bool isActive) {
    if (const auto label = Label()) label->Node().SetActive(isActive);
}

void UniversalButton::SetIcon(SpritePtr sprite) {
    engine::Image& icon = Require(_icon, "Icon image not setted!");
    // No sprite hides the icon. The test has to come before the sprite is moved away.
    SetIconVisibility(sprite != nullptr);
    icon.SetSprite(std::move(sprite));
}

// The old icon stays until the load is done.
Task<> UniversalButton::SetIcon(std::string assetKey) {
    SetIcon(co_await helpers::AssetHelper::LoadAssetAsync<const engine::Sprite>(std::move(assetKey)));
}

void UniversalButton::SetIconWithNativeSize(SpritePtr sprite) {
    SetIcon(std::move(sprite));
    // SetIcon has by now thrown if there is no icon.
    _icon->SizeToSprite();
}

void UniversalButton::SetIconOfItem(configs::ItemId itemId) {
    // An unknown item changes nothing, and a known one does not make a hidden icon visible.
    if (const auto* item = GameSession::Configs().ItemsConfig().Get(itemId)) _icon->SetSprite(item->Icon);
}

bool UniversalButton::IconVisibility() const {
    return _icon && _icon->Node().IsActiveSelf();
}

void UniversalButton::SetIconVisibility(bool visible) {
    if (!_icon) return;
    _icon->SetEnabled(visible);
    _icon->Node().SetActive(visible);
}

Ref<engine::Pressable> UniversalButton::Selectable() const {
    return Node().Get<engine::Pressable>();
}

Ref<engine::StateGraph> UniversalButton::Animator() const {
    return Node().Get<engine::StateGraph>();
}

Ref<engine::Image> UniversalButton::Image() const {
    // Needs a Pressable, whose image is the one that SetColor and SetStates change.
    return Selectable()->Image();
}

void UniversalButton::SetColor(Color color) {
    Image()->SetColor(color);
}

void UniversalButton::SetStates(SpritePtr normal, SpritePtr pressed, SpritePtr disabled) {
    // The sprite found on the first call is remembered before it is replaced, so a later call
    // without a normal sprite brings it back.
    if (!_normalStateSprite) _normalStateSprite = Image()->Sprite();
    Image()->SetSprite(normal ? std::move(normal) : _normalStateSprite);
    engine::PressSprites& sprites = Selectable()->Sprites();
    sprites.Pressed = std::move(pressed);
    sprites.Disabled = std::move(disabled);
}

}  // namespace ui
