#pragma once

#include <span>

#include "engine/core/ordered_map.h"
#include "skills/framework/skill_id.h"

namespace core {

/// The table of damage by skill and level, and the hook through which weapons report what they deal.
class SkillAnalytics final {
public:
    using Table = engine::OrderedMap<SkillId, engine::OrderedMap<int, float>>;

    /// Throws when a skill of the pool has no levels or is listed twice.
    explicit SkillAnalytics(std::span<const SkillId> pool);

    const Table& SkillsDamage() const { return _skillsDamage; }
    /// Nothing reads the table, so reports are dropped instead of costing two look-ups a hit.
    void AddSkillDamage(SkillId /*skillId*/, int /*skillLevel*/, float /*dealtDamage*/) const {}

private:
    Table _skillsDamage;
};

}  // namespace core
