#pragma once

#include "menu/PopViewController.h"
#include "runtime/Lifetime.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace hallwise {

class Scheduler;

/// Where the main screen shows a content page: the viewer's controller while the page is open or fading
/// out, and the target state of the viewer and its dimming view.
class PopViewSlot : public QObject {
    Q_OBJECT
    /// The viewer's controller; null when no page is open (released after the fade-out).
    Q_PROPERTY(QObject* controller READ controller NOTIFY changed)
    /// Viewer alpha 1 and dimming 0.7, or both 0.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(int fadeMs READ fadeMs CONSTANT)

public:
    static constexpr std::chrono::milliseconds fade{500};
    using Factory = std::function<std::unique_ptr<PopViewController>()>;

    /// Without a factory no page opens. The scheduler must outlive the slot.
    PopViewSlot(Scheduler& scheduler, Factory makePopView, QObject* parent = nullptr);

    QObject* controller() const { return m_controller.get(); }
    bool shown() const { return m_shown; }
    static int fadeMs() { return int(fade.count()); }

    /// Opens the page in a new viewer, in place of one still shown or fading out.
    void show(const QString& title, const QString& content, const QStringList& images,
              const QString& fileName);
    /// Fades the page out; its viewer goes after the fade unless another page opened meanwhile.
    void hide();

signals:
    void changed();
    /// The page closed itself (its own count-down ran out): it was left alone.
    void closedByItself();

private:
    Scheduler& m_scheduler;
    Factory m_makePopView;
    std::unique_ptr<PopViewController> m_controller;
    bool m_shown = false;
    Lifetime m_pendingRelease;
};

} // namespace hallwise
