#pragma once

#include <QObject>

namespace hallwise {

/// How far a form moves for the on-screen keyboard: the least shift that shows the field being typed in
/// whole between the top bar and the keyboard, and how far a list scrolls to show a field it holds. The
/// views hand it plain numbers in one coordinate system; it never moves a form down.
class KeyboardLift : public QObject {
    Q_OBJECT
    /// The height of the main screen's top bar, which a lifted field stays below.
    Q_PROPERTY(double topBarHeight READ topBarHeight CONSTANT)
    /// The room kept between a field and the keyboard's top.
    Q_PROPERTY(double keyboardGap READ keyboardGap CONSTANT)

public:
    static constexpr double topBarHeightAtRest = 56;
    static constexpr double keyboardGapAtRest = 8;

    using QObject::QObject;

    double topBarHeight() const { return topBarHeightAtRest; }
    double keyboardGap() const { return keyboardGapAtRest; }

    /// The least shift (up is positive) that brings the span [top, bottom] inside [bandTop, bandBottom]; a
    /// span taller than the band shows its top.
    static double shiftInto(double top, double bottom, double bandTop, double bandBottom);
    /// How far a form lifts so that the field [top, bottom] (where it stands at rest) lies between the top
    /// bar's bottom `clearTop` and the keyboard's top; never below zero.
    static double liftFor(double top, double bottom, double clearTop, double keyboardTop);

    Q_INVOKABLE double shift(double top, double bottom, double bandTop, double bandBottom) const {
        return shiftInto(top, bottom, bandTop, bandBottom);
    }
    Q_INVOKABLE double lift(double top, double bottom, double clearTop, double keyboardTop) const {
        return liftFor(top, bottom, clearTop, keyboardTop);
    }
};

} // namespace hallwise
