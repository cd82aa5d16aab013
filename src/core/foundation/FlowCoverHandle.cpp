/*
 * Turns the view's draw callback into the drawRequested signal; the callback captures this handle,
 * so the view must not call it after the handle is destroyed.
 */
#include "foundation/FlowCoverHandle.h"

#include "foundation/FlowCoverView.h"

namespace hallwise {

FlowCoverHandle::FlowCoverHandle(FlowCoverView& view, QObject* parent)
    : QObject(parent)
    , m_view(view) {
    m_view.setDrawHandler([this] { emit drawRequested(); });
}

} // namespace hallwise
