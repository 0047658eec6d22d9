/*
 * Speaks a line-based text protocol to the lobby's local server. Each lookup, post or window
 * request opens a fresh QLocalSocket with a blocking connect limited by timeoutMs_. Restore and
 * minimize leave their socket in unanswered_, and the next call drains its answer first. listen
 * keeps one connection in listener_. Its readyRead signal, tied to context_, feeds readMessages,
 * which splits pending_ into lines and passes each "MSG <n>" number to receiver_.
 */
#include "platform/qt/qt_lobby_link.h"

#include <QCryptographicHash>
#include <QList>

using namespace Qt::StringLiterals;

namespace qv::platform::qt {
namespace {

// Caps both the bytes read while waiting for an answer and any leftover partial line, at 64 bytes.
constexpr qsizetype kMaxLine = 64;

} // namespace

QtLobbyLink::QtLobbyLink(int timeoutMs) : timeoutMs_(timeoutMs) {}

QtLobbyLink::~QtLobbyLink() {
    // The signal is disconnected before abort. The members holding the buffer and receiver are
    // destroyed before context_, so no signal raised during teardown may reach readMessages.
    if (listener_) {
        QObject::disconnect(listener_.get(), nullptr, &context_, nullptr);
        listener_->abort();
    }
}

QString QtLobbyLink::lobbyServerName(const QString& title) {
    // Takes the SHA-1 of the UTF-8 title and keeps 24 hex characters. Any title, non-Latin ones
    // included, thus gives a short ASCII name, and both sides derive the same name from the same
    // title.
    const auto digest = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1);
    return u"qv-lobby-"_s + QString::fromLatin1(digest.toHex().left(24));
}

std::unique_ptr<QLocalSocket> QtLobbyLink::open(const QString& title) const {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(lobbyServerName(title));
    // If no connection is made within the timeout, the socket is destroyed on return and the
    // caller sees null.
    if (!socket->waitForConnected(timeoutMs_)) {
        return nullptr;
    }
    return socket;
}

bool QtLobbyLink::find(const QString& title) {
    awaitAnswer();
    const auto socket = open(title);
    if (!socket) {
        return false;
    }
    // A successful connect is the whole lookup, so the socket is dropped without sending anything.
    socket->abort();
    return true;
}

bool QtLobbyLink::post(const QString& title, int message) {
    awaitAnswer();
    const auto socket = open(title);
    if (!socket) {
        return false;
    }
    // QByteArray::number writes base 10, so message 22 is sent as "POST 22".
    socket->write("POST " + QByteArray::number(message) + '\n');
    // The write is flushed before disconnecting; no answer is read for a post.
    socket->waitForBytesWritten(timeoutMs_);
    socket->disconnectFromServer();
    return true;
}

bool QtLobbyLink::request(const QString& title, const QByteArray& line) {
    awaitAnswer();
    auto socket = open(title);
    if (!socket) {
        return false;
    }
    socket->write(line + '\n');
    socket->waitForBytesWritten(timeoutMs_);
    // The lobby answers once its window has changed, which takes it a while: the caller goes on
    // meanwhile, and the answer is awaited before the next request, so that the lobby still takes
    // the requests one after the other in the order they were made.
    unanswered_ = std::move(socket);
    return true;
}

void QtLobbyLink::awaitAnswer() {
    if (!unanswered_) {
        return;
    }
    // A lobby that says nothing still counts as found: the wait only keeps the order.
    QByteArray answer;
    // Stops at the first "ACK" line, at 64 bytes, or when nothing arrives within the timeout.
    // Bytes already buffered are read without waiting.
    while (!answer.contains("ACK\n") && answer.size() < kMaxLine &&
           (unanswered_->bytesAvailable() > 0 || unanswered_->waitForReadyRead(timeoutMs_))) {
        answer += unanswered_->readAll();
    }
    unanswered_->disconnectFromServer();
    unanswered_.reset();
}

bool QtLobbyLink::restore(const QString& title) {
    return request(title, "RESTORE");
}

bool QtLobbyLink::minimize(const QString& title) {
    return request(title, "MINIMIZE");
}

void QtLobbyLink::listen(const QString& title, Receiver receiver) {
    // Listening again replaces the old connection. Its signal is cut first, so its last data
    // cannot reach the new receiver.
    if (listener_) {
        QObject::disconnect(listener_.get(), nullptr, &context_, nullptr);
        listener_->abort();
        listener_.reset();
    }
    // A partial line from the old connection must not be joined to the new one.
    pending_.clear();
    receiver_ = std::move(receiver);
    // An empty receiver means stop listening: the old connection is already gone, and no new one
    // is opened.
    if (!receiver_) {
        return;
    }
    listener_ = open(title);
    if (!listener_) {
        return;
    }
    QObject::connect(listener_.get(), &QLocalSocket::readyRead, &context_,
                     [this] { readMessages(); });
    listener_->write("LISTEN\n");
    listener_->flush();
    // Reads anything that may already be buffered, since readyRead fires only for data that
    // arrives later.
    readMessages();
}

void QtLobbyLink::readMessages() {
    pending_ += listener_->readAll();
    QList<int> messages;
    for (auto end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        bool ok = false;
        // Lines other than "MSG <n>", or with a bad number, are skipped: "MSG 5" gives 5, while
        // "MSG x" leaves ok false.
        const int message = line.startsWith("MSG ") ? line.mid(4).toInt(&ok) : 0;
        if (ok) {
            messages.append(message);
        }
    }
    // A leftover of more than 64 bytes with no newline is thrown away.
    if (pending_.size() > kMaxLine) {
        pending_.clear();
    }
    // The receiver runs only after parsing is done, because it may call listen, which clears
    // pending_. receiver_ is checked on every message for the same reason.
    for (const int message : messages) {
        if (receiver_) {
            receiver_(message);
        }
    }
}

} // namespace qv::platform::qt
