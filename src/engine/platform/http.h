#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string Url;
    std::string Method = "GET";
    std::vector<std::pair<std::string, std::string>> Headers = {};
    std::optional<std::string> Body = {};
    /// Real seconds for the whole exchange; 0 waits without limit.
    int TimeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Status = 0;
    std::string Body;
    /// Why the exchange failed, a status of 400 or above included; empty on success.
    std::string Error;

    bool Succeeded() const { return Error.empty(); }
};

/// The schemes a transfer to this address may be redirected to, as a comma-separated list: an https address is never
/// followed to plain http.
std::string RedirectSchemes(std::string_view url);

/// One exchange with an http or https server. It begins on construction, advances once a frame without blocking, and
/// is abandoned on destruction. Wait for `IsDone()`, then read `Response()`.
class HttpTransfer final {
public:
    explicit HttpTransfer(const HttpRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool IsDone() const;
    const HttpResponse& Response() const;

    /// Advances every open transfer; the platform calls it once a frame.
    static void PollAll();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
