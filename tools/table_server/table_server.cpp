/*
 * Runs one card table for a single TCP client. readClient cuts the byte stream into fixed-size
 * messages, handle dispatches them, and the table moves through the phases Empty, Waiting, Calling
 * and Playing. Four single-shot timers drive everything the client does not: readying the computer
 * seats, the optional timed deal, each mover's turn or time-out, and the wait for an absent player
 * after the last hand. Every table message goes through send, which numbers it and keeps it in
 * history_ so that an accepted reconnect can replay what was missed. endSession empties the table;
 * finish closes the server for good.
 */
#include "table_server.h"

#include "computer_player.h"
#include "connection/commands.h"
#include "hand_result.h"
#include "players.h"
#include "shop_messages.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv::tools::table {
namespace {

using namespace connection;

// Values of byte 15 of a table state message from the client: 1 marks the player ready and 0 means
// he leaves the table. Other values are ignored.
constexpr int kLeaveState = 0;
constexpr int kReadyState = 1;
// Result codes carried by the login reply.
constexpr int kLoginAccepted = 1;
constexpr int kLoginRefused = 3;
// Added to the count of hands dealt to form each hand's thread index, so the first hand is 0x1001
// and the third 0x1003. A reconnect must name the current index.
constexpr std::uint32_t kThreadBase = 0x1000;
/// Mixed into the seed for the phrases' generator.
constexpr std::uint32_t kPhraseSalt = 0x5EED0F0EU;
constexpr int kMsPerSecond = 1000;
// With --cut-at-play, only this many bytes of the chosen play message reach the client before the
// connection is dropped.
constexpr int kCutMessageBytes = 100;
// The notice mode under which the --reward text is sent after a hand's results.
constexpr std::int16_t kOwnPrizeMode = 7;

// Wording for the log notes on a refused play. None never reaches the log and gives an empty text.
const char* refusalText(Hand::Refusal refusal) {
    switch (refusal) {
    case Hand::Refusal::NotHeld:
        return "a card he does not hold";
    case Hand::Refusal::Repeated:
        return "a card twice";
    case Hand::Refusal::NoPlay:
        return "cards that form no play";
    case Hand::Refusal::DoesNotBeat:
        return "a play that does not beat";
    case Hand::Refusal::PassOnLead:
        return "a pass on his lead";
    case Hand::Refusal::Empty:
        return "a play without cards";
    case Hand::Refusal::None:
        break;
    }
    return "";
}

// A call must name exactly one of the four single-bit suit flags; 0 or a combination such as 3 is
// refused.
bool validSuit(int suitFlag) {
    return suitFlag == 1 || suitFlag == 2 || suitFlag == 4 || suitFlag == 8;
}

} // namespace

// The phrases get their own generator, seeded from the same seed mixed with kPhraseSalt. How often
// phrases are drawn therefore never changes the seats and deals drawn from random_.
TableServer::TableServer(Options options)
    : options_(std::move(options)), random_(options_.seed),
      phraseRandom_(options_.seed ^ kPhraseSalt) {
    turnTimer_.setSingleShot(true);
    readyTimer_.setSingleShot(true);
    dealTimer_.setSingleShot(true);
    returnTimer_.setSingleShot(true);
    // Fires only when the last hand ended with the player away and he did not reconnect within the
    // turn time plus the grace.
    connect(&returnTimer_, &QTimer::timeout, this, [this] {
        note(u"the player did not come back for the result"_s);
        finish();
    });
    // Marks the player ready on his behalf for --deal-after. ready does nothing if he already is
    // ready or the hand has started.
    connect(&dealTimer_, &QTimer::timeout, this, [this] {
        if (humanSeat_ >= 0) {
            ready(humanSeat_);
        }
    });
    connect(&server_, &QTcpServer::newConnection, this, &TableServer::accept);
    connect(&turnTimer_, &QTimer::timeout, this, &TableServer::turnTimeUp);
    // Each computer seat gets ready, and the last seat to get ready triggers the deal, so in watch
    // mode, with four computer seats, the hand is dealt right here. The deal timer starts only if
    // the table is still waiting, that is, if the player has not readied himself yet.
    connect(&readyTimer_, &QTimer::timeout, this, [this] {
        for (int index = 0; index < kSeats; ++index) {
            if (seat(index).computer) {
                ready(index);
            }
        }
        if (options_.dealAfterMs > 0 && phase_ == Phase::Waiting) {
            dealTimer_.start(options_.dealAfterMs);
        }
    });
}

