/*
 * Holds the controller of the content page shown on the main screen. It makes a fresh one for each
 * show and releases it only after the fade-out. The Lifetime guard ties each delayed release to
 * one hide, and show drops it, so an older hide never releases a newer page.
 */
#include "menu/PopViewSlot.h"

#include "runtime/Scheduler.h"

namespace hallwise {

PopViewSlot::PopViewSlot(Scheduler& scheduler, Factory makePopView, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_makePopView(std::move(makePopView)) {}

void PopViewSlot::show(const QString& title, const QString& content, const QStringList& images,
                       const QString& fileName) {
    if (!m_makePopView)
        return;
    m_pendingRelease.dropPending();
    // The old controller stays alive in previous until show returns, after the new one has
    // replaced it.
    const auto previous = std::move(m_controller);
    m_controller = m_makePopView();
    // A factory that returns null leaves no controller and does not change shown; changed still
    // tells the view the controller is gone.
    if (!m_controller) {
        emit changed();
        return;
    }
    m_controller->setStrContent(content);
    m_controller->setArrayImages(images);
    m_controller->setLabelTitle(title);
    m_controller->setStrLocalFileName(fileName);
    connect(m_controller.get(), &PopViewController::closeRequested, this, [this] {
        hide();
        emit closedByItself();
    });
    m_controller->reloadContent();
    m_shown = true;
    emit changed();
}

void PopViewSlot::hide() {
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
    m_pendingRelease.dropPending();
    m_scheduler.after(fade, this, m_pendingRelease.guard([this] {
        const auto released = std::move(m_controller);
        emit changed();
    }));
}

} // namespace hallwise
