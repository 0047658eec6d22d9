/*
 * Loads the network module only when a service is first used. LateNetwork calls its load function
 * once, inside services(), and keeps the result; if the load gives nothing, it ends the program.
 * LateSocket keeps its own closed state until its first Connect. It then attaches to the module's
 * socket and copies that socket's state on every event. LateHttpClient and LateLobbyLink pass each
 * call straight to the module's objects. All three share one LateNetwork, so whichever of them is
 * used first triggers the single load.
 */
#include "platform/qt/late_network.h"

#include <cstdio>
#include <cstdlib>

namespace qv::platform::qt {

LateNetwork::LateNetwork(Load load) : load_(std::move(load)) {}

NetworkServices& LateNetwork::services() {
    // The load runs only while nothing is kept yet. A successful load is stored, so every later
    // call returns the same services without loading again.
    if (!services_) {
        services_ = load_();
        if (!services_) {
            // Without the network the client can neither play nor return to the lobby.
            std::fputs("quorvale: the network module libqv_network.so cannot be loaded\n", stderr);
            std::exit(1);
        }
    }
    return *services_;
}

bool LateSocket::Connect() {
    // Connect works only from the closed state: a second Connect while connecting returns false
    // and leaves the module's socket alone.
    if (state_ != sckClosed) {
        return false;
    }
    // This is where the module is loaded, through attached(), on the first Connect.
    Socket& socket = attached();
    // Host and port may have been set before the module's socket existed, so they are copied onto
    // it just before it connects.
    socket.setRemoteHost(RemoteHost());
    socket.setRemotePort(RemotePort());
    const bool started = socket.Connect();
    // The state is read back at once, for example sckConnecting while the connection is pending.
    state_ = socket.State();
    return started;
}

void LateSocket::Close() {
    // Close never loads the module: the state and buffered bytes are reset here, and the module's
    // socket is closed only if it is attached.
    state_ = sckClosed;
    received_.clear();
    if (socket_ != nullptr) {
        socket_->Close();
    }
}

bool LateSocket::SendData(const QByteArray& data) {
    // Before the first Connect, state_ is closed, so the check stops here and nothing is loaded.
    return state_ == sckConnected && socket_ != nullptr && socket_->SendData(data);
}

Socket& LateSocket::attached() {
    if (socket_ == nullptr) {
        // The socket stays owned by the services kept in LateNetwork; only a pointer is borrowed.
        // Its event handlers are set once here and replace any it had.
        socket_ = network_.services().winsock.get();
        socket_->events = {.DataArrival =
                               [this](int /*bytesTotal*/) {
                                   // Each handler copies the module socket's state first, so
                                   // State() is already current when the event is passed on.
                                   state_ = socket_->State();
                                   // All received bytes are taken out of the module's socket and
                                   // buffered here. In the test, two arrivals leave 5 bytes on
                                   // this wrapper and 0 on the module's socket.
                                   arrived(socket_->GetData());
                               },
                           .Connect =
                               [this] {
                                   state_ = socket_->State();
                                   raiseConnect();
                               },
                           .Close =
                               [this] {
                                   state_ = socket_->State();
                                   raiseClose();
                               },
                           .Error =
                               [this](int number, const QString& description) {
                                   state_ = socket_->State();
                                   raiseError(number, description);
                               }};
    }
    return *socket_;
}

HttpClient::RequestId LateHttpClient::get(const QString& url, Handlers handlers,
                                          Redirects redirects) {
    // Every get loads the module if it has not been loaded yet.
    return network_.services().http->get(url, std::move(handlers), redirects);
}

void LateHttpClient::cancel(RequestId id) {
    // Before the first address there is no download to drop.
    if (network_.loaded()) {
        network_.services().http->cancel(id);
    }
}

// Each lobby call goes through link(), which loads the module at its first use.
bool LateLobbyLink::find(const QString& title) {
    return link().find(title);
}

bool LateLobbyLink::post(const QString& title, int message) {
    return link().post(title, message);
}

bool LateLobbyLink::restore(const QString& title) {
    return link().restore(title);
}

bool LateLobbyLink::minimize(const QString& title) {
    return link().minimize(title);
}

void LateLobbyLink::listen(const QString& title, Receiver receiver) {
    link().listen(title, std::move(receiver));
}

} // namespace qv::platform::qt