bool TableServer::listen() {
    // The log's timestamps count milliseconds from here. The log is opened and truncated before
    // binding, and a log that cannot be opened makes listen fail without binding.
    clock_.start();
    if (!options_.logPath.isEmpty()) {
        log_.setFileName(options_.logPath);
        if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
    }
    note(u"seed %1"_s.arg(options_.seed));
    // Binds only the loopback address; port 0 lets the system choose.
    return server_.listen(QHostAddress::LocalHost, options_.port);
}

void TableServer::accept() {
    // Takes every queued connection, and refuses new ones at once after finish. A new connection
    // while one exists is treated as the old one being lost: a running hand carries on with moves
    // made for the player, and a table between hands is closed. pending_ is cleared so that bytes
    // left from the old socket never prefix the new client's messages.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (finished_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        if (client_) {
            note(u"a new connection replaces the old one"_s);
            detachClient();
            connectionLost();
        }
        client_ = socket;
        joined_ = false;
        pending_.clear();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readClient(socket); });
        // The check ignores disconnects from sockets that were already replaced or detached.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == client_) {
                detachClient();
                connectionLost();
            }
        });
    }
}

void TableServer::readClient(QTcpSocket* socket) {
    // Messages are fixed-size: with one and a half messages buffered, one is handled and the rest
    // waits for more bytes. The loop stops once handle has dropped or replaced this socket, so its
    // remaining bytes are never read as the new client's.
    pending_ += socket->readAll();
    while (socket == client_ && pending_.size() >= kMessageSize) {
        const GameMessage message = GameMessage::fromBytes(pending_.left(kMessageSize));
        pending_.remove(0, kMessageSize);
        handle(message);
    }
}

void TableServer::detachClient() {
    // client_ is cleared first so write no longer reaches this socket, and the socket's
    // connections to this object are removed before it is closed. The socket deletes itself when
    // the disconnect completes, or at once if it is already unconnected.
    QTcpSocket* socket = std::exchange(client_, nullptr);
    if (!socket) {
        return;
    }
    socket->disconnect(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
    }
}

void TableServer::connectionLost() {
    // During a hand the turn timer is restarted so the hand goes on without the player. Between
    // hands the table closes, and with no table nothing happens.
    if (phase_ == Phase::Calling || phase_ == Phase::Playing) {
        note(u"connection lost during the hand: the player's moves are made for him"_s);
        scheduleTurn();
    } else if (phase_ != Phase::Empty) {
        note(u"connection lost between hands: the table is closed"_s);
        endSession();
    }
}

void TableServer::handle(const GameMessage& message) {
    logMessage("in", message);
    const std::uint8_t command = message.command();
    // Login and reconnect are taken in any phase. Every other command needs a seated table and is
    // dropped while the phase is Empty.
    if (command == MsgLogin) {
        login(message);
        return;
    }
    if (command == MsgReconnect) {
        reconnect(message);
        return;
    }
    if (phase_ == Phase::Empty) {
        return;
    }
    // A watcher's ready message, call or play is dropped before the switch, so the computer seats
    // alone drive the hand.
    if (options_.watch && (command == MsgCallCard || command == MsgPlayCards ||
                           (command == MsgTableState && message.u8(15) == kReadyState))) {
        note(u"a watcher's move is ignored"_s);
        return;
    }
    switch (command) {
    case MsgTableState:
        if (message.u8(15) == kReadyState) {
            ready(humanSeat_);
        } else if (message.u8(15) == kLeaveState) {
            note(u"the player left the table"_s);
            endSession();
        }
        break;
    case MsgCallCard:
        partnerCallRequest(message);
        break;
    case MsgPlayCards:
        playRequest(message);
        break;
    case MsgChat:
        // Chat goes back out through send, so it is numbered and kept in the history like any
        // other table message.
        send(message);
        break;
    case MsgShopOrder:
    case MsgPrizeList:
    case MsgNotice:
        shopRequest(message);
        break;
    default:
        // Commands the table does not know go to onOther, which main sets only with --tournament;
        // its return value is not used here.
        if (onOther) {
            onOther(message);
        }
        break;
    }
}

