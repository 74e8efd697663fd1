/*
 * Goes through the scene's labels, skips those a player cannot see, and checks the rest for two
 * faults in turn, so that a label with both gets two lines.
 */
#include "label_audit.h"

#include <regex>

#include "engine/canvas/label.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scene.h"
#include "frame/prelude.h"

namespace pilot {
namespace {

bool IsVisible(const engine::Label& label) {
    for (Ref<SceneObject> node = label.Node(); node; node = node->Parent()) {
        if (const auto group = node->Get<engine::UiGroup>(); group && group->Alpha() == 0.f) return false;
    }
    return label.IsEnabled() && !label.Text().empty();
}

/// Keys are words joined by dots, underscores or inner capitals.
bool LooksUntranslated(const std::string& text) {
    // The whole text must match, from a lower-case first letter: "shop.title" and "playButton"
    // count as keys, while "Play", "coins" and anything with a space do not.
    static const std::regex Key(R"([a-z]\w*([._]\w+|[A-Z]\w*)+)");
    return text.find('{') != text.npos || std::regex_match(text, Key);
}

}  // namespace

std::vector<std::string> FindFaultyLabels() {
    std::vector<std::string> faults;
    for (const Ref<engine::Label>& label : engine::Scene::FindAll<engine::Label>()) {
        if (!IsVisible(*label)) continue;
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} {}: \"{}\"", label->Node().Path(), fault, label->Text()));
        };
        // Without a UiRect there is no box to leave.
        if (label->Node().Get<engine::UiRect>() && label->Layout().Overflows) report("overflows");
        if (LooksUntranslated(label->Text())) report("is not translated");
    }
    return faults;
}

}  // namespace pilot
