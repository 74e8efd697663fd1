#pragma once

namespace events {

/// The level has stopped: its hero and enemies are going, and its flows are cancelled.
struct CoreStoppedEvent final {};

}  // namespace events
