/*
 * Serves two interfaces from one object, so that the client's event data and its network requests
 * draw on the same values. The address and user id are fixed at construction.
 */
#pragma once

#include "services/stramel/qel_client.h"

namespace analytics {

/// What every request to the analytics service says about this game and this install.
class QelParameterProvider final : public stramel::qel::IQelParametersProvider,
                                   public stramel::qel::IQelNetworkParametersProvider {
public:
    QelParameterProvider(std::string uri, std::string userId) : _uri(std::move(uri)), _userId(std::move(userId)) {}

    std::string AppName() const override;
    std::string UserId() const override { return _userId; }
    std::string Platform() const override;
    std::string Version() const override;
    std::string Environment() const override { return "prod"; }
    std::string Uri() const override { return _uri; }
    // With no mirrors, Uri() is the only address this provider offers.
    std::vector<std::string> Mirrors() const override { return {}; }

private:
    std::string _uri;
    std::string _userId;
};

}  // namespace analytics
