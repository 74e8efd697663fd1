#pragma once

#include <memory>

#include "frame/configs/hero_stats.h"
#include "frame/fsm/curtained_state.h"

namespace core {
class Core;
class CoreContext;
}  // namespace core

namespace fsm {

/// One level: it builds the level object behind the curtain and passes the frame's calls on to it.
class CoreState final : public CurtainedState {
public:
    CoreState(const core::CoreContext& context, configs::HeroStats heroInitialStats,
              configs::HeroStats heroCurrentStats);

    Ref<IDisposable> GetDisposableUnderCurtain() const override;

private:
    Task<> OnEnter(Ref<GameStateBase> from) override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    Task<> OnExit() override;

    std::shared_ptr<const core::CoreContext> _context;
    configs::HeroStats _heroInitialStats;
    configs::HeroStats _heroCurrentStats;
    Owned<core::Core> _core;
};

}  // namespace fsm
