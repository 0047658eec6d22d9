/*
 * Tests the late wrappers over fake module services. The fixture's load counts its calls, hands
 * out fresh fakes, and keeps raw pointers to them, so a test can see when the module loads and act
 * as the socket's peer. The wrapper's events are logged as strings, showing what reaches the
 * program. A death test checks that a load giving nothing exits with code 1 and the message.
 */
#include "platform/fake/fake_http_client.h"
#include "platform/fake/fake_lobby_link.h"
#include "platform/fake/fake_socket.h"
#include "platform/fake/fake_time_service.h"
#include "platform/qt/late_network.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace qv::platform::qt {
namespace {

/// The late services over fake ones, counting how often the module is asked for.
class LateNetworkTest : public testing::Test {
protected:
    LateNetworkTest() {
        // These handlers sit on the wrapper and log what the program would see. The wrapper sets
        // its own separate handlers on the module's socket.
        winsock.events = {
            .DataArrival = [this](int total) { log.push_back("data " + std::to_string(total)); },
            .Connect = [this] { log.push_back("connect"); },
            .Close = [this] { log.push_back("close"); },
            .Error =
                [this](int number, const QString&) {
                    log.push_back("error " + std::to_string(number));
                }};
    }

    std::optional<NetworkServices> load() {
        ++loads;
        auto socket = std::make_unique<fake::FakeSocket>(time);
        auto downloads = std::make_unique<fake::FakeHttpClient>();
        auto link = std::make_unique<fake::FakeLobbyLink>();
        // The pointers stay valid after the fakes move into the returned services, since
        // LateNetwork keeps them for the life of the test.
        realSocket = socket.get();
        realHttp = downloads.get();
        realLobby = link.get();
        return NetworkServices{
            .winsock = std::move(socket), .http = std::move(downloads), .lobby = std::move(link)};
    }

    fake::FakeTimeService time;
    int loads = 0;
    fake::FakeSocket* realSocket = nullptr;
    fake::FakeHttpClient* realHttp = nullptr;
    fake::FakeLobbyLink* realLobby = nullptr;
    LateNetwork network{[this] {
        return load();
    }};
    // These are declared after network, so the LateNetwork they refer to is already built.
    LateSocket winsock{network};
    LateHttpClient http{network};
    LateLobbyLink lobby{network};
    std::vector<std::string> log;
};

// Nothing is loaded while the socket is only set up or closed; the first connect loads the
// module once and the socket then follows the module's through a whole connection.
TEST_F(LateNetworkTest, TheSocketLoadsAtItsFirstConnectAndFollowsTheModulesSocket) {
    winsock.setRemoteHost(u"127.0.0.1"_s);
    winsock.setRemotePort(6000);
    // Setting the host and port, closing, sending, and cancelling a download all happen with
    // nothing loaded.
    winsock.Close();
    EXPECT_FALSE(winsock.SendData("early"));
    http.cancel(1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(winsock.State(), Socket::sckClosed);

    // The first Connect loads once and hands over the host and port set earlier.
    ASSERT_TRUE(winsock.Connect());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(realSocket->RemoteHost(), u"127.0.0.1"_s);
    EXPECT_EQ(realSocket->RemotePort(), 6000);
    EXPECT_EQ(winsock.State(), Socket::sckConnecting);
    // Refused because the state is connecting, not closed.
    EXPECT_FALSE(winsock.Connect());

    realSocket->acceptConnection();
    EXPECT_EQ(winsock.State(), Socket::sckConnected);
    ASSERT_TRUE(winsock.SendData("hello"));
    EXPECT_EQ(realSocket->sent(), QByteArray("hello"));
    realSocket->receive("abc");
    realSocket->receive("de");
    // Arrivals of 3 and 2 bytes give 5 buffered on the wrapper. GetData(2) takes "ab", and the
    // module's socket holds none.
    EXPECT_EQ(winsock.BytesReceived(), 5);
    EXPECT_EQ(winsock.GetData(2), QByteArray("ab"));
    EXPECT_EQ(realSocket->BytesReceived(), 0);
    realSocket->closeByPeer();
    // A close by the peer leaves the wrapper closing. Close then closes both sockets and empties
    // the buffer.
    EXPECT_EQ(winsock.State(), Socket::sckClosing);
    winsock.Close();
    EXPECT_EQ(winsock.State(), Socket::sckClosed);
    EXPECT_EQ(realSocket->State(), Socket::sckClosed);
    EXPECT_EQ(winsock.BytesReceived(), 0);

    // Reconnecting reuses the same module socket, so the load count stays at 1.
    ASSERT_TRUE(winsock.Connect());
    // The refusal's error number goes into the log through the Error event.
    realSocket->failConnection(Socket::sckConnectionRefused);
    EXPECT_EQ(winsock.State(), Socket::sckError);
    EXPECT_FALSE(winsock.SendData("late"));
    EXPECT_EQ(loads, 1);
    // Each event that reached the program, in order, with the byte totals from the two arrivals.
    EXPECT_EQ(log,
              (std::vector<std::string>{"connect", "data 3", "data 5", "close", "error 10061"}));
}

TEST_F(LateNetworkTest, DownloadsAndTheLobbyLinkReachTheModulesOnes) {
    bool done = false;
    // get loads the module and returns an id of the fake's download, which is nonzero.
    const auto id = http.get(u"http://127.0.0.1/a.gif"_s,
                             {.completed = [&done](const QByteArray&) { done = true; },
                              .failed =
                                  [] {
                                  }});
    ASSERT_NE(id, 0);
    EXPECT_EQ(realHttp->url(id), u"http://127.0.0.1/a.gif"_s);
    realHttp->complete(id, "GIF");
    EXPECT_TRUE(done);

    // Opening the title in the fake lobby makes find succeed.
    realLobby->open(u"大厅"_s);
    EXPECT_TRUE(lobby.find(u"大厅"_s));
    EXPECT_TRUE(lobby.restore(u"大厅"_s));
    EXPECT_TRUE(lobby.post(u"大厅"_s, 0x16));
    EXPECT_EQ(realLobby->posted(), std::vector<int>{0x16});
    // Downloads and the lobby share the one load.
    EXPECT_EQ(loads, 1);
}

TEST(LateNetworkDeathTest, AModuleThatDoesNotLoadEndsTheProgramWithAMessage) {
    LateNetwork network{[] {
        // A load that gives an empty optional acts as a module that could not be loaded.
        return std::optional<NetworkServices>();
    }};
    LateLobbyLink lobby{network};
    // EXPECT_EXIT runs the call in a child process and matches its exit code and its stderr.
    EXPECT_EXIT((void)lobby.find(u"大厅"_s), testing::ExitedWithCode(1),
                "the network module libqv_network.so cannot be loaded");
}

} // namespace
} // namespace qv::platform::qt
