/*
 * Turns sound ids into playing sources. A request finds the id's source, or builds it from the
 * first provider that has settings for it, then starts, fades or stops it. Sources stay cached,
 * and muting, stopping and fading all music walk over that cache, so they touch only sounds
 * requested before. Interrupted music is kept as a stack of ids.
 */
#include "ui/sound/sound_manager.h"

#include "engine/core/register.h"
#include "engine/core/services.h"
#include "frame/game_session.h"
#include "frame/services/log.h"
#include "progress/player_progress.h"
#include "ui/sound/sound_provider.h"
#include "ui/sound/sound_source.h"

namespace sound {

ENGINE_REGISTER(SoundManager)

SoundManager& SoundManager::Instance() {
    auto& instance = engine::Service<Ref<SoundManager>>();
    if (!instance) {
        const auto node = SceneObject::Create("SoundManager");
        node->MakePersistent();
        instance = node->Add<SoundManager>();
    }
    return *instance;
}

// The provider joins the list before its table arrives, so IsInited is already true during the
// wait, while lookups still find nothing.
Task<> SoundManager::Initialize() {
    _providers.emplace_back(Make<SoundProviderClient>())->BelongTo(Scope());
    // By index, since the list may change during a wait.
    for (std::size_t i = 0; i < _providers.size(); ++i) co_await _providers[i]->LoadConfig();
    // Has to follow the loading: without a table, GetSource logs an error and gives null.
    for (const SoundId theme : {SoundId::LobbyTheme, SoundId::BattleTheme, SoundId::BossTheme}) {
        if (const auto source = GetSource(theme)) source->Preload();
    }
}

void SoundManager::InitSounds() {
    // The getter is true when music is on, hence the negation: on gives SetMuteMusic(false).
    SetMuteMusic(!MuteMusic());
    SetMuteSfx(!MuteSfx());
}

void SoundManager::Play(SoundId id) {
    if (id == SoundId::None || !IsInited()) return;
    // Ten requests for one id in a frame give one sound. Only Start records the frame, so
    // PlayFXForced and the fades neither obey this limit nor count toward it.
    if (const auto last = _soundFrames.find(id); last != _soundFrames.end() && last->second == Clock::FrameCount())
        return;
    const auto source = GetSource(id);
    if (!source) return;
    if (source->Type() == SoundType::Music) StopAllOfType(SoundType::Music);
    Start(*source);
}

void SoundManager::PlayFXForced(SoundId id) {
    if (const auto source = FindSource(id, SoundType::Sfx)) source->Play();
}

void SoundManager::PushMusic(SoundId id) {
    const auto source = FindSource(id, SoundType::Music);
    if (!source) return;
    // Pushes None when no music was playing. The entry still matters, since it keeps pushes and
    // pops paired, and Play ignores None when it comes back.
    _musicStack.push_back(StopPlaying(SoundType::Music));
    Start(*source);
}

void SoundManager::PopMusic(SoundId id) {
    const auto source = FindSource(id, SoundType::Music);
    if (!source) return;
    // If Boss interrupted Battle, the stack is [Battle]: popping Boss stops it, takes Battle off
    // and plays it.
    if (source->IsPlaying()) {
        source->Stop();
        if (_musicStack.empty()) return;
        const SoundId interrupted = _musicStack.back();
        _musicStack.pop_back();
        Play(interrupted);
    } else if (const auto last = std::find(_musicStack.rbegin(), _musicStack.rend(), id); last != _musicStack.rend()) {
        // The id was itself interrupted, so only its entry goes and the current music plays on.
        // From [Lobby, Battle] under Boss, popping Battle leaves [Lobby], and popping Boss later
        // returns to Lobby. A reverse iterator's base is one element further on, hence the `next`.
        _musicStack.erase(std::next(last).base());
    }
}

void SoundManager::PlayFadeIn(SoundId id, SoundFadeParams fadeParams) {
    if (id == SoundId::None) return;
    if (const auto source = GetSource(id)) source->PlayFadeIn(fadeParams).Forget();
}

void SoundManager::PlayFadeOut(SoundId id, SoundFadeParams fadeParams) {
    PlayFadeOutAsync(id, fadeParams).Forget();
}

Task<> SoundManager::PlayFadeOutAsync(SoundId id, SoundFadeParams fadeParams) {
    const auto source = id == SoundId::None ? nullptr : GetSource(id);
    return source ? source->PlayFadeOut(fadeParams) : Task<>();
}

void SoundManager::PlayMusic(SoundFadeParams fadeParams) {
    for (const auto& [id, source] : _sources) {
        if (source->Type() == SoundType::Music) source->PlayFadeOut(fadeParams).Forget();
    }
}

void SoundManager::StopAllOfType(SoundType type) {
    StopPlaying(type);
}

void SoundManager::Mute(bool value, SoundType type) {
    for (const auto& [id, source] : _sources) {
        if (source->Type() == type) source->SetMute(value);
    }
}

bool SoundManager::MuteMusic() const {
    return !GameSession::HasPlayerProgress() || GameSession::PlayerProgress().SettingsState().Music;
}

bool SoundManager::MuteSfx() const {
    return !GameSession::HasPlayerProgress() || GameSession::PlayerProgress().SettingsState().Sound;
}

Ref<SoundSource> SoundManager::GetSource(SoundId id) {
    if (const auto* cached = _sources.TryGet(id)) return *cached;
    const SoundSettings* settings = GetSoundSettings(id);
    if (!settings) return nullptr;
    // The source holds its own copy of the settings, so it keeps the old values after its provider
    // is replaced or removed.
    const auto& source = _sources[id] = Make<SoundSource>(*settings, Node());
    // Mute reaches only sources that exist, so a new one must take over the player's setting here.
    source->SetMute(!(settings->Type() == SoundType::Music ? MuteMusic() : MuteSfx()));
    return source;
}

const SoundSettings* SoundManager::GetSoundSettings(SoundId id) const {
    // The order of the list is the priority: the first provider that knows the id wins.
    for (const auto& provider : _providers) {
        if (const SoundSettings* settings = provider->GetSoundSetting(id)) return settings;
    }
    utils::Log::Error("SoundSetting not found for: {}", engine::EnumName(id));
    return nullptr;
}

void SoundManager::AddProvider(Owned<SoundProviderBase> provider) {
    if (ProviderExists(provider->Id())) {
        utils::Log::Error("Sound provider already exists: {}", provider->Id());
        RemoveProvider(provider->Id());
    }
    provider->BelongTo(Scope());
    // Nobody waits for this load, so the new provider answers null until it finishes. It goes to
    // the end of the list, even when it replaces an earlier one.
    provider->LoadConfig().Forget();
    _providers.push_back(std::move(provider));
}

bool SoundManager::ProviderExists(std::string_view id) const {
    return std::ranges::find(_providers, id, &SoundProviderBase::Id) != _providers.end();
}

void SoundManager::RemoveProvider(std::string_view id) {
    const auto found = std::ranges::find(_providers, id, &SoundProviderBase::Id);
    if (found != _providers.end()) _providers.erase(found);
}

Ref<SoundSource> SoundManager::FindSource(SoundId id, SoundType type) {
    if (id == SoundId::None || !IsInited()) return nullptr;
    const auto source = GetSource(id);
    return source && source->Type() == type ? source : nullptr;
}

SoundId SoundManager::StopPlaying(SoundType type) {
    SoundId last = SoundId::None;
    for (const auto& [id, source] : _sources) {
        if (source->Type() != type || !source->IsPlaying()) continue;
        source->Stop();
        // If several were playing, the last one in the map's order is returned, and None if
        // nothing was.
        last = id;
    }
    return last;
}

void SoundManager::Start(SoundSource& source) {
    _soundFrames[source.Id()] = Clock::FrameCount();
    source.PlayForced();
}

}  // namespace sound
