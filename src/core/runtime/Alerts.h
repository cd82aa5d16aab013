#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace hallwise {

/// Whether an alert carries a text field: none, a plain field (the plain prompt), a secure field whose
/// text is hidden (the secure prompt), or the staff password field: secure, with the keyboard at once and
/// a "Done" key that answers the last button.
enum class AlertTextEntry { None, Plain, Secure, Password };

/// One alert: its texts, its buttons from left to right, its tag, and what to do with the chosen button.
struct AlertRequest {
    QString title;
    QString message;
    QStringList buttons;
    int tag = 0;
    /// Receives the index of the button chosen (into `buttons`); may be empty.
    std::function<void(int buttonIndex)> onChosen;
    /// A text field shown in the alert (the message leaves room for it).
    AlertTextEntry textEntry = AlertTextEntry::None;
    /// For an alert with a text field: the text the field starts with (an address to confirm).
    QString initialText;
    /// For an alert with a text field: receives the button chosen and the text entered. Called instead of
    /// `onChosen` when set.
    std::function<void(int buttonIndex, const QString& enteredText)> onEntered;
};

/// Presents alerts to the guest or staff member. The answer comes later, on the main thread.
class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void show(AlertRequest alert) = 0;
    /// Takes every alert away unanswered (the kiosk returns to its start state); no answer is called.
    virtual void dismissAll() = 0;
};

} // namespace hallwise
