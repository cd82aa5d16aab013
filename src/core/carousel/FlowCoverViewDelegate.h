#pragma once

#include "content/Image.h"

#include <QtGlobal>

namespace hallwise {

class FlowCoverView;

/// The carousel's source of tiles and receiver of its events; called on the main thread. Indexes handed
/// to it are always within 0 to n - 1.
class FlowCoverViewDelegate {
public:
    virtual ~FlowCoverViewDelegate() = default;

    /// The number of tiles n.
    virtual qint32 flowCoverNumberImages(FlowCoverView& view) = 0;
    /// The picture of the tile at the index.
    virtual Image flowCoverCover(FlowCoverView& view, qint32 index) = 0;
    /// The centred tile was tapped.
    virtual void flowCoverDidSelect(FlowCoverView& view, qint32 index) = 0;
    /// The tile now centred after a scroll settles.
    virtual void flowCoverCurrentIndex(FlowCoverView& view, qint32 index) = 0;
};

} // namespace hallwise
