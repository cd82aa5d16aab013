#pragma once

namespace hallwise {

class ArtworkPainter;

/// The guest's check-in form: the card picture shown (and sent) until a photo is taken, the camera button,
/// the button that adds a row and the pictures the text inputs are drawn on.
class CheckInArtwork {
public:
    /// A payment card seen from the front on ivory: gold chip, an espresso stripe of blank digits, no
    /// number anyone could mistake for a real one.
    static void cardPlaceholder(ArtworkPainter& painter);
    /// The demo's stand-in for a camera: a photo of a sample card lying on a desk, the picture that
    /// `make demo` hands to the kiosk's picture-file camera.
    static void demoCardPhoto(ArtworkPainter& painter);
    /// A small gold camera on an espresso plate.
    static void cameraButton(ArtworkPainter& painter);
    /// A gold disc with an espresso plus.
    static void addButton(ArtworkPainter& painter);
    /// A white text box with a slightly sunken top edge and a thin gold rim; drawn at each input's size.
    static void inputBox(ArtworkPainter& painter);
};

} // namespace hallwise
