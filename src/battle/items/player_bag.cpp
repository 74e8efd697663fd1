/*
 * Turns the progress of the goals into a row of sprites. SetItems stores the items and subscribes
 * to goal changes, and each relevant change redraws the whole row. FillSlots picks an item for
 * each slot, using Apportion when there may be more icons than slots.
 */
#include "battle/items/player_bag.h"

#include "battle/core.h"
#include "engine/core/register.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "scenarios/level_director.h"

namespace core {

namespace {

/// Shares the seats out in proportion to the counts, by largest remainder.
std::vector<int> Apportion(std::vector<int> counts, int total, int seats) {
    // The total has to be the sum of the counts and above zero. Counts 5, 3 and 1 for 4 seats give
    // quotas of about 2.22, 1.33 and 0.44, so 2, 1 and 0 seats at first. The seat left over goes
    // to the largest remainder, which makes the result 2, 1 and 1.
    const float scale = static_cast<float>(seats) / static_cast<float>(total);
    std::vector<float> remainders;
    for (int& count : counts) {
        const float quota = static_cast<float>(count) * scale;
        count = engine::TruncateToInt(quota);
        remainders.push_back(quota - static_cast<float>(count));
        seats -= count;
    }
    for (; seats > 0; --seats) {
        const auto largest = std::ranges::max_element(remainders);
        ++counts[largest - remainders.begin()];
        *largest = 0.f;
    }
    return counts;
}

}  // namespace

ENGINE_REGISTER(PlayerBag)

void PlayerBag::OnEnabled() {
    for (const auto& slot : _itemRenderers) slot->SetSprite(nullptr);
    if (!_items.empty()) UpdateProgress();  // the hero is back from the Titan, and still carries what it did
}

void PlayerBag::SetItems(std::vector<Item> items) {
    _items = std::move(items);
    _goalChanges = Core::Instance().LevelDirector().OnGoalChanged.Subscribe({this, &PlayerBag::OnGoalChanged});
    UpdateProgress();
}

void PlayerBag::OnGoalChanged(const std::string& goalId) {
    if (std::ranges::count(_items, goalId, &Item::Goal) > 0) UpdateProgress();
}

void PlayerBag::UpdateProgress() {
    const std::vector<std::size_t> shown = FillSlots();
    for (std::size_t slot = 0; slot < _itemRenderers.size(); ++slot) {
        _itemRenderers[slot]->SetSprite(slot < shown.size() ? _items[shown[slot]].BagProgressIcon : nullptr);
    }
}

std::vector<std::size_t> PlayerBag::FillSlots() const {
    std::vector<int> icons;
    std::optional<std::size_t> nearlyFull, barelyBegun;
    for (const Item& item : _items) {
        const int value = Core::Instance().LevelDirector().GetGoalInfo(item.Goal).Value;
        if (0 < value && value < item.BagProgressValue) {
            // Half or more counts as nearly full: of 10, a value of 5 goes there and 4 is barely
            // begun. The first item of each stage keeps the place.
            auto& stage = value < item.BagProgressValue - value ? barelyBegun : nearlyFull;
            if (!stage) stage = icons.size();
        }
        icons.push_back(item.BagProgressValue > 0 ? std::max(value, 0) / item.BagProgressValue : 0);
    }

    std::vector<std::size_t> shown;
    if (const int total = std::accumulate(icons.begin(), icons.end(), 0); total > 0) {
        icons = Apportion(icons, total, std::min(total, static_cast<int>(_itemRenderers.size())));
        for (std::size_t item = 0; item < icons.size(); ++item) shown.insert(shown.end(), icons[item], item);
    }
    // Partial icons come after the full ones, so they are cut off when the full ones already take
    // every slot.
    for (const auto& partial : {nearlyFull, barelyBegun}) {
        if (partial) shown.push_back(*partial);
    }
    return shown;
}

}  // namespace core
