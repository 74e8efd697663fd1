/*
 * Builds a player's saved document, converts it to and from JSON, and answers the read-only
 * interface out of it. Reading and writing both go through the engine's type description of
 * `PlayerProgress`, so neither names a field here. The getters of `IPlayerProgress` hold no data:
 * they reach the derived object through `Document()` and hand out its fields, the sections by
 * reference and so without a copy.
 */
#include "progress/player_progress.h"

#include "engine/core/codecs.h"
#include "frame/configs/constants.h"
#include "frame/services/device_helper.h"
#include "frame/services/log.h"
#include "frame/utils/time_helper.h"

// The sections keep their records in deques, for the stable addresses.
template <class T>
struct engine::Codec<std::deque<T>> : engine::detail::ListCodec<std::deque<T>> {};

namespace pp {

// A document that names no version is taken to be of this one, so that no migration is applied to it on a guess.
PlayerProgress::PlayerProgress() : CurrentClientVersion(configs::Constants::ClientVersion) {}

// Both versions start as the running client's, while the two session timestamps stay 0 and the
// sections stay default-built.
PlayerProgress::PlayerProgress(std::string id)
    : UserId(std::move(id)),
      RegDate(helpers::TimeHelper::NowTotalSeconds()),
      Language(helpers::LanguageUtils::GetSystemLanguage()),
      InitialClientVersion(configs::Constants::ClientVersion),
      CurrentClientVersion(configs::Constants::ClientVersion) {
    utils::Log::Info("User create with UserID:{}", UserId);
}

// Starts from the default constructor, so a field the reader leaves untouched keeps its default,
// such as the running client's version.
PlayerProgress PlayerProgress::FromJson(const engine::Json& json) {
    PlayerProgress progress;
    engine::Reader reader;
    engine::TypeOf<PlayerProgress>().Read(&progress, json, reader);
    return progress;
}

engine::Json PlayerProgress::ToJson() const {
    return engine::TypeOf<PlayerProgress>().Write(this, false);
}

// The downcast holds because the default constructor of `IPlayerProgress` is private and
// `PlayerProgress` is its one friend; a second derived class would break it.
const PlayerProgress& IPlayerProgress::Document() const {
    return static_cast<const PlayerProgress&>(*this);
}

const std::string& IPlayerProgress::UserId() const {
    return Document().UserId;
}

localization::Language IPlayerProgress::Language() const {
    return Document().Language;
}

utils::Version IPlayerProgress::CurrentClientVersion() const {
    return Document().CurrentClientVersion;
}

// A document without an initial version answers with its current one, so callers need not handle
// an empty value.
utils::Version IPlayerProgress::InitialClientVersion() const {
    return Document().InitialClientVersion.value_or(CurrentClientVersion());
}

std::int64_t IPlayerProgress::PreviousSessionTimeStamp() const {
    return Document().PreviousSessionTimeStamp;
}

std::int64_t IPlayerProgress::CurrentSessionTimestamp() const {
    return Document().CurrentSessionTimeStamp;
}

// Binds to a section of a constant document, which compiles only while `ISettingsState` stands for
// a constant type.
ISettingsState& IPlayerProgress::SettingsState() const {
    return Document().SettingsState;
}

IItemsState& IPlayerProgress::ItemsState() const {
    return Document().ItemsState;
}

IEnergyState& IPlayerProgress::EnergyState() const {
    return Document().EnergyState;
}

ILevelsState& IPlayerProgress::LevelsState() const {
    return Document().LevelsState;
}

IHeroesState& IPlayerProgress::HeroesState() const {
    return Document().HeroesState;
}

ITutorState& IPlayerProgress::TutorState() const {
    return Document().TutorState;
}

IFreeBankOfferState& IPlayerProgress::FreeBankOfferState() const {
    return Document().FreeBankOfferState;
}

IDailyBonusState& IPlayerProgress::DailyBonusState() const {
    return Document().DailyBonusState;
}

IGachasState& IPlayerProgress::GachasState() const {
    return Document().GachasState;
}

IQuestsState& IPlayerProgress::QuestsState() const {
    return Document().QuestsState;
}

IIdleState& IPlayerProgress::IdleState() const {
    return Document().IdleState;
}

INotificationsState& IPlayerProgress::NotificationsState() const {
    return Document().NotificationsState;
}

}  // namespace pp
