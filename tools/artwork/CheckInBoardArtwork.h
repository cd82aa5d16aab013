#pragma once

namespace hallwise {

class ArtworkPainter;

/// The check-in boards: the fine rule between their rows.
class CheckInBoardArtwork {
public:
    /// A warm grey hairline that fades out at both ends, for the light rows.
    static void greyRule(ArtworkPainter& painter);
};

} // namespace hallwise
