#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

class Harness;

/// A real HTTP server on a free port of this machine that notes every request and gives the answer it was told to.
class LocalServer final {
public:
    struct Received {
        std::string Method;
        /// Path and query as they were on the wire.
        std::string Target;
        std::string Host;
        std::string ContentType;
        std::string Body;
        /// The query, decoded.
        std::multimap<std::string, std::string> Query;
    };

    LocalServer();
    ~LocalServer();

    std::string Url(const std::string& path = "/") const;
    /// An address on this machine where nothing listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/"; }

    /// Also releases the requests that hang.
    void Answer(int status, const std::string& body = "");
    /// Sends every request on to another address.
    void RedirectTo(const std::string& address);
    /// Takes requests and keeps them waiting.
    void Hang();
    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Runs frames in which no time passes, while the network does its work. Gives false after ten real seconds.
[[nodiscard]] bool AwaitNetwork(Harness& harness, const std::function<bool()>& condition);

}  // namespace support
