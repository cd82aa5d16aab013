/*
 * Routes a carousel view's draw calls into the handle's drawRequested signal, replacing any draw
 * handler the view held before.
 */
#include "carousel/FlowCoverHandle.h"

#include "carousel/FlowCoverView.h"

namespace hallwise {

FlowCoverHandle::FlowCoverHandle(FlowCoverView& view, QObject* parent)
    : QObject(parent)
    , m_view(view) {
    m_view.setDrawHandler([this] { emit drawRequested(); });
}

} // namespace hallwise
