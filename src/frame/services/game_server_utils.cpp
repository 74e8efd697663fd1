/*
 * Completes a request's parameters, adding the random value before signing so that the signature
 * covers it.
 */
#include "frame/services/game_server_utils.h"

#include <fmt/format.h>
#include <openssl/hmac.h>

#include <array>

#include "engine/core/global_random.h"
#include "frame/utils/string_extensions.h"

namespace helpers {

GameServerUtils::Parameters GameServerUtils::MakeParameters(Parameters parameters, bool addRandom,
                                                            std::string_view secret) {
    using utils::StringExtensions;
    // Replaces an "r" the caller may have passed.
    if (addRandom) parameters["r"] = std::to_string(engine::GlobalRandom::Range(0, std::numeric_limits<int>::max()));
    if (secret.empty()) return parameters;

    std::vector<std::string> pairs;
    // The map iterates in key order, so b=2 and a=1 are signed as "a=1&b=2". Escaping keeps a "&"
    // or "=" inside a value from looking like a separator.
    for (const auto& [key, value] : parameters) {
        pairs.push_back(StringExtensions::EscapeUrl(key) + '=' + StringExtensions::EscapeUrl(value));
    }
    const utils::Bytes query = StringExtensions::GetBytesFromUTF8(StringExtensions::JoinUsingSeparator(pairs, "&"));
    std::array<unsigned char, 32> signature{};
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), query.data(), query.size(),
              signature.data(), nullptr)) {
        throw std::runtime_error("Can't sign the request");
    }
    // Two digits for each of the 32 bytes, leading zeros kept, make 64 characters.
    parameters["sig"] = fmt::format("{:02x}", fmt::join(signature, ""));
    return parameters;
}

}  // namespace helpers
