#pragma once

#include "frame/prelude.h"

namespace engine {
class Image;
}

namespace ui {

/// Turns images grey: those that content lists, or else all active ones on and below its object.
class GrayscaleEffect final : public Component {
public:
    void Init(bool initChildsCollection = true);
    void Show() { SetAmount(1); }
    void Hide() { SetAmount(0); }

    void OnCreated() override;

private:
    void InitChildsCollection();
    void InitMaterials();
    void SetAmount(float amount);

    std::vector<Ref<engine::Image>> _imageList;
    bool _initOnAwake = true;
    bool _isSet = false;  // a screen may set it before its object is first active
    ENGINE_FIELDS(GrayscaleEffect, Component, _imageList, _initOnAwake)
};

}  // namespace ui
