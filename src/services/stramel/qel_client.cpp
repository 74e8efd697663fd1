/*
 * Tags each event, joins it into one line of text and sends the lines in batches. Start launches
 * two loops under one cancellation token: SendRoutine sends from the head of the queue, and
 * SaveRoutine writes the state and the queue when _needSave is set. A batch stays in the queue
 * while it is out; _eventsInRequest only counts its lines, and DropOldest keeps that count right
 * as lines leave. Migrate has to come before Start, and Start before the first event.
 */
#include "services/stramel/qel_client.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/global_random.h"
#include "engine/core/guard.h"
#include "engine/scene/component.h"
#include "engine/tasks/waits.h"
#include "services/stramel/pool.h"

namespace stramel::qel {
namespace {

constexpr std::string_view LogPrefix = "[Stramel Qel]";
constexpr std::string_view PairSeparator = "#is#";
constexpr std::string_view LineSeparator = "#os#";
constexpr float ShortestCooldownSeconds = 1;

void Require(bool condition, std::string_view complaint) {
    if (!condition) throw std::logic_error(fmt::format("{} {}", LogPrefix, complaint));
}

// Scales the value to the range of int. A value of 0.5 gives 1073741824; a value of 1 would give
// 2147483648, one more than an int holds, so the result is capped.
int RandomSeed() {
    constexpr double Largest = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(engine::GlobalRandom::Value() * (Largest + 1), Largest));
}

void AddTag(TextMap& pairs, const std::string& key, int value) {
    if (!pairs.try_emplace(key, std::to_string(value)).second) {
        throw std::invalid_argument(fmt::format("{} The event already has the key {}", LogPrefix, key));
    }
}

/// A stored counter may hold anything, so it wraps rather than overflows.
void Increment(int& counter) {
    counter = static_cast<int>(static_cast<unsigned>(counter) + 1);
}

}  // namespace

QelClient::QelClient(engine::Ref<engine::Component> runner, std::unique_ptr<IQelReaderWriter<QelState>> stateFile,
                     std::unique_ptr<IQelReaderWriter<QelEvents>> eventsFile,
                     std::shared_ptr<IQelParametersProvider> parameters,
                     std::shared_ptr<IQelNetworkParametersProvider> network, const QelConfig& config)
    : _runner(runner),
      _parameters(std::move(parameters)),
      _network(std::move(network)),
      _stateFile(std::move(stateFile)),
      _eventsFile(std::move(eventsFile)),
      _config(config) {
    BelongTo(engine::TaskScope::WholeRun());
}

void QelClient::Migrate(const QelState& state) {
    Require(!_started, "Unable to migrate state: migrate should be invoked before start");
    _state = state;
    _migrated = true;
}

void QelClient::Start() {
    Require(!_started, "Unable to start: client is already started");
    // A migrated state serves one start only; after a stop, the next start reads the file again.
    // With nothing stored, events are numbered from 1 under a new global seed.
    if (!std::exchange(_migrated, false)) {
        const std::optional<QelState> stored = _stateFile->Read();
        _state = stored ? *stored : QelState{.GlobalSeed = RandomSeed(), .ActionId = 1};
    }
    _eventsQueue = _eventsFile->Read().value_or(QelEvents());
    // Stop saves the lines of an unfinished batch with the rest, so after a restart they are
    // ordinary queued lines again.
    _eventsInRequest = 0;
    _started = true;
    const engine::CancellationToken token = _cancelRequested.Renew();
    _runner->StartRoutine(SendRoutine(token));
    _runner->StartRoutine(SaveRoutine(token));
}

void QelClient::Stop() {
    Require(_started, "Unable to stop: client is stopped or never started");
    _cancelRequested.Cancel();
    // The flags change before the write, so the client counts as stopped even if Save throws.
    _needSave = false;
    _started = false;
    Save();
}

void QelClient::LogEvent(const std::string& name, TextMap parameters) {
    parameters["eventType"] = "logEvent";
    parameters["event"] = name;
    AddEvent(parameters);
}

void QelClient::UpdateUserInfo(const std::string& key, const std::string& value) {
    const auto pairs = DictionaryScope<std::string, std::string>::Create();
    (*pairs)["eventType"] = "updateUserInfo";
    (*pairs)[key] = value;
    AddEvent(*pairs);
}

void QelClient::StartNewSession() {
    _state.SessionSeed = RandomSeed();
    Increment(_state.SessionId);
    engine::LogInfo("{} Start qel session, sessionId = {}, sessionSeed = {}", LogPrefix, _state.SessionId,
                    _state.SessionSeed);
}

void QelClient::Save() {
    _stateFile->Write(_state);
    _eventsFile->Write(_eventsQueue);
}

