/*
 * Builds an HTTP request from the stored settings and runs it, trying again on failure.
 * ExecuteAsync has BuildAttempt put the request together anew for each try, because NextMirror
 * changes the host that BuildAddress writes into the address. Sign has to come after the
 * parameters and the content that it covers.
 */
#include "services/stramel/request.h"

#include <array>

#include "engine/core/global_random.h"
#include "engine/platform/http.h"
#include "engine/tasks/waits.h"
#include "services/stramel/pool.h"

namespace stramel {
namespace {

const char* MethodText(RequestMethod method) {
    static constexpr std::array Texts = {"GET", "HEAD", "POST", "PUT", "CREATE", "DELETE"};
    const auto index = static_cast<size_t>(method);
    // The texts follow the order of RequestMethod. A negative value becomes a huge index in the
    // cast, so this one check covers both ends.
    if (index >= Texts.size()) throw std::out_of_range(fmt::format("_method: {}", static_cast<int>(method)));
    return Texts[index];
}

/// The form encoding that the server expects; libcurl's own treats the space and several marks differently.
void AppendEncoded(std::string& text, std::string_view value) {
    constexpr std::string_view PlainMarks = "-_.!*()";
    for (const char c : value) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alphanumeric || PlainMarks.find(c) != PlainMarks.npos) {
            text += c;
        } else if (c == ' ') {
            text += '+';
        } else {
            // Works byte by byte, so "é" in UTF-8 becomes %C3%A9. Where char is signed, such a
            // byte would print as a negative number without the cast.
            fmt::format_to(std::back_inserter(text), "%{:02X}", static_cast<unsigned char>(c));
        }
    }
}

enum class Keys { Plain, Encoded };

std::string EncodePairs(const TextMap& pairs, Keys keys) {
    const auto text = StringBuilderScope::Create();
    for (const auto& [key, value] : pairs) {
        if (!text->empty()) *text += '&';
        if (keys == Keys::Encoded) {
            AppendEncoded(*text, key);
        } else {
            *text += key;
        }
        *text += '=';
        AppendEncoded(*text, value);
    }
    return *text;
}

// Swaps the host alone and keeps the user and the port: me@old:8080 with the host new becomes
// me@new:8080.
void ReplaceHost(std::string& uri, const std::string& host) {
    const size_t scheme = uri.find("://");
    size_t start = scheme == uri.npos ? 0 : scheme + 3;
    std::string_view authority = std::string_view(uri).substr(start, uri.find_first_of("/?#", start) - start);
    if (const size_t user = authority.rfind('@'); user != uri.npos) {
        start += user + 1;
        authority.remove_prefix(user + 1);
    }
    // An IPv6 host has colons of its own, so it ends at its bracket instead. With no port the
    // search gives npos, which the min below cuts to the whole authority.
    const size_t length = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    uri.replace(start, std::min(length, authority.size()), host);
}

}  // namespace

IRequest& Request::SetMirrors(std::vector<std::string> mirrors) {
    // Drawn before the list is moved away.
    _mirrorIndex = Extensions::GetRandomIndex(mirrors);
    return Store(_mirrors, std::move(mirrors));
}

// Hashes the salt, then the parameter values in the map's order without their keys, then the
// content. SetParameters replaces the whole map, so calling it afterwards loses the signature.
IRequest& Request::Sign() {
    constexpr size_t DigestCharacters = 4;
    const std::string salt = std::to_string(engine::GlobalRandom::Range(0, 10));
    // An earlier signature must not count towards the new one.
    _parameters.erase("s");
    const auto text = StringBuilderScope::Create();
    *text += salt;
    for (const auto& [key, value] : _parameters) *text += value;
    if (HasContent()) *text += _content;
    _parameters["s"] = salt + HashUtils::ComputeMD5Hash(*text).substr(0, DigestCharacters);
    return *this;
}

engine::Task<> Request::ExecuteAsync(TextCallback onSuccess, TextCallback onFailure) {
    for (int attempt = 1; attempt <= _reattempts; ++attempt) {
        const engine::HttpRequest request = BuildAttempt();
        const engine::HttpTransfer transfer(request);
        co_await engine::WaitUntil([&] { return transfer.IsDone(); });
        const engine::HttpResponse& response = transfer.Response();
        if (response.Succeeded()) {
            onSuccess(response.Body);
            co_return;
        }
        if (attempt == _reattempts) {
            onFailure(fmt::format("Unable to fulfill request, uri = {}, error = {}", request.Url, response.Error));
            co_return;
        }
        engine::LogWarning("Request failed: uri = {}, attempt: {}/{}", request.Url, attempt, _reattempts);
        NextMirror();
    }
}

// Content of whitespace alone counts as none: it is neither signed nor sent.
bool Request::HasContent() const {
    return _content.find_first_not_of(" \t\n\v\f\r") != _content.npos;
}

std::string Request::BuildAddress() const {
    std::string address = _uri;
    if (!_mirrors.empty()) ReplaceHost(address, _mirrors[static_cast<size_t>(_mirrorIndex)]);
    if (_parameters.empty()) return address;
    // The parameters replace any query or fragment in the address: /log?a=1#top with b=2 gives
    // /log?b=2.
    return address.substr(0, address.find_first_of("?#")) + '?' + EncodePairs(_parameters, Keys::Plain);
}

engine::HttpRequest Request::BuildAttempt() const {
    engine::HttpRequest request{.Url = BuildAddress(), .Method = MethodText(_method), .TimeoutSeconds = _timeout};
    std::string contentType = _contentType.empty() ? RequestContentType::TextPlain : _contentType;
    if (!_form.empty()) {
        // The form's type also overrides one set through SetContentType.
        contentType = "application/x-www-form-urlencoded";
        request.Body = EncodePairs(_form, Keys::Encoded);
    } else if (HasContent()) {
        request.Body = _content;
    }
    request.Headers.emplace_back("Content-Type", contentType);
    return request;
}

void Request::NextMirror() {
    // The last mirror is followed by the first: of 3, index 2 leads to 0. Without mirrors the
    // remainder would divide by zero.
    if (!_mirrors.empty()) _mirrorIndex = (_mirrorIndex + 1) % static_cast<int>(_mirrors.size());
}

}  // namespace stramel
