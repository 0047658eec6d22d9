#include "app/client.h"
#include "forms/input_router.h"
#include "support/mouse_turn.h"
#include "support/network_table.h"
#include "table/main_form.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace qv::hand {
namespace {

/// The client's plays and passes as the server logged them, his refusals, and how his hand
/// ended.
struct ServerLog {
    int plays = 0;
    int refusals = 0;
    int results = 0;
    /// His place in the result; 0 before it.
    int place = 0;
    /// A partner who went out with the trick passed the lead to him.
    bool leadPassedToHim = false;
};

std::uint8_t byteAt(const QByteArray& bytes, qsizetype at) {
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

ServerLog readLog(const QString& path) {
    constexpr int kSeatMask = 6;
    constexpr int kNextMask = 11;
    constexpr int kLeadPassed = 16;
    constexpr int kPlaceOffset = 83;
    ServerLog log;
    std::uint8_t own = 0;
    for (const test::LoggedMessage& message : test::readTableLog(path)) {
        const QByteArray& bytes = message.bytes;
        if (message.in && (message.command == 7 || message.command == 16)) {
            own = byteAt(bytes, kSeatMask);
        }
        log.plays += message.in && message.command == 7 && byteAt(bytes, 15) == 2 ? 1 : 0;
        log.refusals += message.command < 0 && bytes.contains("refused") ? 1 : 0;
        if (!message.in && message.command == 6 && byteAt(bytes, kLeadPassed) == 1 &&
            byteAt(bytes, kNextMask) == own) {
            log.leadPassedToHim = true;
        }
        if (!message.in && message.command == 9) {
            ++log.results;
            for (const int record : {16, 116}) {
                if (byteAt(bytes, record) == own) {
                    log.place = byteAt(bytes, record + kPlaceOffset);
                }
            }
        }
    }
    return log;
}

enum class Driver { Countdown, Mouse };

/// Who plays the client's turns, on which deal, and how his hand ends.
struct HandRun {
    const char* name;
    Driver driver;
    const char16_t* seed;
    /// The deck file dealt, or the shuffle of the seed.
    const char16_t* deck;
    /// His place, or 0 where the shuffle decides it.
    int place;
    bool leadPassedToHim;
};

void PrintTo(const HandRun& run, std::ostream* out) {
    *out << run.name;
}

class WholeHandTest : public ::testing::TestWithParam<HandRun> {};

// The client plays a whole hand at the table server over real sockets, its turns played by the
// countdown's automatic play or by the mouse (the first hint raised, a right click on the
// table). Every play it sends is taken, and the hand ends with three seats out; on a dealt deck the
// player ends in the place its story gives him.
TEST_P(WholeHandTest, TheClientPlaysAWholeHand) {
    const HandRun& run = GetParam();
    QStringList deck;
    if (run.deck != nullptr) {
        deck = {u"--deck"_s, test::deckFile(QString::fromUtf16(run.deck))};
    }
    test::TableServerRun server(QStringList{u"--seed"_s, QString::fromUtf16(run.seed), u"--delay"_s,
                                            u"0"_s, u"--deal-after"_s, u"100"_s,
                                            u"--turn-seconds"_s, u"2"_s, u"--hands"_s, u"1"_s} +
                                deck);
    ASSERT_GT(server.port(), 0);

    test::ClientAtTable atTable(server.port());
    auto& platform = atTable.platform;
    Client& client = atTable.client;
    table::MainForm& form = atTable.form;
    forms::InputRouter mouse(form);
    bool threeOut = false;
    const auto over = [&] {
        if (run.driver == Driver::Mouse) {
            test::playTurnByMouse(client, mouse);
        }
        threeOut = threeOut || client.hand.g_FinishCount == 3;
        return threeOut && readLog(server.logPath()).results == 2;
    };
    // Three badges shown and the hand's result sent: three seats are out and the server closed the
    // hand. The player's own last play shows his badge when it is queued, before it is sent, so
    // the badges alone do not say the hand is over; and the badges are remembered, as the client
    // leaves the table when the server closes it. However slow the machine, the client gets its
    // time: the bound only ends a hung run.
    ASSERT_TRUE(test::runUntil(over, platform.fakes.process, 240000));
    server.waitForEnd(10000);
    const ServerLog log = readLog(server.logPath());
    EXPECT_GT(log.plays, 0);
    EXPECT_EQ(log.refusals, 0);
    EXPECT_EQ(log.results, 2);
    if (run.place > 0) {
        EXPECT_EQ(log.place, run.place);
    }
    if (run.leadPassedToHim) {
        EXPECT_TRUE(log.leadPassedToHim);
    }
}

// Countdown: the player, banker, calls and leads three bombs that nobody beats, and is the first
// out; the computer players play out the rest. Mouse: a shuffled deal. CountdownGoesOutThird: the
// player's partner goes out and leaves him the lead, and the countdown's play of his last cards
// makes him the third seat out. Each deck file tells its deal.
INSTANTIATE_TEST_SUITE_P(
    Drivers, WholeHandTest,
    ::testing::Values(HandRun{"Countdown", Driver::Countdown, u"6", u"banker_bombs_out", 1, false},
                      HandRun{"Mouse", Driver::Mouse, u"11", nullptr, 0, false},
                      HandRun{"CountdownGoesOutThird", Driver::Countdown, u"256",
                              u"partner_passes_the_lead", 3, true}),
    [](const ::testing::TestParamInfo<HandRun>& run) { return std::string(run.param.name); });

} // namespace
} // namespace qv::hand
