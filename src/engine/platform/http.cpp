/*
 * Runs HTTP exchanges on one shared libcurl multi handle without blocking the caller. Constructing
 * a transfer sets up an easy handle and adds it to the pool. PollAll() then moves the data:
 * AppendBody collects the body, and a finished message is led back to its State, whose Finish()
 * completes the response. The open transfers own the pool jointly, so it closes with the last of
 * them. No lock guards the pool or the responses.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {
namespace {

constexpr size_t MaxBodyBytes = size_t{16} << 20;
constexpr long MaxRedirects = 5;
constexpr long FirstErrorStatus = 400;

/// The pool of connections. It exists only while a transfer does, so an offline game never starts libcurl.
struct Connections {
    Connections() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start libcurl");
        multi = curl_multi_init();
    }
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

// Weak, so that this pointer does not keep the pool alive: once the last transfer is gone, the
// next one builds a new pool.
std::weak_ptr<Connections> openConnections;

std::shared_ptr<Connections> ShareConnections() {
    auto connections = openConnections.lock();
    if (!connections) openConnections = connections = std::make_shared<Connections>();
    return connections;
}

size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl abort with a write error, so a body over 16
    // MiB ends as a failed transfer. A body of exactly that size still passes.
    if (body.size() + count > MaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

std::string RedirectSchemes(std::string_view url) {
    // An https exchange sent on to plain http would carry the rest of it, and whatever it asks for, in the clear.
    constexpr std::string_view secure = "https:";
    const bool isSecure = std::ranges::equal(url.substr(0, secure.size()), secure, [](char given, char expected) {
        return std::tolower(static_cast<unsigned char>(given)) == expected;
    });
    return isSecure ? "https" : "http,https";
}

struct HttpTransfer::State {
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        // A transport failure outranks the status: a time-out halfway through a 200 answer leaves
        // Status at 200 but sets Error.
        if (result != CURLE_OK) {
            response.Error = curl_easy_strerror(result);
        } else if (status >= FirstErrorStatus) {
            response.Error = "HTTP status " + std::to_string(status);
        }
        done = true;
    }

    // Declared first, so that libcurl is started before curl_easy_init() runs below and outlives
    // the clean-up in ~HttpTransfer().
    std::shared_ptr<Connections> connections = ShareConnections();
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool done = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : _state(std::make_unique<State>()) {
    CURL* handle = _state->handle;
    for (const auto& [name, value] : request.Headers) {
        _state->headers = curl_slist_append(_state->headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    const std::string redirectSchemes = RedirectSchemes(request.Url);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, redirectSchemes.c_str());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    // CURLOPT_CUSTOMREQUEST only changes the verb that is sent. Without this option a HEAD request
    // would wait for a body that never comes.
    curl_easy_setopt(handle, CURLOPT_NOBODY, request.Method == "HEAD" ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, _state->headers);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a transfer blocks the frame until a hanging name look-up returns.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &_state->response.Body);
    // PollAll() reads this pointer back from the finished handle. The state lives on the heap, so
    // its address holds as long as the handle does.
    curl_easy_setopt(handle, CURLOPT_PRIVATE, _state.get());
    if (request.Body) {
        // The size has to be set before the copy is made, or libcurl would measure the body up to
        // its first zero byte. The copy lets the request go once the constructor returns.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.Body->data());
    }
    // A handle that the pool refuses never yields a message, so the transfer is finished here;
    // otherwise IsDone() would stay false for ever.
    if (curl_multi_add_handle(_state->connections->multi, handle) != CURLM_OK) _state->Finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    // The handle has to leave the pool before it is cleaned up, and the header list goes last
    // because libcurl uses it without copying it.
    curl_multi_remove_handle(_state->connections->multi, _state->handle);
    curl_easy_cleanup(_state->handle);
    curl_slist_free_all(_state->headers);
}

bool HttpTransfer::IsDone() const {
    return _state->done;
}

const HttpResponse& HttpTransfer::Response() const {
    return _state->response;
}

void HttpTransfer::PollAll() {
    const auto connections = openConnections.lock();
    if (!connections) return;
    int remaining = 0;
    curl_multi_perform(connections->multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(connections->multi, &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* state = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
        static_cast<State*>(state)->Finish(message->data.result);
    }
}

}  // namespace engine
