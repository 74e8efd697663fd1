/*
 * Shows a user's avatar from a shared cache or downloads it. `LoadAvatarPicture` answers a cache
 * hit at once; otherwise `Download` fetches and decodes the image, shows it and emits the loaded
 * signal. Its failures travel as exceptions to `ReportFailure`, which logs them and leaves the
 * current sprite in place. The cache, the default avatar and the signal are common to all loaders.
 */
#include "ui/widgets/avatar_loader.h"

#include <map>

#include "engine/canvas/image.h"
#include "engine/core/register.h"
#include "engine/core/services.h"
#include "engine/platform/http.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "frame/engine/game_loop_helper.h"
#include "frame/services/log.h"

namespace ui {
namespace {

struct Avatars {
    AvatarLoader::Avatar Default;
    std::map<std::string, AvatarLoader::Avatar> Cached;
    Signal<const std::string&> Loaded;
};

Avatars& Shared() {
    return engine::Service<Avatars>();
}

}  // namespace

ENGINE_REGISTER(AvatarLoader)

const AvatarLoader::Avatar& AvatarLoader::DefaultAvatarTexture() {
    return Shared().Default;
}

Signal<const std::string&>& AvatarLoader::OnImageLoadedEvent() {
    return Shared().Loaded;
}

void AvatarLoader::CacheAvatar(const std::string& uid, Avatar avatar) {
    // An empty id or avatar is ignored, and a later avatar for the same id replaces the earlier
    // one.
    if (!uid.empty() && avatar) Shared().Cached[uid] = std::move(avatar);
}

void AvatarLoader::OnCreated() {
    // The first loader created with a sprite supplies the default for all the others.
    if (!Shared().Default) Shared().Default = picture->Sprite();
}

void AvatarLoader::OnStarted() {
    if (!_currentAvatarPicture) _currentAvatarPicture = DefaultAvatarTexture();
}

void AvatarLoader::SetAvatarPicture(Avatar avatar) {
    if (!avatar) return;
    _currentAvatarPicture = std::move(avatar);
    picture->SetSprite(_currentAvatarPicture);
    picture->SetEnabled(true);
}

void AvatarLoader::LoadAvatarPicture(const std::string& uid, const std::string& url, bool checkCache) {
    // A hit returns without emitting the loaded signal, which comes only from a finished download.
    if (checkCache && Shared().Cached.contains(uid)) return SetAvatarPicture(Shared().Cached.at(uid));
    if (url.empty()) return;
    const auto onEnd = [this, url](const std::exception_ptr& failure) {
        if (failure) ReportFailure(failure, url);
    };
    helpers::GameLoopHelper::StartSafeRoutine(Download(uid, url, checkCache), {this, onEnd});
}

// Takes its strings by value, because the coroutine goes on after the caller's references may have
// ended.
Task<> AvatarLoader::Download(std::string uid, std::string url, bool checkCache) {
    const engine::HttpTransfer transfer({.Url = url});
    co_await engine::WaitUntil([&] { return transfer.IsDone(); });
    if (!transfer.Response().Succeeded()) throw std::runtime_error(transfer.Response().Error);
    const std::optional<engine::Picture> decoded = engine::Picture::Decode(transfer.Response().Body);
    if (!decoded) throw std::runtime_error("the answer is no picture");

    const Avatar avatar = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(*decoded));
    // Cached before the signal goes out, so its handlers can already load the avatar from the
    // cache. With `checkCache` false the result is not stored either.
    if (checkCache) CacheAvatar(uid, avatar);
    SetAvatarPicture(avatar);
    OnImageLoadedEvent().Emit(uid);
}

void AvatarLoader::ReportFailure(const std::exception_ptr& failure, std::string_view url) {
    // An `exception_ptr` does not give its message directly, so it is thrown again to be read.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        utils::Log::Warning(utils::LogTag::Network, "AvatarLoader load error: {} url: {}", error.what(), url);
    }
    if (picture) picture->SetEnabled(true);
}

}  // namespace ui
