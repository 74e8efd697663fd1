#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/tasks/task.h"
#include "services/stramel/utilities.h"

namespace engine {
struct HttpRequest;
}

namespace stramel {

enum class RequestMethod { Get, Head, Post, Put, Create, Delete };

struct RequestContentType final {
    static constexpr const char* TextPlain = "text/plain";
    static constexpr const char* ApplicationJson = "application/json";
};

/// An HTTP request that is set up through chained calls and then executed once.
class IRequest {
public:
    using TextCallback = engine::Callback<const std::string&>;

    virtual IRequest& SetMethod(RequestMethod method) = 0;
    virtual IRequest& SetParameters(TextMap parameters) = 0;
    /// A form that is not empty takes the place of the content.
    virtual IRequest& SetForm(TextMap form) = 0;
    virtual IRequest& SetContent(std::string content) = 0;
    virtual IRequest& SetContentType(std::string contentType) = 0;
    /// Hosts that take turns in place of the address's own, starting with a random one.
    virtual IRequest& SetMirrors(std::vector<std::string> mirrors) = 0;
    /// The number of attempts in all.
    virtual IRequest& SetReattempts(int attempts) = 0;
    virtual IRequest& SetTimeout(int seconds) = 0;
    /// Adds the parameter "s", a short digest of the parameters and the content set so far.
    virtual IRequest& Sign() = 0;
    /// Ends after passing the response's body to `onSuccess`, or a message to `onFailure`.
    virtual engine::Task<> ExecuteAsync(TextCallback onSuccess, TextCallback onFailure) = 0;

protected:
    ~IRequest() = default;
};

/// Tries an address several times in a row, moving to the next mirror after each failure.
class Request final : public engine::Object, public IRequest {
public:
    explicit Request(std::string uri) : _uri(std::move(uri)) {}

    IRequest& SetMethod(RequestMethod method) override { return Store(_method, method); }
    IRequest& SetParameters(TextMap parameters) override { return Store(_parameters, std::move(parameters)); }
    IRequest& SetForm(TextMap form) override { return Store(_form, std::move(form)); }
    IRequest& SetContent(std::string content) override { return Store(_content, std::move(content)); }
    IRequest& SetContentType(std::string contentType) override { return Store(_contentType, std::move(contentType)); }
    IRequest& SetMirrors(std::vector<std::string> mirrors) override;
    IRequest& SetReattempts(int attempts) override { return Store(_reattempts, attempts); }
    IRequest& SetTimeout(int seconds) override { return Store(_timeout, seconds); }
    IRequest& Sign() override;
    engine::Task<> ExecuteAsync(TextCallback onSuccess, TextCallback onFailure) override;

private:
    template <class T>
    IRequest& Store(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    bool HasContent() const;
    std::string BuildAddress() const;
    engine::HttpRequest BuildAttempt() const;
    void NextMirror();

    std::string _uri;
    std::vector<std::string> _mirrors;
    int _mirrorIndex = -1;
    RequestMethod _method = RequestMethod::Get;
    TextMap _parameters;
    TextMap _form;
    std::string _content;
    std::string _contentType;
    int _reattempts = 3;
    int _timeout = 10;
};

}  // namespace stramel
