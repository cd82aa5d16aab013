#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace hallwise {

/// One alert: its texts, its buttons from left to right, its tag, and what to do with the chosen button.
struct AlertRequest {
    QString title;
    QString message;
    QStringList buttons;
    int tag = 0;
    /// Receives the index of the button chosen (into `buttons`); may be empty.
    std::function<void(int buttonIndex)> onChosen;
};

/// Presents alerts to the guest or staff member. The answer comes later, on the main thread.
class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void show(AlertRequest alert) = 0;
};

} // namespace hallwise
