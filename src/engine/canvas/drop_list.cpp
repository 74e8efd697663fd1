/*
 * Keeps the rows, the texts and the label of a choice in step: each added option gets a row whose
 * click selects it, and selecting updates the label and folds the list.
 */
#include "engine/canvas/drop_list.h"

#include "engine/canvas/label.h"
#include "engine/canvas/picker.h"
#include "engine/canvas/pressable.h"
#include "engine/canvas/ui_group.h"
#include "engine/core/register.h"
#include "engine/scene/scene_object.h"

namespace engine {

ENGINE_REGISTER(DropList)

void DropList::AddOption(std::string text) {
    const Ref<Pressable> row = Instantiate(_row, {.Parent = _row->Node().Parent(), .Active = true});
    row->Node().SetName(text);
    row->Node().GetInChildren<Label>()->SetText(text);
    // The index is captured before the text is pushed, so the current size is the place the new
    // option will take.
    row->Clicked.Add({this, [this, index = _options.size()] { Select(index); }});
    _options.push_back(std::move(text));
    _label->SetText(SelectedText());
}

void DropList::Select(std::size_t index) {
    // `at` throws on a bad index before the selection or the list has changed.
    _label->SetText(_options.at(index));
    _selected = index;
    _list->SetActive(false);
}

void DropList::OnPointerClick(const PointerEvent&) {
    // Where interaction is not allowed, a click can fold the list but not unfold it.
    _list->SetActive(!_list->IsActiveSelf() && UiGroup::AllowsInteraction(Node()));
}

void DropList::OnUpdate() {
    if (_list->IsActiveSelf() && Picker::PressedOutside(Node())) _list->SetActive(false);
}

}  // namespace engine
