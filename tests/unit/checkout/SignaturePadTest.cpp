/*
 * Checks SignaturePad, which turns touch events into line segments and emits `changed` whenever
 * its drawing changes. touchBegan only records where a stroke starts, or clears on a triple tap.
 * Each touchMoved adds one segment drawn 15 points up and to the left of the finger. clear empties
 * the segments but keeps the finger's last point.
 */
#include "checkout/SignaturePad.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace hallwise {
namespace {

TEST(SignaturePadTest, ATapThenADragDrawsFromFifteenPointsAboveAndLeftOfTheFinger) {
    SignaturePad pad;
    QSignalSpy changed(&pad, &SignaturePad::changed);
    pad.touchBegan({100, 200}, 1);
    EXPECT_TRUE(pad.empty()) << "a touch alone draws nothing";
    pad.touchMoved({120, 210});
    pad.touchMoved({150, 260});
    // (100, 200) and (120, 210), each less 15, give (85, 185)–(105, 195). The next segment starts
    // where the last one ended.
    const QList<QLineF> expected{QLineF(85, 185, 105, 195), QLineF(105, 195, 135, 245)};
    EXPECT_EQ(pad.segments(), expected);
    EXPECT_EQ(changed.count(), 2);

    // A new stroke starts where the new touch is, not where the last one ended.
    pad.touchBegan({300, 300}, 1);
    pad.touchMoved({310, 300});
    EXPECT_EQ(pad.segments().back(), QLineF(285, 285, 295, 285));
}

TEST(SignaturePadTest, OnlyATripleTapClearsTheSignature) {
    // Any tap count but 3, including 4, leaves the drawing and emits nothing.
    for (const int taps : {1, 2, 3, 4}) {
        SCOPED_TRACE(taps);
        SignaturePad pad;
        pad.touchBegan({10, 10}, 1);
        pad.touchMoved({40, 40});
        QSignalSpy changed(&pad, &SignaturePad::changed);
        pad.touchBegan({200, 100}, taps);
        EXPECT_EQ(pad.empty(), taps == 3);
        EXPECT_EQ(changed.count(), taps == 3 ? 1 : 0);
    }
}

TEST(SignaturePadTest, ClearEmptiesThePadAndTellsTheViewOnlyWhenThereWasSomething) {
    SignaturePad pad;
    QSignalSpy changed(&pad, &SignaturePad::changed);
    pad.clear();
    EXPECT_EQ(changed.count(), 0);
    pad.touchBegan({10, 10}, 1);
    pad.touchMoved({20, 20});
    pad.clear();
    EXPECT_TRUE(pad.empty());
    // One signal comes from the move and one from clearing a pad that held something.
    EXPECT_EQ(changed.count(), 2);
    // A move after the clear goes on from the finger's last point.
    pad.touchMoved({30, 20});
    EXPECT_EQ(pad.segments(), QList<QLineF>{QLineF(5, 5, 15, 5)});
}

} // namespace
} // namespace hallwise
