#pragma once

#include <string>
#include <string_view>

namespace utils {

struct CryptoUtils final {
    /// The MD5 digest as 32 lower-case hexadecimal digits. A fingerprint, not a protection.
    static std::string GetHash(std::string_view text);
};

/// Stored texts are not encrypted: every operation gives its text back unchanged.
struct EncryptHelper final {
    static std::string Encrypt(std::string text) { return text; }
    static std::string Decrypt(std::string text) { return text; }
    static std::string EncryptOrDecrypt(std::string text) { return text; }
};

}  // namespace utils