void TableServer::login(const GameMessage& request) {
    // Once the --hands count has been played, a login only finishes the server.
    if (handsOver()) {
        finish();
        return;
    }
    const QByteArray account = requestAccount(request);
    // Any earlier table is closed before the account is checked, so even a refused login ends it.
    // The refusal is written directly, outside the numbered history, and the connection is
    // dropped.
    endSession();
    if (account.isEmpty()) {
        write(loginReply(kLoginRefused, 0));
        detachClient();
        return;
    }
    // The player's seat is drawn before any banker or deal, so the seed fixes it. In watch mode
    // that seat gets a computer player too, but it stays the seat the client is told about and
    // dealt. Each computer player gets a fresh number from computersMade_, which keeps growing
    // across sessions.
    humanSeat_ = static_cast<int>(nextRandom(random_) % kSeats);
    for (int index = 0; index < kSeats; ++index) {
        seat(index) = index == humanSeat_ && !options_.watch
                          ? Seat{humanPlayer(account), false}
                          : Seat{computerPlayer(++computersMade_), true};
    }
    phase_ = Phase::Waiting;
    joined_ = true;
    // The order is: the reply, the four seatings, the waiting state, then the bag. The computer
    // seats get ready once the think time has passed.
    send(loginReply(kLoginAccepted, kAutoPlayAfter));
    seatEveryone();
    send(waiting());
    if (!options_.bag.empty()) {
        send(bagList(options_.bag));
    }
    readyTimer_.start(options_.delayMs);
    if (onLogin) {
        onLogin(human().player.nickname);
    }
}

void TableServer::reconnect(const GameMessage& request) {
    // The named message is looked up by its sequence number in this session's history. The phase
    // check comes before human() is used. The account and thread must match the current table, or
    // the reconnect is refused and the table closed.
    const auto from = std::find_if(history_.begin(), history_.end(), [&request](const auto& m) {
        return m.u16le(kSeqNumByte) == requestSequence(request);
    });
    if (!options_.acceptReconnect || phase_ == Phase::Empty ||
        requestAccount(request) != human().player.account ||
        requestThread(request) != threadIndex_ || from == history_.end()) {
        refuseReconnect();
        return;
    }
    note(u"reconnect accepted: resending what the player missed"_s);
    write(reconnectReply(true));
    joined_ = true;
    // Replays every message after the named one, in order; a reconnect that names the latest
    // message replays nothing.
    for (auto missed = from + 1; client_ && missed != history_.end(); ++missed) {
        write(*missed);
    }
    // A running hand's turn timer restarts now that the player is back. If the last hand had
    // already ended, the replay has delivered its result and the server closes.
    if (phase_ == Phase::Calling || phase_ == Phase::Playing) {
        scheduleTurn();
    }
    if (handsOver()) {
        finish();
    }
}

void TableServer::refuseReconnect() {
    note(u"reconnect refused"_s);
    write(reconnectReply(false));
    endSession();
    detachClient();
    if (handsOver()) {
        finish();
    }
}

void TableServer::ready(int index) {
    // A second ready from the same seat, or one outside Waiting, changes nothing. The deal happens
    // once all four seats are ready, whichever seat is last.
    if (phase_ != Phase::Waiting || seat(index).ready) {
        return;
    }
    seat(index).ready = true;
    send(playerReady(seat(index).player.account));
    if (std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.ready; })) {
        deal();
    }
}

