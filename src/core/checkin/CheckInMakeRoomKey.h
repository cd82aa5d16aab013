#pragma once

#include "screens/ScreenRequests.h"

#include <QObject>
#include <QString>

#include <optional>

namespace hallwise {

struct ScreenContext;

/// The staff panel over the check-in form that writes or erases a room key card on the hotel's encoder,
/// through the encoder bridge page on the local network. One operation at a time: the panel takes no
/// touches while one is out; its result is one of the panel's fixed texts.
class CheckInMakeRoomKey : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString lblStatus READ lblStatus NOTIFY lblStatusChanged)
    /// An operation is out: the indicator runs and the panel takes no touches.
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    static constexpr const char* writeOperation = "WRITE";
    static constexpr const char* eraseOperation = "ERASE";
    /// A write answer shorter than this is no answer of the encoder at all.
    static constexpr int shortestWriteAnswer = 29;

    explicit CheckInMakeRoomKey(ScreenContext& context, QObject* parent = nullptr);
    ~CheckInMakeRoomKey() override;

    const QString& lblStatus() const { return m_lblStatus; }
    bool waiting() const { return m_waiting; }

    /// Writes a key card ("write"); nothing while an operation is out.
    Q_INVOKABLE void createRoomKey();
    /// Erases the card on the encoder ("erase"); nothing while an operation is out.
    Q_INVOKABLE void eraseCard();
    /// Hides the panel (through the check-in form that shows it).
    Q_INVOKABLE void goBack();

    /// The result text for the bridge page's answer (blanks already removed; nothing after a failed
    /// exchange) to the operation ("WRITE" or "ERASE").
    static QString checkResponseMRW207(const std::optional<QString>& answer, const QString& operation);
    /// The answer with every blank (" ") removed, as the panel judges it.
    static QString withoutBlanks(const QString& answer);

signals:
    void lblStatusChanged();
    void waitingChanged();
    /// The panel is to be hidden.
    void closeRequested();

private:
    void start(const char* command, const char* operation);
    void setWaiting(bool waiting);

    ScreenRequests m_requests;
    QString m_lblStatus;
    bool m_waiting = false;
};

} // namespace hallwise
