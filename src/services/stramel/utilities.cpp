/*
 * Small helpers for joining pairs, picking a random index, hashing and reading the clock.
 */
#include "services/stramel/utilities.h"

#include "engine/core/clock.h"
#include "engine/core/global_random.h"
#include "frame/storage/crypto_utils.h"
#include "services/stramel/pool.h"

namespace stramel {

std::string DictionaryExtensions::Concat(const TextMap& pairs, std::string_view separator) {
    const auto text = StringBuilderScope::Create();
    for (const auto& [key, value] : pairs) {
        if (!text->empty()) text->append(separator);
        text->append(key).append("=").append(value);
    }
    // Returns a copy, since the pooled buffer is emptied when the scope ends. The pairs a=1 and
    // b=2 with the separator ; give a=1;b=2.
    return *text;
}

int Extensions::GetRandomIndex(const std::vector<std::string>& list) {
    // An empty list skips the draw, as it has no index to pick.
    return list.empty() ? 0 : engine::GlobalRandom::Range(0, static_cast<int>(list.size()));
}

std::string HashUtils::ComputeMD5Hash(std::string_view text) {
    return utils::CryptoUtils::GetHash(text);
}

std::int64_t TimeUtilities::GetUnixTimestamp() {
    return engine::Clock::UtcSeconds();
}

}  // namespace stramel
