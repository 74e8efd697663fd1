/*
 * Fills a blocking screen with its text, spinner and veil, and sets what a tap on it does.
 */
#include "ui/blocking/blocker_ui.h"

#include "engine/canvas/label.h"
#include "engine/core/register.h"
#include "ui/widgets/universal_button.h"

namespace ui {

ENGINE_REGISTER(BlockerUI)

void BlockerUI::Initialize(std::string text, bool showSpinner, bool showBlackVeil, Callback<> clicked) {
    InitializeOnlyBlackveil(std::move(text), showSpinner, showBlackVeil);
    // Replaces the earlier tap action, even when no callback is given.
    _screenButton->SetCallback(std::move(clicked));
}

void BlockerUI::InitializeOnlyBlackveil(std::string text, bool showSpinner, bool showBlackVeil) {
    // An empty text hides the label; this must be asked before the text is moved away.
    _label->Node().SetActive(!text.empty());
    _label->SetText(std::move(text));
    _spinner->SetActive(showSpinner);
    _blackVeil->SetActive(showBlackVeil);
}

}  // namespace ui
