#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace hallwise::test {

/// Takes the desktop's place as the handler of the given URL schemes while it exists (what
/// QDesktopServices::openUrl would hand to another program, for example from the web engine) and records
/// every address it receives instead of opening it.
class RecordingDesktopUrlHandler : public QObject {
    Q_OBJECT
public:
    explicit RecordingDesktopUrlHandler(QStringList schemes);
    ~RecordingDesktopUrlHandler() override;

    /// The addresses received, in order.
    const QStringList& opened() const { return m_opened; }

public slots:
    void open(const QUrl& url);

private:
    QStringList m_schemes;
    QStringList m_opened;
};

} // namespace hallwise::test
