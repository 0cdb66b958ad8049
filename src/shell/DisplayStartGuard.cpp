/*
 * Sends Qt's messages through one process-wide handler, installed by the first guard and kept
 * afterwards. While a guard is alive, non-fatal messages are dropped and a fatal one prints the
 * stored line and ends with status 1; at other times messages go to the earlier handler or
 * straight to stderr.
 */
#include "shell/DisplayStartGuard.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

namespace ovs {

namespace {

QtMessageHandler previousHandler = nullptr;
bool installed = false;
bool starting = false;
QByteArray failureLine;

void guarded(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (starting) {
        if (type != QtFatalMsg) return;
        std::fprintf(stderr, "%s\n", failureLine.constData());
        std::fflush(nullptr);
        // _Exit skips atexit handlers and static destructors, so nothing Qt half-started is torn
        // down on the way out; the flush just before it keeps the line from being lost.
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

DisplayStartGuard::DisplayStartGuard(const QString& failure) {
    failureLine = failure.toLocal8Bit();
    starting = true;
    if (!installed) {
        previousHandler = qInstallMessageHandler(guarded);
        installed = true;
    }
}

DisplayStartGuard::~DisplayStartGuard() {
    // Left installed: handlers installed after it pass messages on to it.
    starting = false;
}

} // namespace ovs
