#pragma once

#include <map>
#include <string>
#include <string_view>

namespace helpers {

struct GameServerUtils final {
    using Parameters = std::map<std::string, std::string>;

    /// Completes the parameters of a request: a random "r" defeats caches, and with a secret "sig" becomes the
    /// HMAC-SHA256 of the escaped query in key order.
    static Parameters MakeParameters(Parameters parameters, bool addRandom, std::string_view secret = {});
};

}  // namespace helpers
