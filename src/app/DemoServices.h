#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace hallwise {

/// The services simulator with its demo site, run as a child of the kiosk on loopback: started before the
/// kiosk's first screen, stopped when the kiosk ends.
class DemoServices {
public:
    DemoServices() = default;
    ~DemoServices();
    DemoServices(const DemoServices&) = delete;
    DemoServices& operator=(const DemoServices&) = delete;

    /// Starts hallwise-services and waits for the site configuration it prints; nothing (with a message in
    /// `error`) when it cannot be found or does not come up.
    std::optional<QByteArray> start(QString& error);
    void stop();

    /// Where the simulator is looked for: $HALLWISE_SERVICES, then beside the kiosk, then the build tree.
    static QString servicesProgram();

private:
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QProcess> m_process;
};

} // namespace hallwise
