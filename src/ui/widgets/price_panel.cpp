/*
 * Fills a row with one item per entry of a price, each with an icon, a shortened count and an
 * optional mark for what the player lacks. PricePanel clears the old copies, clones its template
 * for each entry and has PriceItemUI fill the clone. Calling Initialize again replaces the row.
 */
#include "ui/widgets/price_panel.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/ui_rect.h"
#include "engine/core/register.h"
#include "frame/configs/configs.h"
#include "frame/configs/items_config.h"
#include "frame/game_session.h"
#include "frame/utils/numbers_helper.h"
#include "progress/items_helper.h"
#include "progress/requirement_checks.h"
#include "ui/widgets/localized_text.h"

namespace ui {

using command_processor::PreconditionResult;
using command_processor::RequirementChecks;

ENGINE_REGISTER(PriceItemUI)
ENGINE_REGISTER(PricePanel)

void PriceItemUI::Initialize(const command_processor::Price& price, bool showNotEnough) {
    const std::string count = helpers::NumbersHelper::ShortenNumber(price.Count());
    _countText->InitializeConstant(count);
    if (_notEnoughCountText) {
        // Both texts carry the same count, because the second covers the first when it is shown.
        _notEnoughCountText->InitializeConstant(count);
        // Enough items are checked for only when the caller asked for the mark; otherwise it is
        // hidden.
        _notEnoughCountText->Node().SetActive(showNotEnough &&
                                              RequirementChecks::CheckEnoughItems(price) != PreconditionResult::Ok);
    }
    // An item the config does not know leaves the icon as it was.
    if (const configs::ItemConfig* item = GameSession::Configs().ItemsConfig().Get(price.ItemId())) {
        _icon->SetSprite(helpers::ItemsHelper::IsHeroCard(price.ItemId()) ? item->IconSmall : item->Icon);
    }
}

// The template stays, hidden, among the items, so that it goes with the panel.
void PricePanel::Initialize(const command_processor::IPrice& price, bool showNotEnough) {
    for (int i = 0; i < Node().ChildCount(); ++i) {
        SceneObject& child = Node().Child(i);
        // Hiding comes first so that old items leave the view at once. The index moves on after
        // each Destroy, so the loop counts on the child list keeping its order meanwhile.
        child.SetActive(false);
        if (&child != &_itemTemplate->Node()) child.Destroy();
    }
    for (const auto& [item, count] : price.ToDictionary()) {
        Instantiate(_itemTemplate, {.Parent = Node(), .Active = true})->Initialize({item, count}, showNotEnough);
    }
    // A hidden panel skips the rebuild.
    if (Node().IsActiveInHierarchy()) engine::RebuildLayout(*_layout);
}

}  // namespace ui
