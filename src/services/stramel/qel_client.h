#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/tasks/cancellation.h"
#include "services/stramel/request.h"

namespace engine {
class Component;
}

namespace stramel::qel {

/// Where in a request the batch goes.
enum class RequestContentType { Form, Uri };

struct QelConfig {
    stramel::RequestMethod RequestMethod = stramel::RequestMethod::Get;
    qel::RequestContentType RequestContentType = qel::RequestContentType::Uri;
    /// A disabled client discards its batches as if they had been sent.
    bool Enabled = true;
    size_t QueueLimit = 1024;
    size_t BatchLimit = 8;
    float SendRequestCooldownSeconds = 2;
    float SaveCooldownSeconds = 5;
    /// Makes the request for an address; when empty, a plain `Request`.
    engine::Function<engine::Owned<IRequest>(const std::string&)> RequestConstructor;
};

/// The counters and seeds that tag every line.
struct QelState {
    int GlobalSeed = 0;
    int SessionSeed = 0;
    int SessionId = 0;
    /// The number of the next event.
    int ActionId = 0;
    ENGINE_RECORD(QelState, GlobalSeed, SessionSeed, SessionId, ActionId)
};

/// Event lines, oldest first.
using QelEvents = std::vector<std::string>;

class IQelParametersProvider {
public:
    virtual ~IQelParametersProvider() = default;
    virtual std::string AppName() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string Platform() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string Environment() const = 0;
};

class IQelNetworkParametersProvider {
public:
    virtual ~IQelNetworkParametersProvider() = default;
    virtual std::string Uri() const = 0;
    virtual std::vector<std::string> Mirrors() const = 0;
};

/// Keeps one value between runs.
template <class T>
class IQelReaderWriter {
public:
    virtual ~IQelReaderWriter() = default;
    virtual void Write(const T& value) = 0;
    virtual std::optional<T> Read() = 0;
};

/// Calls that do not fit the client's state throw std::logic_error.
class IQelClient {
public:
    virtual bool Started() const = 0;
    /// Makes the next `Start` use this state instead of the stored one.
    virtual void Migrate(const QelState& state) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void LogEvent(const std::string& name, TextMap parameters) = 0;
    virtual void UpdateUserInfo(const std::string& key, const std::string& value) = 0;
    virtual void StartNewSession() = 0;

protected:
    ~IQelClient() = default;
};

/// The client of our analytics service. Each event becomes a line in a queue that outlasts restarts and goes out in
/// small batches, one at a time. A batch leaves the queue only once the server has taken it. Its waits count real
/// time, so a paused level still sends.
class QelClient final : public engine::Object, public IQelClient {
public:
    QelClient(engine::Ref<engine::Component> runner, std::unique_ptr<IQelReaderWriter<QelState>> stateFile,
              std::unique_ptr<IQelReaderWriter<QelEvents>> eventsFile,
              std::shared_ptr<IQelParametersProvider> parameters,
              std::shared_ptr<IQelNetworkParametersProvider> network, const QelConfig& config);

    bool Started() const override { return _started; }
    void Migrate(const QelState& state) override;
    void Start() override;
    void Stop() override;
    void LogEvent(const std::string& name, TextMap parameters) override;
    void UpdateUserInfo(const std::string& key, const std::string& value) override;
    void StartNewSession() override;
    /// Writes the state and the queue at once.
    void Save();

private:
    void OnDestroyed() override { _cancelRequested.Cancel(); }

    void AddEvent(TextMap& pairs);
    void DropOldest();
    engine::Task<> SendRoutine(engine::CancellationToken token);
    engine::Task<> SendBatch(engine::CancellationToken token);
    engine::Owned<IRequest> BuildRequest() const;
    void OnBatchSent();
    void OnBatchFailed(const std::string& message);
    engine::Task<> SaveRoutine(engine::CancellationToken token);
    void TrySave();

    engine::Ref<engine::Component> _runner;
    std::shared_ptr<IQelParametersProvider> _parameters;
    std::shared_ptr<IQelNetworkParametersProvider> _network;
    std::unique_ptr<IQelReaderWriter<QelState>> _stateFile;
    std::unique_ptr<IQelReaderWriter<QelEvents>> _eventsFile;
    QelConfig _config;
    QelState _state;
    QelEvents _eventsQueue;
    /// How many lines at the head of the queue belong to the batch in flight.
    size_t _eventsInRequest = 0;
    engine::CancellationSource _cancelRequested;
    bool _needSave = false;
    bool _migrated = false;
    bool _started = false;
};

}  // namespace stramel::qel
