#pragma once

#include "platform/http_client.h"
#include "platform/lobby_link.h"
#include "platform/qt/network_module.h"
#include "platform/socket.h"

#include <functional>
#include <optional>

// The program is set up while the network module loads, and nothing talks over the network
// before the table opens its connection: the services stand in for the module's until first used.

namespace qv::platform::qt {

/// The network services, made by `load` when one of them is first used, which waits for the
/// module. A module that does not load ends the program with a message.
class LateNetwork {
public:
    using Load = std::function<std::optional<NetworkServices>()>;

    explicit LateNetwork(Load load);
    LateNetwork(const LateNetwork&) = delete;
    LateNetwork& operator=(const LateNetwork&) = delete;

    /// Whether the services have been made.
    [[nodiscard]] bool loaded() const { return services_.has_value(); }
    /// The services, made now if they were not yet.
    NetworkServices& services();

private:
    Load load_;
    std::optional<NetworkServices> services_;
};

/// The socket, with the module's socket made at the first `Connect`: until then the socket is
/// closed and has nothing to close or send. Its state and received bytes follow the module's
/// socket through its events.
class LateSocket final : public Socket {
public:
    explicit LateSocket(LateNetwork& network) : network_(network) {}

    bool Connect() override;
    void Close() override;
    bool SendData(const QByteArray& data) override;

private:
    Socket& attached();

    LateNetwork& network_;
    Socket* socket_ = nullptr;
};

/// The downloads, with the module's made at the first address.
class LateHttpClient final : public HttpClient {
public:
    explicit LateHttpClient(LateNetwork& network) : network_(network) {}

    using HttpClient::get;
    RequestId get(const QString& url, Handlers handlers, Redirects redirects) override;
    void cancel(RequestId id) override;

private:
    LateNetwork& network_;
};

/// The lobby link, with the module's made at the first call.
class LateLobbyLink final : public LobbyLink {
public:
    explicit LateLobbyLink(LateNetwork& network) : network_(network) {}

    [[nodiscard]] bool find(const QString& title) override;
    bool post(const QString& title, int message) override;
    bool restore(const QString& title) override;
    bool minimize(const QString& title) override;
    void listen(const QString& title, Receiver receiver) override;

private:
    LobbyLink& link() { return *network_.services().lobby; }

    LateNetwork& network_;
};

} // namespace qv::platform::qt