void QelClient::AddEvent(TextMap& pairs) {
    Require(_started, "Unable to add event: client is stopped or never started");
    // A clash of keys throws here, before the counter or the queue changes, so a refused event
    // uses up no number.
    AddTag(pairs, "qel_g_seed", _state.GlobalSeed);
    AddTag(pairs, "qel_s_seed", _state.SessionSeed);
    AddTag(pairs, "session_id", _state.SessionId);
    AddTag(pairs, "qel_a_id", _state.ActionId);
    pairs.try_emplace("timestamp", std::to_string(TimeUtilities::GetUnixTimestamp()));
    Increment(_state.ActionId);
    _eventsQueue.push_back(DictionaryExtensions::Concat(pairs, PairSeparator));
    while (_eventsQueue.size() > _config.QueueLimit) DropOldest();
    _needSave = true;
}

void QelClient::DropOldest() {
    _eventsQueue.erase(_eventsQueue.begin());
    // With 8 lines in flight and 3 dropped for space, the count falls to 5, so OnBatchSent later
    // removes those 5 and no newer line that was never sent.
    if (_eventsInRequest > 0) --_eventsInRequest;
}

engine::Task<> QelClient::SendRoutine(engine::CancellationToken token) {
    while (true) {
        // The floor of one second keeps a zero or negative setting from making this a busy loop.
        co_await engine::DelayReal(std::max(ShortestCooldownSeconds, _config.SendRequestCooldownSeconds), token);
        if (!_eventsQueue.empty()) co_await SendBatch(token);
    }
}

// Sees one batch through before SendRoutine waits again, so batches do not overlap. With a limit
// of 8, a queue of 20 goes out as 8, 8 and 4. After a failure the lines are still at the head, and
// the next round sends them again.
engine::Task<> QelClient::SendBatch(engine::CancellationToken token) {
    _eventsInRequest = std::min(_config.BatchLimit, _eventsQueue.size());
    if (!_config.Enabled) {
        OnBatchSent();
        co_return;
    }
    const engine::Owned<IRequest> request = BuildRequest();
    // An answer that comes after a stop belongs to a queue that has been saved, and perhaps loaded again.
    const auto onSuccess = [this, token](const std::string&) {
        if (!token.IsCancelled()) OnBatchSent();
    };
    const engine::Task<> execution = request->ExecuteAsync({this, onSuccess}, {this, &QelClient::OnBatchFailed});
    // Stops the execution on every way out, cancellation included. It is declared after the
    // request, so it runs before the request is destroyed.
    const engine::Guard abandon([execution] { execution.Stop(); });
    co_await execution.Until(token);
}

engine::Owned<IRequest> QelClient::BuildRequest() const {
    const auto fields = DictionaryScope<std::string, std::string>::Create();
    (*fields)["appName"] = _parameters->AppName();
    (*fields)["user_id"] = _parameters->UserId();
    (*fields)["platform"] = _parameters->Platform();
    (*fields)["version"] = _parameters->Version();
    (*fields)["environment"] = _parameters->Environment();
    (*fields)["batchParams"] =
        fmt::to_string(fmt::join(std::span(_eventsQueue).first(_eventsInRequest), LineSeparator));

    const engine::ActiveScopeGuard scope(Scope());
    engine::Owned<IRequest> request = _config.RequestConstructor(_network->Uri());
    if (!request) request = engine::Make<Request>(_network->Uri());
    request->SetMethod(_config.RequestMethod).SetMirrors(_network->Mirrors());
    switch (_config.RequestContentType) {
        case RequestContentType::Form:
            // The setter takes its map by value, so the request keeps its own copy when the pooled
            // one is emptied.
            request->SetForm(*fields);
            return request;
        case RequestContentType::Uri:
            request->SetParameters(*fields);
            return request;
    }
    throw std::out_of_range("RequestContentType");
}

void QelClient::OnBatchSent() {
    while (_eventsInRequest > 0) DropOldest();
    // Saving at once keeps a restart from loading and sending again lines that have already gone
    // out.
    TrySave();
}

void QelClient::OnBatchFailed(const std::string& message) {
    engine::LogError("{} Request execution fail, error = {}", LogPrefix, message);
}

engine::Task<> QelClient::SaveRoutine(engine::CancellationToken token) {
    while (true) {
        co_await engine::DelayReal(std::max(ShortestCooldownSeconds, _config.SaveCooldownSeconds), token);
        if (_needSave) TrySave();
    }
}

void QelClient::TrySave() {
    // Set first and cleared only after Save returns, so a write that throws leaves it set for
    // SaveRoutine to try again.
    _needSave = true;
    engine::RunLogged([this] {
        Save();
        _needSave = false;
    });
}

}  // namespace stramel::qel
