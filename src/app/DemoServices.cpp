/*
 * Runs hallwise-services as a child process with a fresh temporary data folder, and reads the
 * single line of site configuration it prints before the kiosk goes on. stop() sends SIGTERM and
 * kills the child if it has not exited in time. The destructor calls stop(), so the child is ended
 * together with this object.
 */
#include "DemoServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <csignal>
#include <sys/prctl.h>

namespace hallwise {

namespace {

Q_LOGGING_CATEGORY(lcDemo, "hallwise.demo")

constexpr int startTimeoutMs = 15000;
constexpr int stopTimeoutMs = 5000;

} // namespace

DemoServices::~DemoServices() {
    stop();
}

QString DemoServices::servicesProgram() {
    const QString fromEnvironment = qEnvironmentVariable("HALLWISE_SERVICES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QDir appDir(QCoreApplication::applicationDirPath());
    // The second candidate is the simulator's place relative to the kiosk in a build tree; the
    // bare name at the end is left for QProcess to find on the PATH.
    for (const QString& candidate :
         {appDir.filePath("hallwise-services"), appDir.filePath("../../services/hallwise-services")}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QStringLiteral("hallwise-services");
}

std::optional<QByteArray> DemoServices::start(QString& error) {
    m_data = std::make_unique<QTemporaryDir>();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The simulator ends with the kiosk, even when the kiosk is killed.
    m_process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process->start(servicesProgram(), {"--data", m_data->path(), "--print-site"});
    if (!m_process->waitForStarted(startTimeoutMs)) {
        error = "cannot start " + servicesProgram() + ": " + m_process->errorString();
        return std::nullopt;
    }
    // Each wait may take up to startTimeoutMs, and the loop goes on while data keeps arriving
    // without a full line.
    while (!m_process->canReadLine()) {
        if (!m_process->waitForReadyRead(startTimeoutMs)) {
            error = "hallwise-services did not print its site configuration";
            stop();
            return std::nullopt;
        }
    }
    const QByteArray site = m_process->readLine().trimmed();
    qCInfo(lcDemo) << "demo services running, site" << site;
    return site;
}

void DemoServices::stop() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    // terminate sends SIGTERM, which the simulator answers by stopping its servers; kill follows
    // only after stopTimeoutMs.
    m_process->terminate();
    if (!m_process->waitForFinished(stopTimeoutMs))
        m_process->kill();
    m_process->waitForFinished(stopTimeoutMs);
    qCInfo(lcDemo) << "demo services stopped";
}

} // namespace hallwise