void TableServer::seatEveryone() {
    // Announces the seats starting from the player's own and going round: with the player at seat
    // 2 the order is 2, 3, 0, 1. Each seating carries both the viewer's mask and the seat's mask.
    for (int k = 0; k < kSeats; ++k) {
        const int index = (humanSeat_ + k) % kSeats;
        send(playerSeated(seatMask(humanSeat_), seatMask(index), seat(index).player,
                          seat(index).ready, wealthMultiple_, options_.pluginAllowed));
    }
}

void TableServer::deal() {
    // handsDealt_ survives endSession, so thread indexes keep rising across sessions. The banker
    // is drawn only for the first hand of a session, because endSession resets nextBanker_; later
    // hands take the first player out of the last hand.
    ++handsDealt_;
    threadIndex_ = kThreadBase + static_cast<std::uint32_t>(handsDealt_);
    if (nextBanker_ < 0) {
        nextBanker_ = static_cast<int>(nextRandom(random_) % kSeats);
    }
    // With --deck every hand is dealt from the same fixed order; otherwise random_ shuffles, so
    // one seed always gives the same seats and deals.
    hand_.emplace(options_.deck ? dealInOrder(*options_.deck) : shuffleAndDeal(random_),
                  nextBanker_);
    note(u"hand %1 dealt: the player at seat %2, the banker at seat %3"_s.arg(handsDealt_)
             .arg(humanSeat_)
             .arg(nextBanker_));
    // The ready flags are cleared for the wait that follows this hand.
    for (Seat& s : seats_) {
        s.ready = false;
    }
    phase_ = Phase::Calling;
    send(roundStart(hand_->dealt(humanSeat_), options_.turnSeconds, seatMask(hand_->banker()),
                    u"第%1局"_s.arg(handsDealt_), threadIndex_));
    scheduleTurn();
}

void TableServer::scheduleTurn() {
    // While calling, the banker is the mover. A present player gets the full turn plus
    // kGraceSeconds, converted to milliseconds; a computer seat or an absent player moves after
    // the think time.
    const int mover = phase_ == Phase::Calling ? hand_->banker() : hand_->turn();
    const bool waitForPlayer = !seat(mover).computer && present();
    turnTimer_.start(waitForPlayer ? (options_.turnSeconds + kGraceSeconds) * kMsPerSecond
                                   : options_.delayMs);
}

void TableServer::turnTimeUp() {
    // An unanswered call is made by the rule a computer banker uses, whoever the banker is.
    if (phase_ == Phase::Calling) {
        finishCall(chooseCall(hand_->cards(hand_->banker())));
        return;
    }
    if (phase_ != Phase::Playing) {
        return;
    }
    const int mover = hand_->turn();
    const auto& cards = hand_->cards(mover);
    // The player's time-out move comes from timeoutMove; a computer leads, or else tries to beat
    // the play on the table.
    if (!seat(mover).computer) {
        applyMove(timeoutMove(cards, hand_->leading()));
    } else if (hand_->leading()) {
        applyMove(chooseLead(cards));
    } else {
        applyMove(chooseFollow(cards, hand_->toBeat()));
    }
}

void TableServer::partnerCallRequest(const GameMessage& message) {
    const CallRequest call = readCall(message);
    // The request is ignored unless the table is calling, the player is the banker and the call
    // names his seat. The timer stops only for a request that passes this check, so an ignored one
    // leaves his time running.
    if (phase_ != Phase::Calling || hand_->banker() != humanSeat_ ||
        call.seatMask != seatMask(humanSeat_)) {
        note(u"a partner call out of turn is ignored"_s);
        return;
    }
    turnTimer_.stop();
    // A face outside rules::kLowestFace to kHighestCallFace, or a bad suit flag, is refused, and
    // the call is made for him as at a time-out.
    if (call.face < rules::kLowestFace || call.face > kHighestCallFace ||
        !validSuit(call.suitFlag)) {
        note(u"refused: a call of a card that cannot be called; the call is made for him"_s);
        finishCall(chooseCall(hand_->cards(humanSeat_)));
        return;
    }
    finishCall(rules::makeCard(call.face, call.suitFlag));
}

