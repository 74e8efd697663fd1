#pragma once

namespace engine {
class Json;
}

namespace pp {

/// Brings the numbers of a progress document within what the game can reckon with, and drops the records of heroes,
/// levels and stored items that it does not have. Whatever play can lead to is left as it is.
void FitToStoredRanges(engine::Json& document);

}  // namespace pp
