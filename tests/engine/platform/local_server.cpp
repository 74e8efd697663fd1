/*
 * Runs an HTTP server on its own thread so that tests can exercise real transfers. Requests arrive
 * on the server's threads, are noted and then answered from the settings that the test thread last
 * made. Both sides share one State, whose mutex guards the notes and the settings. AwaitNetwork is
 * the test's side of the wait: it keeps running frames until a condition holds.
 */
#include "engine/platform/local_server.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/harness.h"

namespace support {

struct LocalServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the wait below, so a request that hangs already shows up in Requests().
        requests.push_back({request.method, request.target, request.get_header_value("Host"),
                            request.get_header_value("Content-Type"), request.body, request.params});
        // The wait gives up the mutex while it sleeps; otherwise Answer() could not get in to
        // release it.
        released.wait(lock, [this] { return !hanging; });
        response.set_content(body, "text/plain");
        if (location.empty()) {
            response.status = status;
        } else {
            // The configured status is left out here because set_redirect sets a redirect status
            // of its own.
            response.set_redirect(location);
        }
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    std::vector<Received> requests;
    int status = 200;
    std::string body;
    std::string location;
    bool hanging = false;
};

LocalServer::LocalServer() : _state(std::make_unique<State>()) {
    ::setenv("no_proxy", "*", 1);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        _state->Serve(request, response);
    };
    _state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known and Url() works once the
    // constructor returns.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("Cannot listen on 127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    // A handler still waiting in Serve() would keep the server from finishing, and the join below
    // would block forever.
    Answer(503);
    _state->server.stop();
    _state->thread.join();
}

std::string LocalServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LocalServer::Answer(int status, const std::string& body) {
    const std::lock_guard lock(_state->mutex);
    _state->status = status;
    _state->body = body;
    _state->location.clear();
    _state->hanging = false;
    _state->released.notify_all();
}

void LocalServer::RedirectTo(const std::string& address) {
    // The address stays in force until the next Answer() clears it, so a later Answer() cancels
    // the redirect.
    const std::lock_guard lock(_state->mutex);
    _state->location = address;
}

void LocalServer::Hang() {
    const std::lock_guard lock(_state->mutex);
    _state->hanging = true;
}

std::vector<LocalServer::Received> LocalServer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}

bool AwaitNetwork(Harness& harness, const std::function<bool()>& condition) {
    // 10,000 tries with a sleep of at least 1 ms each make the ten seconds; the condition is also
    // tested before the first frame.
    for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
        harness.App().RunFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace support