void TableServer::finishCall(CardCode card) {
    hand_->call(rules::cardFace(card), rules::cardSuit(card));
    phase_ = Phase::Playing;
    const int bankerMask = seatMask(hand_->banker());
    send(partnerCall(bankerMask, rules::cardFace(card), rules::cardSuit(card)));
    // The turn token counts from 1 to 255 and wraps past 0: 255 becomes 255 % 255 + 1 = 1. The
    // player's token is updated only when he is the next to move, so a play sent with an older
    // token is ignored.
    token_ = static_cast<std::uint8_t>(token_ % 255 + 1);
    if (hand_->banker() == humanSeat_) {
        humanToken_ = token_;
    }
    // After the call the banker is both the mover and the next seat, with no cards played, which
    // hands him the lead with the full turn time.
    send(playMade(
        {bankerMask, bankerMask, token_, 1, false, {}, rules::PlayNone, options_.turnSeconds}));
    scheduleTurn();
}

void TableServer::playRequest(const GameMessage& message) {
    const PlayRequest request = readPlay(message);
    // A request is ignored unless it is the player's turn, it names his seat and it carries the
    // token of his turn.
    if (phase_ != Phase::Playing || hand_->turn() != humanSeat_ ||
        request.seatMask != seatMask(humanSeat_) || request.token != humanToken_) {
        note(u"a play out of turn is ignored"_s);
        return;
    }
    turnTimer_.stop();
    Play play;
    Hand::Refusal refusal = Hand::Refusal::None;
    // A pass is refused only on a lead. Otherwise Hand::check validates the named deck indexes and
    // fills play. Any refusal is answered with the move a time-out would make.
    if (request.pass) {
        refusal = hand_->leading() ? Hand::Refusal::PassOnLead : Hand::Refusal::None;
    } else {
        refusal = hand_->check(request.deckIndexes, play);
    }
    if (refusal == Hand::Refusal::None) {
        applyMove(request.pass ? std::nullopt : std::optional<Play>(play));
        return;
    }
    note(u"refused: "_s + QString::fromLatin1(refusalText(refusal)) +
         u"; the move is made for him"_s);
    applyMove(timeoutMove(hand_->cards(humanSeat_), hand_->leading()));
}

void TableServer::applyMove(const std::optional<Play>& play) {
    // Hand::play and Hand::pass return the step taken. A next seat below 0 means nobody moves
    // next, and it is sent as mask 0.
    const Hand::Step step = play ? hand_->play(*play) : hand_->pass();
    PlayMade made;
    made.moverMask = seatMask(step.seat);
    made.nextMask = step.next >= 0 ? seatMask(step.next) : 0;
    token_ = static_cast<std::uint8_t>(token_ % 255 + 1);
    made.token = token_;
    made.trickState = step.trickOver ? 1 : 0;
    made.jieFeng = step.jieFeng;
    made.cards = step.play.cards;
    made.type = step.play.type;
    made.turnSeconds = options_.turnSeconds;
    if (step.next == humanSeat_) {
        humanToken_ = token_;
    }
    send(playMade(made));
    // A finished hand is settled before any phrase, so phrases follow only a trick that ends
    // within the hand.
    if (hand_->over()) {
        endHand();
        return;
    }
    if (step.trickOver) {
        sayPhrase();
    }
    if (phase_ == Phase::Playing) {
        scheduleTurn();
    }
}

