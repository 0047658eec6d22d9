/*
 * Starts the table server program for one test, reads back its message log, and puts a whole
 * client on a platform with a real clock and socket so it can play there. TableServerRun hands the
 * program a port file and a log path inside its own temporary folder, then polls the port file for
 * the listening port. readTableLog turns each log line into a LoggedMessage. runUntil drives the
 * Qt event loop, which the client's socket and timers need, until the test's condition holds.
 */
#include "support/network_table.h"

#include "app/start_on_table.h"
#include "table/main_form.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

using namespace Qt::StringLiterals;

namespace qv::test {

QString deckFile(const QString& name) {
    return QStringLiteral(QV_DECKS "/") + name + u".txt"_s;
}

TableServerRun::TableServerRun(QStringList arguments) {
    const QString portFile = folder_.filePath(u"port"_s);
    arguments << u"--port-file"_s << portFile << u"--log"_s << logPath();
    // Why it refused its arguments shows in the test's output.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(QV_TABLE_SERVER), arguments);
    if (!process_.waitForStarted()) {
        return;
    }
    QFile file(portFile);
    const QDeadlineTimer deadline(30000);
    // The file may exist before its number is written, so a read giving 0 closes the file and
    // tries again. The 20 ms wait both paces the loop and ends it once the program has exited,
    // leaving port_ at 0.
    while (!deadline.hasExpired()) {
        if (file.open(QIODevice::ReadOnly)) {
            port_ = file.readAll().trimmed().toInt();
            if (port_ > 0) {
                return;
            }
            file.close();
        }
        if (process_.waitForFinished(20)) {
            return;
        }
    }
}

TableServerRun::~TableServerRun() {
    // The body runs before the members are destroyed, so the program has ended before folder_
    // removes its log and port file.
    process_.kill();
    process_.waitForFinished();
}

void TableServerRun::say(const QByteArray& line) {
    process_.write(line + '\n');
}

std::vector<LoggedMessage> readTableLog(const QString& path) {
    std::vector<LoggedMessage> log;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return log;
    }
    // "<ms> in|out <command> <hex>" or "<ms> # <note>"
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Lines too short to parse, such as the empty piece after the final newline, are skipped.
        if (fields.size() < 3) {
            continue;
        }
        if (fields[1] == "#") {
            // The note's text starts two bytes after the hash, past "# ".
            log.push_back({false, -1, line.mid(line.indexOf('#') + 2)});
        } else if (fields.size() == 4) {
            // Only a direction other than "in" is taken as outgoing.
            log.push_back({fields[1] == "in", fields[2].toInt(), QByteArray::fromHex(fields[3])});
        }
    }
    return log;
}

ClientAtTable::ClientAtTable(int port, QSize screen, Mode mode)
    : form(client.forms.get<table::MainForm>()) {
    platform.fakes.screen.size_ = screen;
    platform.fakes.lobby.open(connection::kDefaultLobbyTitle);
    // The mode picks only the tail of the start string; the head carrying the port is the same for
    // all three modes.
    const QString rest = mode == Mode::Watching            ? u"5000"_s
                         : mode == Mode::PlayingWithPlugin ? u"0$$0$$$0$$$1$0$"_s
                                                           : u"0$$0$$$0$$$0$0$"_s;
    app::StartOnTable(client, form, u"alice$secret$127.0.0.1$%1$一号桌$"_s.arg(port) + rest);
}

bool runUntil(const std::function<bool()>& done, const platform::fake::FakeProcess& process,
              int mostMs) {
    const QDeadlineTimer deadline(mostMs);
    // Each pass handles events for at most 20 ms, and the loop also stops once the fake process
    // reports that the program ended.
    while (!done() && !deadline.hasExpired() && !process.ended()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // done() is asked once more, so a time-out or an ended program still reports the condition's
    // final state.
    return done();
}

} // namespace qv::test
