/*
 * Turns SIGTERM and SIGINT into an ordinary quit of the event loop through a connected socket
 * pair. The handler writes one byte into one end, and a read notifier on the other end wakes the
 * main loop. quit() then takes the byte and calls QCoreApplication::quit(). Both ends live at file
 * scope, so one instance at a time owns them.
 */
#include "QuitOnSignals.h"

#include "AppLog.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace hallwise {

namespace {

// The signal handler only writes a byte; the main loop reads it and quits.
int signalPipe[2] = {-1, -1};

} // namespace

QuitOnSignals::QuitOnSignals(QObject* parent)
    : QObject(parent) {
    // If the pair cannot be made, no handler is installed and m_notifier stays empty, so the
    // destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        qCWarning(lcApp) << "signals will end the kiosk without clean-up";
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &QuitOnSignals::quit);
    struct sigaction action {};
    action.sa_handler = &QuitOnSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals() {
    if (!m_notifier)
        return;
    // The handlers go back to default before the ends close, so a late signal cannot write to a
    // closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    m_notifier.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void QuitOnSignals::handle(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

void QuitOnSignals::quit() {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
    qCInfo(lcApp) << "asked to stop";
    QCoreApplication::quit();
}

} // namespace hallwise
