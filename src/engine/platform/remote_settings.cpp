/*
 * Fetches a JSON settings document and falls back from the server to the stored copy, and from
 * there to the defaults. Fetch() starts a Download() task, which waits for its transfer and passes
 * the result through FromAnswer(). A failed exchange and a malformed document take the same path
 * to FromCache().
 */
#include "engine/platform/remote_settings.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/tasks/waits.h"

namespace engine {
namespace {

using Source = RemoteSettingsResponse::Source;

std::filesystem::path CachePath() {
    return Platform::DataPath() / "remote_settings.json";
}

RemoteSettingsResponse FromCache() {
    try {
        if (const auto text = ReadFile(CachePath())) return ParseRemoteSettings(Source::Cached, *text);
    } catch (const std::exception& error) {
        LogWarning("The copy of the remote settings is unusable: {}", error.what());
    }
    return {};
}

RemoteSettingsResponse FromAnswer(const HttpResponse& answer) {
    try {
        if (!answer.Succeeded()) throw std::runtime_error(answer.Error);
        RemoteSettingsResponse response = ParseRemoteSettings(Source::Remote, answer.Body);
        // Stored only after parsing succeeded, so a broken answer never replaces a good copy. The
        // write is logged on its own: if it fails, the fresh settings are still returned.
        RunLogged([&] { WriteFileAtomically(CachePath(), answer.Body); });
        return response;
    } catch (const std::exception& error) {
        LogWarning("No remote settings arrived: {}", error.what());
        return FromCache();
    }
}

// The address and the callback are taken by value because the task goes on after Fetch() has
// returned.
Task<> Download(TaskScope, std::string url, Callback<const RemoteSettingsResponse&> completed) {
    const HttpTransfer transfer({url});
    co_await WaitUntil([&] { return transfer.IsDone(); });
    completed(FromAnswer(transfer.Response()));
}

}  // namespace

RemoteSettingsResponse ParseRemoteSettings(RemoteSettingsResponse::Source origin, std::string_view text) {
    Json body = Json::Parse(text);
    if (!body.IsObject()) throw DataError("the document is no JSON object");
    return {origin, std::move(body)};
}

void HttpRemoteSettings::Fetch(Callback<const RemoteSettingsResponse&> completed) {
    const std::string& url = Platform::Settings().Get("remoteConfigUrl");
    if (url.empty()) {
        // Answered through the next frame rather than here, so that the callback does not run
        // inside Fetch().
        Platform::AnswerLater([completed] { completed({}); });
    } else {
        Download(TaskScope::WholeRun(), url, completed).Forget();
    }
}

}  // namespace engine
