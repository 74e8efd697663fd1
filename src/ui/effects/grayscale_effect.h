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

/// The same, but it gives the images their materials only once, when it is created.
class SimpleGrayscaleEffect final : public Component {
public:
    void Show();
    void Hide();

    void OnCreated() override;

private:
    std::vector<Ref<engine::Image>> _imageList;
    ENGINE_FIELDS(SimpleGrayscaleEffect, Component, _imageList)
};

}  // namespace ui
