#pragma once

#include "frame/prelude.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace ui {

/// Shows a user's picture from the web in an image, which keeps what it has until one arrives. Pictures may be kept by
/// user for the rest of the run.
class AvatarLoader final : public Component {
public:
    using Avatar = std::shared_ptr<const engine::Sprite>;

    static constexpr std::string_view DefaultAvatarUID = "DEFAULT_AVATAR";

    /// What the image of the run's first loader showed.
    static const Avatar& DefaultAvatarTexture();
    /// Raised with the user's id after each download.
    static Signal<const std::string&>& OnImageLoadedEvent();
    static void CacheAvatar(const std::string& uid, Avatar avatar);

    /// Only http and https addresses are fetched. Without `checkCache` the cache is neither read nor written.
    void LoadAvatarPicture(const std::string& uid, const std::string& url, bool checkCache);
    /// No picture is ignored.
    void SetAvatarPicture(Avatar avatar);
    const Avatar& CurrentAvatarPicture() const { return _currentAvatarPicture; }

    void OnCreated() override;
    void OnStarted() override;

private:
    Task<> Download(std::string uid, std::string url, bool checkCache);
    void ReportFailure(const std::exception_ptr& failure, std::string_view url);

    Ref<engine::Image> picture;
    Avatar _currentAvatarPicture;
    ENGINE_FIELDS(AvatarLoader, Component, picture)
};

}  // namespace ui