void TableServer::endHand() {
    turnTimer_.stop();
    // Levels are collected before settleHand, which works from them and returns the new ones.
    std::array<int, kSeats> levels{};
    for (int index = 0; index < kSeats; ++index) {
        levels[static_cast<std::size_t>(index)] = seat(index).player.level;
    }
    const HandResult result = settleHand(*hand_, kStake, levels);
    // The results go out as two messages, rows 0 and 1 first, then rows 2 and 3. With
    // --plugin-result the plug-in's command sits between them, and the reward notice follows both.
    send(handResult(result.shared, result.rows[0], result.rows[1]));
    if (options_.pluginResult) {
        send(pluginMessage(MsgPropScore));
    }
    send(handResult(result.shared, result.rows[2], result.rows[3]));
    if (!options_.reward.isEmpty()) {
        send(notice(kOwnPrizeMode, options_.reward));
    }
    for (int index = 0; index < kSeats; ++index) {
        const auto i = static_cast<std::size_t>(index);
        SeatedPlayer& player = seat(index).player;
        // Coins never fall below 0: 150 coins with a total of -300 leave 0.
        player.coins = std::max<std::int64_t>(player.coins + result.totals[i], 0);
        (result.won[i] ? player.wins : player.losses) += 1;
        player.level = result.levels[i];
        player.levelName = levelName(player.level);
    }
    // The first seat out deals next; if no seat finished, the banker keeps the deal.
    nextBanker_ = hand_->finishOrder().empty() ? hand_->banker() : hand_->finishOrder().front();
    ++handsPlayed_;
    phase_ = Phase::Waiting;
    if (handsOver()) {
        // A player whose connection was lost during the hand is owed its end: the table stays
        // open for his reconnect, which gets the result, and closes after it. A present player
        // gets a moment to take the result in before the table closes under him, as a real
        // table never closes with its result.
        if (present()) {
            note(u"the hands are played: closing in a moment"_s);
            QTimer::singleShot(kLingerMs, this, [this] {
                if (!finished_) {
                    finish();
                }
            });
        } else {
            note(u"the hands are played: waiting for the player to come back for the result"_s);
            returnTimer_.start((options_.turnSeconds + kGraceSeconds) * kMsPerSecond);
        }
        return;
    }
    // A player short of the stake is told so, and nothing else follows: no waiting state, no
    // seating and no ready timer.
    if (!human().computer && human().player.coins < kStake) {
        send(coinsShort(seatMask(humanSeat_)));
        return;
    }
    send(waiting());
    // A computer seat below the stake leaves, and a new computer player sits in the same seat
    // before everyone is seated again.
    for (int index = 0; index < kSeats; ++index) {
        if (seat(index).computer && seat(index).player.coins < kStake) {
            send(playerLeft(seat(index).player.account));
            seat(index).player = computerPlayer(++computersMade_);
        }
    }
    seatEveryone();
    readyTimer_.start(options_.delayMs);
    // The --at-hand-end lines run once the table is waiting again; a refused line is only noted in
    // the log.
    for (const Trigger& line : options_.atHandEnd) {
        if (const auto error = trigger(line)) {
            note(u"at the hand's end: "_s + *error);
        }
    }
}

void TableServer::sayPhrase() {
    // phraseAfterTrick decides from its own generator whether a phrase is said. The chosen seat is
    // converted with seatFromPlayer before its mask and player are used.
    if (const auto choice = phraseAfterTrick(options_.phrases, phraseRandom_)) {
        const int index = seatFromPlayer(choice->seat);
        send(quickPhrase(seatMask(index), seat(index).player, choice->number,
                         phraseText(choice->number)));
    }
}

GameMessage TableServer::waiting() const {
    return waitingState(false, false, wealthMultiple_);
}

void TableServer::finish() {
    // finished_ is set first so that connections arriving later are refused. Every timer stops and
    // the listening socket closes. The client gets up to three seconds to disconnect, so what was
    // written can still go out before onFinished ends the program.
    finished_ = true;
    note(u"the hands are played: closing"_s);
    turnTimer_.stop();
    readyTimer_.stop();
    dealTimer_.stop();
    returnTimer_.stop();
    server_.close();
    if (client_) {
        QTcpSocket* socket = std::exchange(client_, nullptr);
        socket->disconnect(this);
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState) {
            socket->waitForDisconnected(3 * kMsPerSecond);
        }
        socket->deleteLater();
    }
    if (onFinished) {
        onFinished();
    }
}

