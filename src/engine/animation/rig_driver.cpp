/*
 * Gives animated components their turn in each frame. Enabled drivers are listed in a Runner,
 * which calls TakeTurn in the world's animation phase; that passes the time owed to Advance.
 * Advance lets the derived class pose the rig in Animate, and only then emits Posed and the events
 * collected on the way. Bones builds the rig on first use and takes the nodes' pose of that moment
 * as rest.
 */
#include "engine/animation/rig_driver.h"

#include "engine/animation/rig.h"
#include "engine/core/clock.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_REGISTER(RigDriver)

namespace {

constexpr float SecondsBetweenUnseenPoses = 0.25f;

}  // namespace

/// Gives the enabled drivers their turn, in the order in which they were enabled.
class RigDriver::Runner {
public:
    Runner() {
        World::AddSystem(Phase::Animation, [this] { Run(); });
    }

    void Add(RigDriver& driver) {
        driver._place = _drivers.size();
        _drivers.push_back(&driver);
    }
    // Leaves a null instead of erasing, so a driver that is disabled in the middle of Run doesn't
    // shift the others, and their `_place` stays right.
    void Remove(const RigDriver& driver) { _drivers[driver._place] = nullptr; }

private:
    void Run() {
        const float scaled = Clock::Delta(), unscaled = Clock::UnscaledDelta();
        // Listeners may enable drivers during the loop. The index survives a growing vector, and
        // the fixed count makes newcomers wait for the next run.
        for (std::size_t i = 0, count = _drivers.size(); i < count; ++i) {
            RigDriver* driver = _drivers[i];
            if (driver && !driver->_steppedByHand)
                RunLogged([&] { driver->TakeTurn(driver->_unscaledTime ? unscaled : scaled); });
        }
        if (std::erase(_drivers, nullptr) == 0) return;
        // Erasing has moved the later drivers forward: with a hole at 1, the driver at 2 is now at
        // 1, and Remove needs to know.
        for (std::size_t i = 0; i < _drivers.size(); ++i) _drivers[i]->_place = i;
    }

    std::vector<RigDriver*> _drivers;  // removal leaves a hole until the next run
};

RigDriver::RigDriver() = default;
RigDriver::~RigDriver() = default;

const AnimationSet& RigDriver::Animations() const {
    // Static, because a rig built without a set keeps a reference to it.
    static const AnimationSet none;
    return _animations ? *_animations : none;
}

float RigDriver::ClipLength(std::string_view name) const {
    const AnimationClip* clip = Animations().FindClip(name);
    return clip ? clip->Length : 0.f;
}

void RigDriver::TakeTurn(float seconds) {
    _secondsOwed += seconds;
    // Out of sight, turns of 0.1 seconds add up to 0.1, 0.2 and 0.3; the third one passes on all
    // 0.3, so no time is lost.
    if (!_outOfSight || _secondsOwed >= SecondsBetweenUnseenPoses) Advance(std::exchange(_secondsOwed, 0.f));
}

void RigDriver::Advance(float seconds) {
    std::vector<const std::string*> fired;
    Animate(seconds, fired);
    Posed.Emit();
    for (const std::string* event : fired) {
        EventFired.Emit(*event);
        if (const CallbackList* calls = _events.TryGet(*event)) calls->Invoke();
    }
}

Ref<SceneObject> RigDriver::FindBone(std::string_view name) {
    return Bones().FindBone(name);
}

void RigDriver::ResetBone(SceneObject& bone) {
    Bones().ResetBone(bone);
}

void RigDriver::OnFieldsSet() {
    // Building the rig is the check, as its constructor throws for a missing node that isn't
    // optional.
    if (Node().IsTemplate()) Bones();
}

void RigDriver::OnEnabled() {
    Service<Runner>().Add(*this);
    Bones();
}

void RigDriver::OnDisabled() {
    Service<Runner>().Remove(*this);
    // Time owed from before must not make the clips jump when the driver is enabled again.
    _secondsOwed = 0.f;
    _outOfSight = false;
}

Rig& RigDriver::Bones() {
    if (!_rig) _rig = std::make_unique<Rig>(Animations(), Node());
    return *_rig;
}

const AnimationClip* RigDriver::RequireClip(std::string_view name) const {
    const AnimationClip* clip = Animations().FindClip(name);
    if (!clip) LogError("{} has no clip \"{}\"", Node().Path(), name);
    return clip;
}

}  // namespace engine
