#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace hallwise {

/// Turns SIGTERM and SIGINT into an orderly quit of the application, so that the kiosk's temporary
/// folders are removed and its demo simulator is stopped. Create one, after the application object.
class QuitOnSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignals(QObject* parent = nullptr);
    ~QuitOnSignals() override;
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

private:
    static void handle(int signal);
    void quit();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace hallwise
