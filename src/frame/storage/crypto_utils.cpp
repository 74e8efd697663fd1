/*
 * Hashes text with OpenSSL's one-call digest.
 */
#include "frame/storage/crypto_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace utils {

std::string CryptoUtils::GetHash(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // Two digits per byte keep the leading zero: 0x0A gives "0a", so 16 bytes make 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace utils
