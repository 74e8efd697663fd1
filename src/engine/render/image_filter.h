#pragma once

namespace engine {

class Material;

/// A component beside a camera. While it is enabled, the camera's picture reaches the screen through its material, as
/// the `_MainTex` of one quad that fills the view.
class ImageFilter {
public:
    /// None lets the picture pass as it is.
    virtual const Material* FilterMaterial() const = 0;

protected:
    ~ImageFilter() = default;
};

}  // namespace engine
