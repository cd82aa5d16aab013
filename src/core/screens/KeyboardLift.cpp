#include "KeyboardLift.h"

#include <algorithm>

namespace hallwise {

double KeyboardLift::shiftInto(double top, double bottom, double bandTop, double bandBottom) {
    const double shift = std::max(0.0, bottom - bandBottom);
    // Above the band, or too tall for it: its top (the caption, the first line) wins over its bottom.
    return top - shift < bandTop ? top - bandTop : shift;
}

double KeyboardLift::liftFor(double top, double bottom, double clearTop, double keyboardTop) {
    return std::max(0.0, shiftInto(top, bottom, clearTop, keyboardTop - keyboardGapAtRest));
}

} // namespace hallwise
