#pragma once

#include "engine/core/services.h"
#include "engine/core/type_info.h"
#include "engine/scene/scene_object.h"

namespace utils {

/// A component of which there is one, made on first use on a persistent object named after its type.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T& Instance() {
        engine::Ref<T>& instance = engine::Service<Slot>().Instance;
        if (!instance || instance->Node().IsDoomed()) {
            const auto node = engine::SceneObject::Create(engine::FullNameOf(typeid(T)));
            node->MakePersistent();
            node->SetActive(false);  // the component's first hooks may ask for the instance
            instance = node->template Add<T>();
            node->SetActive(true);
        }
        return *instance;
    }

    /// The next `Instance` makes a new one.
    static void Destroy() {
        const Slot* slot = engine::FindService<Slot>();
        if (slot && slot->Instance) slot->Instance->Node().Destroy();
    }

private:
    struct Slot {
        engine::Ref<T> Instance;
    };
};

}  // namespace utils