void TableServer::endSession() {
    // Resets the table, not the counters: seq_, handsDealt_, handsPlayed_, token_ and
    // computersMade_ carry on. Because the history is cleared, no reconnect into an earlier table
    // can succeed. returnTimer_ is left running.
    turnTimer_.stop();
    readyTimer_.stop();
    dealTimer_.stop();
    phase_ = Phase::Empty;
    hand_.reset();
    history_.clear();
    humanSeat_ = -1;
    nextBanker_ = -1;
    seats_ = {};
}

void TableServer::sendOutside(const GameMessage& message) {
    // Written only when the player is present, and outside the numbering and history, so such
    // messages are never replayed on reconnect.
    if (present()) {
        write(message);
    }
}

void TableServer::send(GameMessage message) {
    // Every table message is numbered, wrapping after 65535 to 0, and kept in history_ for replay,
    // even when no client is there to receive it.
    seq_ = static_cast<std::uint16_t>(seq_ + 1);
    message.setU16le(kSeqNumByte, seq_);
    history_.push_back(message);
    // Only play messages count, and only until the one drop. With --drop-after-plays 3 the third
    // play message is sent in full, or with --cut-at-play only its first kCutMessageBytes, and
    // then the connection goes as if lost. The message stays in history_, so a reconnect naming
    // the message before it gets it whole.
    const bool drop = message.command() == MsgPlayMade && options_.dropAfterPlays > 0 &&
                      !dropped_ && ++playsSent_ == options_.dropAfterPlays;
    if (!drop) {
        if (present()) {
            write(message);
        }
        return;
    }
    dropped_ = true;
    if (present() && options_.dropMidMessage) {
        client_->write(message.toByteArray().left(kCutMessageBytes));
        note(u"the play message cut after %1 bytes"_s.arg(kCutMessageBytes));
    } else if (present()) {
        write(message);
    }
    note(u"dropping the connection"_s);
    detachClient();
    connectionLost();
}

void TableServer::write(const GameMessage& message) {
    // Writes even before a login is accepted, which the refusal replies rely on, and logs only
    // what was handed to the socket.
    if (!client_) {
        return;
    }
    client_->write(message.toByteArray());
    logMessage("out", message);
}

void TableServer::shopRequest(const GameMessage& message) {
    switch (message.command()) {
    // Shop orders are only logged: the kind is at byte 16, and the goods and amount are
    // little-endian 32-bit values at bytes 17 and 21.
    case MsgShopOrder:
        note(u"shop order: kind %1, goods %2, amount %3"_s.arg(message.u8(16))
                 .arg(message.u32le(17))
                 .arg(message.u32le(21)));
        break;
    case MsgPrizeList: {
        // The bound is read as signed and passed, with the stored records, to winners to build the
        // answer.
        const auto newerThan = static_cast<std::int32_t>(message.u32le(16));
        note(u"winners asked for, newer than %1"_s.arg(newerThan));
        send(winners(options_.winners, newerThan));
        break;
    }
    // Only MsgNotice reaches here. It asks for the prize pool, which is answered as a mode-1
    // notice when --pool was given.
    default:
        note(u"prize pool asked for"_s);
        if (!options_.pool.isEmpty()) {
            send(notice(1, options_.pool));
        }
        break;
    }
}

void TableServer::note(const QString& text) {
    if (log_.isOpen()) {
        // Each note is written as the elapsed milliseconds, " # " and the text. Every line is
        // flushed, so the log stays complete even if the process is killed.
        log_.write(QByteArray::number(clock_.elapsed()) + " # " + text.toUtf8() + '\n');
        log_.flush();
    }
}

void TableServer::logMessage(const char* direction, const GameMessage& message) {
    if (log_.isOpen()) {
        log_.write(QByteArray::number(clock_.elapsed()) + ' ' + direction + ' ' +
                   QByteArray::number(message.command()) + ' ' + message.toByteArray().toHex() +
                   '\n');
        log_.flush();
    }
}

} // namespace qv::tools::table
