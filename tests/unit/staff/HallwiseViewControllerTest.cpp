/*
 * Drives HallwiseViewController with a ManualScheduler, so time moves only when a test calls
 * advance. Clicking option tags 1000–1004, or companion tags 900–904 which map to the option with
 * the same last digit, fades every other pair to alpha 0. At 600 ms the controller emits
 * menuRequested with the option tag and restores every alpha to 1. Disabled options, unknown tags
 * and clicks during a fade start nothing, and requests records every emission.
 */
#include "staff/HallwiseViewController.h"

#include "ManualScheduler.h"

#include <QObject>

#include <gtest/gtest.h>

#include <vector>

namespace hallwise {
namespace {

using namespace std::chrono_literals;

class HallwiseViewControllerTest : public ::testing::Test {
protected:
    // The connection is made once in the constructor, so every test sees every menuRequested
    // emission.
    HallwiseViewControllerTest() {
        QObject::connect(&controller, &HallwiseViewController::menuRequested,
                         [this](int option) { requests.push_back(option); });
    }

    /// Every option and companion other than the option's pair is at `others`, the pair at 1.
    void expectAlphas(int optionTag, double others) {
        for (int k = 0; k < HallwiseViewController::optionCount; ++k) {
            // Addition binds before ==, so this compares 1000 + k with optionTag.
            const double expected = 1000 + k == optionTag ? 1.0 : others;
            EXPECT_EQ(controller.alphaOf(1000 + k), expected) << "option " << 1000 + k;
            EXPECT_EQ(controller.alphaOf(900 + k), expected) << "companion " << 900 + k;
            EXPECT_EQ(controller.optionAlphas().at(k).toDouble(), expected);
            EXPECT_EQ(controller.companionAlphas().at(k).toDouble(), expected);
        }
    }

    test::ManualScheduler scheduler;
    // Declared after the scheduler, so the controller is built with a scheduler that already
    // exists.
    HallwiseViewController controller{scheduler};
    std::vector<int> requests;
};

TEST_F(HallwiseViewControllerTest, ClickFadesTheOthersThenOpensAndShowsAllAgain) {
    struct Case {
        int tag;
        int option;
        std::vector<int> requested;
    };
    // A companion tag 900 + k opens the option 1000 + k.
    const Case cases[] = {
        {1000, 1000, {1000}}, {1001, 1001, {1001}}, {1002, 1002, {1002}}, {1003, 1003, {1003}},
        {1004, 1004, {1004}}, {900, 1000, {1000}},  {901, 1001, {1001}},  {902, 1002, {1002}},
        {903, 1003, {1003}},  {904, 1004, {1004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        requests.clear();

        controller.btnClick(c.tag);
        EXPECT_TRUE(controller.fading());
        expectAlphas(c.option, 0.0);

        // Nothing has happened at 599 ms, and the request comes exactly at 600 ms.
        scheduler.advance(599ms);
        EXPECT_TRUE(requests.empty());
        expectAlphas(c.option, 0.0);

        scheduler.advance(1ms);
        EXPECT_EQ(requests, c.requested);
        EXPECT_FALSE(controller.fading());
        expectAlphas(c.option, 1.0);
        // No timer is left waiting once the menu has been requested.
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

TEST_F(HallwiseViewControllerTest, FadeLastsOneSecond) {
    EXPECT_EQ(controller.fadeDurationMs(), 1000);
}

// The later clicks at 300 ms fall inside the running fade and are dropped, so only 1001 is
// requested.
TEST_F(HallwiseViewControllerTest, ClicksDuringAFadeAreIgnored) {
    controller.btnClick(1001);
    scheduler.advance(300ms);
    controller.btnClick(1002);
    controller.btnClick(903);
    scheduler.advance(2s);
    EXPECT_EQ(requests, std::vector<int>{1001});
}

TEST_F(HallwiseViewControllerTest, DisabledOptionsAndTheirCompanionsDoNothing) {
    int enabledSpy = 0;
    QObject::connect(&controller, &HallwiseViewController::optionsEnabledChanged,
                     [&enabledSpy] { ++enabledSpy; });
    controller.setOptionEnabled(1001, false);
    controller.setOptionEnabled(1003, false);
    controller.setOptionEnabled(1003, false); // no change
    controller.setOptionEnabled(999, false);  // unknown
    // Only real changes emit the signal: a repeated setting and an unknown tag do not, so there
    // are 2 emissions.
    EXPECT_EQ(enabledSpy, 2);
    // Positions 1 and 3 in the list stand for options 1001 and 1003.
    EXPECT_EQ(controller.optionsEnabled(), (QVariantList{true, false, true, false, true}));

    for (int tag : {1001, 901, 1003, 903}) {
        SCOPED_TRACE(tag);
        controller.btnClick(tag);
        EXPECT_FALSE(controller.fading());
        // Tags below 950 are companions and map to their option by adding 100.
        expectAlphas(tag < 950 ? tag + 100 : tag, 1.0);
    }
    scheduler.advance(2s);
    EXPECT_TRUE(requests.empty());

    controller.btnClick(1002);
    scheduler.advance(600ms);
    EXPECT_EQ(requests, std::vector<int>{1002});
}

// The controller checks the option again when the fade ends, so disabling it mid-fade prevents the
// request but still restores the alphas.
TEST_F(HallwiseViewControllerTest, AnOptionDisabledDuringTheFadeIsNotOpened) {
    controller.btnClick(1000);
    controller.setOptionEnabled(1000, false);
    scheduler.advance(600ms);
    EXPECT_TRUE(requests.empty());
    expectAlphas(1000, 1.0);
}

TEST_F(HallwiseViewControllerTest, UnknownTagsDoNothing) {
    // The tags lie just outside both ranges and in the gap between them.
    for (int tag : {0, 899, 905, 949, 950, 999, 1005, 2000}) {
        SCOPED_TRACE(tag);
        controller.btnClick(tag);
        EXPECT_FALSE(controller.fading());
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
    // alphaOf returns -1 for a tag that names no option or companion.
    EXPECT_EQ(controller.alphaOf(905), -1);
    EXPECT_EQ(controller.alphaOf(1005), -1);
}

TEST_F(HallwiseViewControllerTest, TwoFingerSwipeAsksForEmailSettingsWhenEnabled) {
    int swipeSpy = 0;
    QObject::connect(&controller, &HallwiseViewController::emailSettingsRequested,
                     [&swipeSpy] { ++swipeSpy; });
    // Email settings start enabled, so the first swipe emits the signal.
    controller.handleSwipeFrom();
    EXPECT_EQ(swipeSpy, 1);
    controller.setEmailSettingsEnabled(false);
    controller.handleSwipeFrom();
    EXPECT_EQ(swipeSpy, 1);
}

} // namespace
} // namespace hallwise
