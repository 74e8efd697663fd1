#pragma once

#include "services/stramel/qel_client.h"

namespace analytics {

/// "qel_state.json" in the data folder. A damaged file is logged and deleted, one that cannot be read only logged.
class QelStateReaderWriter final : public stramel::qel::IQelReaderWriter<stramel::qel::QelState> {
public:
    void Write(const stramel::qel::QelState& state) override;
    std::optional<stramel::qel::QelState> Read() override;
};

/// "qel_events.json" in the data folder. A damaged file is logged and deleted, one that cannot be read only logged.
class QelEventsReaderWriter final : public stramel::qel::IQelReaderWriter<stramel::qel::QelEvents> {
public:
    void Write(const stramel::qel::QelEvents& events) override;
    std::optional<stramel::qel::QelEvents> Read() override;
};

}  // namespace analytics
