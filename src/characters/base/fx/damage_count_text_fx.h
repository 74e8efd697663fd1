#pragma once

#include <string>

#include "characters/base/fx/reusable_fx_base.h"

namespace engine {
class Label;
}

namespace core {

/// A number written as text: damage on the player's side, or the points of a goal item.
class DamageCountTextFx final : public ReusableFxTimed {
public:
    void Initialize(int hit);

private:
    std::string _prefix;
    Ref<engine::Label> _text;

    ENGINE_FIELDS(DamageCountTextFx, ReusableFxTimed, _prefix, _text)
};

}  // namespace core
