/*
 * Drives the table server from outside, for the server's tests. ServerProcess starts the program
 * with a port file and a log in its own temporary folder, forwards its standard output and reads
 * its standard error. TableClient speaks fixed-size GameMessages over a blocking socket. next()
 * cuts messages out of the received bytes, and observe() keeps the hand, the sequence number, the
 * turn token and per-seat counts. playTurn, callPartner and sendPlay build their answers from that
 * state, so each message must pass through observe() before it is answered.
 */
#include "table_client.h"

#include "connection/commands.h"
#include "connection/login_buffer.h"
#include "support/file_wait.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::tools::table {
namespace {

using namespace connection;

// 200 steps of 50 ms bound the wait for the port file at about ten seconds.
constexpr int kStartWaitSteps = 200;
constexpr int kStepMs = 50;

// The count byte says how many four-byte little-endian codes follow. With a count of 2 at
// firstByte 20, bytes 20–23 and 24–27 are read.
std::vector<CardCode> cardsOf(const GameMessage& message, int countByte, int firstByte) {
    std::vector<CardCode> cards;
    for (int k = 0; k < message.u8(countByte); ++k) {
        cards.push_back(static_cast<CardCode>(message.u32le(firstByte + 4 * k)));
    }
    return cards;
}

} // namespace

ServerProcess::ServerProcess(QStringList args) {
    const QString portFile = dir_.filePath(u"port"_s);
    args << u"--port-file"_s << portFile << u"--log"_s << logPath();
    process_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Standard error becomes the read channel, so waitForReadyRead in waitForError waits on it.
    process_.setReadChannel(QProcess::StandardError);
    process_.start(QStringLiteral(QV_TABLE_SERVER), args);
    process_.waitForStarted();
    for (int step = 0; step < kStartWaitSteps && port_ == 0; ++step) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            // An empty or half-written file parses to 0, so the loop keeps trying.
            port_ = static_cast<quint16>(file.readAll().trimmed().toUInt());
        }
        if (port_ == 0 && process_.waitForFinished(kStepMs)) {
            return;
        }
    }
}

ServerProcess::~ServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

