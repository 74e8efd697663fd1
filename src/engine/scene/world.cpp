/*
 * Sets up and tears down one run of the engine and fixes the order of work in a frame. RunFrame
 * runs the input systems, takes as many fixed steps as the clock grants, then goes through update,
 * tweens, animation and late update, and closes with end-of-frame tasks, destruction and layout.
 * One world may exist at a time, and the static functions reach it through running.
 */
#include "engine/scene/world.h"

#include <random>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/global_random.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

World* running = nullptr;

void DestroyScene() {
    // Hooks that run during destruction may create new roots, so this repeats until none are left.
    do {
        for (SceneObject* root : Scene::Roots()) root->Destroy();
        Object::FlushDestroyed();
    } while (!Scene::Roots().empty());
}

}  // namespace

World::World() {
    if (running) throw std::logic_error("There is a world already");
    ReleaseServices();
    running = this;
    Clock::Reset();
    GlobalRandom::Seed(std::random_device()());
    Scheduler::BeginRun();
    SetLogFilter(Severity::Info);
}

World::~World() {
    // Set first, so that hooks and destructors that run below can ask IsEnding.
    _ending = true;
    Scheduler::EndRun();
    DestroyScene();
    Assets::ReleaseAll();
    Object::FlushDestroyed();
    ReleaseServices();
    Object::FlushDestroyed();  // what the services owned
    // Destructors run by the last flush may have asked for services again, so these are released
    // too.
    ReleaseServices();
    Scheduler::BeginRun();
    running = nullptr;
}

bool World::Exists() {
    return running != nullptr;
}
bool World::IsEnding() {
    return running && running->_ending;
}

void World::AddSystem(Phase phase, std::function<void()> system) {
    // Without a world the system is dropped silently.
    if (running) running->_systems[static_cast<std::size_t>(phase)].push_back(std::move(system));
}

void World::RunFrame(double realSeconds) {
    using Hook = ComponentLoop::Hook;
    ComponentLoop& components = Service<ComponentLoop>();

    Clock::BeginFrame(realSeconds);
    Run(Phase::Input);
    // A frame may take no fixed step or several, so work that must happen once a frame belongs
    // outside this loop.
    while (Clock::BeginFixedStep()) {
        Run(Phase::BeforeFixedStep);
        components.Run(Hook::FixedUpdate);
        Run(Phase::Simulation);
        Scheduler::Run(WaitPhase::FixedStep);
    }
    Clock::EndFixedSteps();

    Run(Phase::BeforeUpdate);
    components.Run(Hook::Update);
    Scheduler::Run(WaitPhase::Update);
    Run(Phase::Tweens);
    Run(Phase::Animation);

    components.Run(Hook::LateUpdate);
    Scheduler::Run(WaitPhase::LateUpdate);
    Run(Phase::AfterLateUpdate);

    // Scene::Load resumes here, so a newly loaded scene is in place before Layout runs in the same
    // frame.
    Scheduler::Run(WaitPhase::EndOfFrame);
    Object::FlushDestroyed();
    Run(Phase::Layout);
}

void World::Run(Phase phase) {
    const auto& systems = _systems[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0; i < systems.size(); ++i) RunLogged(systems[i]);  // a system may bring another to life
}

}  // namespace engine
