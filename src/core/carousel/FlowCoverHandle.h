#pragma once

#include <QObject>

namespace hallwise {

class FlowCoverView;

/// Lets a renderer find a carousel model and hear when it must draw a frame. The model's draw handler is
/// taken by the handle; both live on the main thread, and the view must outlive the handle.
class FlowCoverHandle : public QObject {
    Q_OBJECT

public:
    explicit FlowCoverHandle(FlowCoverView& view, QObject* parent = nullptr);

    FlowCoverView& view() const { return m_view; }

signals:
    /// The offset or the tiles changed: draw a frame.
    void drawRequested();

private:
    FlowCoverView& m_view;
};

} // namespace hallwise
