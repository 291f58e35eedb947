#include "start/StartGuard.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The message handler has no room for data of its own: what it needs while a guard lives is kept here,
// set by the guard and cleared when it ends.
struct Watch {
    QByteArray line; // with its line feed
    QtMessageHandler next = nullptr;
    int standardError = 2; // where the line goes: the real standard error while it is held back
    int heldBack = -1;     // the reading end of what the toolkit prints meanwhile; -1: not held back
};
Watch watch;

void writeAll(int fd, const char* data, qsizetype size) {
#ifdef Q_OS_UNIX
    while (size > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(size));
        if (written <= 0)
            return;
        data += written;
        size -= written;
    }
#else
    (void)fd;
    std::fwrite(data, 1, std::size_t(size), stderr);
    std::fflush(stderr);
#endif
}

// A fatal message during the construction is the toolkit giving up on every window system it tried.
void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        watch.next(type, context, text);
        return;
    }
    writeAll(watch.standardError, watch.line.constData(), watch.line.size());
    // The half-made application object cannot be taken down in order; nothing of the game exists yet.
    std::_Exit(1);
}

#ifdef Q_OS_UNIX
// Standard error goes into a pipe until the guard ends. Its writing end never blocks: what would not fit
// in the pipe's buffer, far more than the toolkit ever prints there, is dropped.
void holdBackStandardError() {
    int ends[2];
    std::fflush(stderr);
    if (::pipe(ends) != 0)
        return;
    const int saved = ::dup(2);
    if (saved < 0 || ::dup2(ends[1], 2) < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        if (saved >= 0)
            ::close(saved);
        return;
    }
    ::close(ends[1]);
    ::fcntl(2, F_SETFL, ::fcntl(2, F_GETFL) | O_NONBLOCK);
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    watch.standardError = saved;
    watch.heldBack = ends[0];
}

void printHeldBack() {
    if (watch.heldBack < 0)
        return;
    std::fflush(stderr);
    ::dup2(watch.standardError, 2);
    ::close(watch.standardError);
    char buffer[4096];
    for (ssize_t got; (got = ::read(watch.heldBack, buffer, sizeof buffer)) > 0;)
        writeAll(2, buffer, got);
    ::close(watch.heldBack);
    watch.standardError = 2;
    watch.heldBack = -1;
}
#endif

} // namespace

StartGuard::StartGuard(const QString& line) {
    watch.line = line.toLocal8Bit() + '\n';
#ifdef Q_OS_UNIX
    holdBackStandardError();
#endif
    watch.next = qInstallMessageHandler(onMessage);
}

StartGuard::~StartGuard() {
    qInstallMessageHandler(watch.next);
#ifdef Q_OS_UNIX
    printHeldBack();
#endif
    watch = {};
}
