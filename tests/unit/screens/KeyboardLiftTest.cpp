/*
 * Checks two calculations used when the on-screen keyboard opens. The first is how far a form
 * moves up so that its focused field fits between the top bar and the keyboard. The second is how
 * far a list scrolls, either way, so that a field lies within its visible span.
 */
#include "screens/KeyboardLift.h"

#include <gtest/gtest.h>

namespace hallwise {
namespace {

// The keyboard's top at 420 and the top bar's bottom at 56: the free band for a field is [56, 412].
constexpr double clearTop = 56;
constexpr double keyboardTop = 420;

TEST(KeyboardLiftTest, AFormMovesOnlyAsFarAsTheFocusedFieldNeeds) {
    const struct {
        const char* label;
        double top;
        double bottom;
        double lift;
    } cases[] = {
        {"a field well above the keyboard stays", 100, 140, 0},
        {"a field that ends right at the gap stays", 372, 412, 0},
        {"a field one point into the gap", 373, 413, 1},
        {"a field under the keyboard comes up to just above it", 600, 640, 228},
        {"a field beneath the screen's bottom", 760, 800, 388},
        {"a field taller than the band shows its top below the top bar", 300, 800, 244},
        {"a field under the top bar at rest is not moved down", 20, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // For the field at 600–640, the bottom must end at 412, so the lift is 640 − 412 = 228.
        // The taller field at 300–800 is lifted only 300 − 56 = 244, so its top stays visible
        // below the bar.
        const double lift = KeyboardLift::liftFor(c.top, c.bottom, clearTop, keyboardTop);
        EXPECT_DOUBLE_EQ(lift, c.lift);
        // A lifted field never goes under the top bar.
        if (c.lift > 0) {
            EXPECT_GE(c.top - lift, clearTop);
        }
    }
}

TEST(KeyboardLiftTest, AListScrollsEitherWayToShowAField) {
    const struct {
        const char* label;
        double top;
        double bottom;
        double shift;
    } cases[] = {
        {"inside the list: no scroll", 10, 50, 0},
        {"below the list's bottom: scrolls down", 480, 540, 40},
        {"above the list's top: scrolls back up", -30, 10, -30},
        {"taller than the list: its top shows", 100, 700, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The list spans 0 to 500. A field at 480–540 needs 540 − 500 = 40 down, one at −30 to 10
        // needs 30 back up, and one at 100–700 is shifted by its top, 100.
        EXPECT_DOUBLE_EQ(KeyboardLift::shiftInto(c.top, c.bottom, 0, 500), c.shift);
    }
}

} // namespace
} // namespace hallwise