QString ServerProcess::logText() const {
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool ServerProcess::waitForLog(const QString& text, int timeoutMs) const {
    return test::waitForFiles(
        {logPath()}, [&] { return logText().contains(text); }, timeoutMs);
}

void ServerProcess::writeLine(const QString& line) {
    process_.write(line.toUtf8() + '\n');
    process_.waitForBytesWritten();
}

bool ServerProcess::waitForError(const QString& text, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // errors_ keeps what earlier waits read, so text that came earlier still counts. The remaining
    // time is kept at 1 ms or more, because a zero or negative timeout would not wait as meant.
    while (!errors_.contains(text) && clock.elapsed() < timeoutMs) {
        process_.waitForReadyRead(std::max(1, timeoutMs - static_cast<int>(clock.elapsed())));
        errors_ += QString::fromUtf8(process_.readAllStandardError());
    }
    return errors_.contains(text);
}

int ServerProcess::waitForExit() {
    // Both a program still running after 30 s and one that crashed give -1.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(30000)) {
        return -1;
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

TableClient::TableClient(quint16 port) : port_(port) {
    connectTo();
}

void TableClient::connectTo() {
    socket_ = std::make_unique<QTcpSocket>();
    // Bytes left from the old connection must not join the new stream.
    pending_.clear();
    socket_->connectToHost(QHostAddress::LocalHost, port_);
    socket_->waitForConnected();
}

bool TableClient::connected() const {
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void TableClient::send(GameMessage message) {
    // Every outgoing message carries the last sequence number observed, or 0 before any.
    message.setU16le(kSeqNumByte, seq_);
    socket_->write(message.toByteArray());
    socket_->waitForBytesWritten();
}

void TableClient::login() {
    send(*BuildLoginBuffer(u"alice"_s, u"secret"_s));
}

void TableClient::ready() {
    GameMessage message;
    message.setCommand(MsgTableState);
    message.setU8(kSeatMaskByte, static_cast<std::uint8_t>(ownMask_));
    message.setU8(15, 1);
    send(message);
}

void TableClient::reconnect(std::optional<std::uint32_t> thread) {
    connectTo();
    GameMessage request = *BuildLoginBuffer(u"alice"_s, u"secret"_s);
    request.setCommand(MsgReconnect);
    // Without an argument, the thread index taken from the last deal is sent.
    request.setU32le(kThreadIndexByte, thread.value_or(thread_));
    send(request);
}

std::optional<GameMessage> TableClient::next(int timeoutMs) {
    while (pending_.size() < kMessageSize) {
        // When nothing more arrives in time or the peer closed, whatever remains is taken. If that
        // is still short of a message, nothing is returned and the partial bytes stay buffered.
        if (socket_->bytesAvailable() == 0 && !socket_->waitForReadyRead(timeoutMs)) {
            pending_ += socket_->readAll();
            if (pending_.size() < kMessageSize) {
                return std::nullopt;
            }
            break;
        }
        pending_ += socket_->readAll();
    }
    GameMessage message = GameMessage::fromBytes(pending_.left(kMessageSize));
    // Only one message is consumed. With a message and a half buffered, the half waits for the
    // next call.
    pending_.remove(0, kMessageSize);
    return message;
}

void TableClient::observe(const GameMessage& message) {
    if (capturesSequence(message.command())) {
        seq_ = message.u16le(kSeqNumByte);
        // Each captured number is recorded so tests can check that they run consecutively.
        sequences_.push_back(seq_);
    }
    switch (message.command()) {
    case MsgPlayerSeated:
        // Only the first seating message sets the own seat bit; later seatings of other players
        // leave it alone.
        if (ownMask_ == 0) {
            ownMask_ = message.u8(kSeatMaskByte) & 15;
        }
        break;
    case MsgRoundStart:
        hand_ = cardsOf(message, 8, 16);
        rules::sortHandOrder(hand_);
        thread_ = message.u32le(kThreadIndexByte);
        // A new deal starts with a lead and with no cards counted for any seat.
        toBeat_ = {};
        played_ = {};
        break;
    case MsgPlayMade: {
        const int mover = message.u8(kSeatMaskByte);
        // This is computed before any update. An empty first move of the hand on a lead is
        // therefore not counted as a pass.
        const bool opening = message.u8(17) == 0 && played_ == decltype(played_){} && leading();
        const Play play{cardsOf(message, 17, 20), message.u8(18)};
        if (!play.cards.empty()) {
            const Play checked = classify(play.cards);
            // The cards are classified again and compared with the type the server sent, and must
            // beat the current play.
            if (checked.type != play.type || !beats(checked, toBeat_)) {
                faults_.push_back(u"seat %1 made an illegal play"_s.arg(mover));
            }
            toBeat_ = play;
            played_[static_cast<std::size_t>(mover & 15)] += static_cast<int>(play.cards.size());
        } else if (leading() && !opening) {
            faults_.push_back(u"seat %1 passed on a lead"_s.arg(mover));
        }
        if (mover == ownMask_) {
            for (const CardCode card : play.cards) {
                const auto at = std::find(hand_.begin(), hand_.end(), card);
                // A card not held is noted and nothing is removed.
                if (at == hand_.end()) {
                    faults_.push_back(u"a card of mine I do not hold was played"_s);
                } else {
                    hand_.erase(at);
                }
            }
        }
        const int state = message.u8(15);
        if (state == 1 || state == 9 || state == 10) {
            // These state values clear the play to beat, so leading() is true for the next mover.
            toBeat_ = {};
        }
        // The token is kept only when byte 11 names this client, for its next play or call.
        if (message.u8(11) == ownMask_) {
            token_ = message.u8(kTurnTokenByte);
        }
        break;
    }
    case MsgResult:
        results_.push_back(message);
        break;
    default:
        break;
    }
}

bool TableClient::myTurn(const GameMessage& message) const {
    return message.command() == MsgPlayMade && ownMask_ != 0 && message.u8(11) == ownMask_;
}

bool TableClient::myCall(const GameMessage& message) const {
    return message.command() == MsgRoundStart && (message.u8(15) & 15) == ownMask_;
}

int TableClient::played(int mask) const {
    return played_[static_cast<std::size_t>(mask & 15)];
}

void TableClient::playTurn() {
    if (leading()) {
        // In hand order the lowest card is last.
        sendPlay({rules::cardDeckIndex(hand_.back())});
        return;
    }
    // Against a single the scan runs from the lowest card upward; against any other play type the
    // client passes.
    if (toBeat_.type == rules::PlaySingle) {
        for (auto card = hand_.rbegin(); card != hand_.rend(); ++card) {
            if (beats(classify({*card}), toBeat_)) {
                sendPlay({rules::cardDeckIndex(*card)});
                return;
            }
        }
    }
    sendPlay({});
}

void TableClient::callPartner() {
    const auto card = std::find_if(hand_.rbegin(), hand_.rend(),
                                   [](CardCode c) { return rules::cardFace(c) <= 9; });
    // With no such card, no call is sent.
    if (card == hand_.rend()) {
        return;
    }
    GameMessage message;
    message.setCommand(MsgCallCard);
    message.setU8(kSeatMaskByte, static_cast<std::uint8_t>(ownMask_));
    message.setU8(kTurnTokenByte, static_cast<std::uint8_t>(token_));
    message.setU8(8, static_cast<std::uint8_t>(ownMask_));
    message.setU8(9, 1);
    message.setU8(12, static_cast<std::uint8_t>(rules::cardFace(*card)));
    message.setU8(13, static_cast<std::uint8_t>(rules::cardSuit(*card)));
    send(message);
}

void TableClient::sendPlay(const std::vector<int>& deckIndexes) {
    GameMessage message;
    message.setCommand(MsgPlayCards);
    message.setU8(kSeatMaskByte, static_cast<std::uint8_t>(ownMask_));
    message.setU8(kTurnTokenByte, static_cast<std::uint8_t>(token_));
    // Unlike received plays, which carry four-byte codes, deck indexes go one byte each from byte
    // 20.
    message.setU8(15, deckIndexes.empty() ? 1 : 2);
    message.setU8(17, static_cast<std::uint8_t>(deckIndexes.size()));
    for (std::size_t i = 0; i < deckIndexes.size(); ++i) {
        message.setU8(20 + static_cast<int>(i), static_cast<std::uint8_t>(deckIndexes[i]));
    }
    send(message);
}

} // namespace qv::tools::table
