/*
 * Checks ServiceOrderTally, which matches a send of several service orders against their answers.
 * start() opens a send, each orderSent() adds one outstanding order, and answerArrived() takes one
 * answer and returns true once the count of outstanding orders falls back to zero. A failed answer
 * whose ReponderWhat holds an issueId adds the service at that 1-based position to the error text,
 * one name per line in arrival order. Any other failure still marks the send failed but adds no
 * text.
 */
#include "services/ServiceOrderTally.h"

#include <gtest/gtest.h>

#include <vector>

namespace hallwise {
namespace {

const QStringList services = {QStringLiteral("Clean the Room"), QStringLiteral("Toothbrush"),
                              QStringLiteral("More Pillows!")};

// A delivered answer has code 1, with a page name in ReponderWhat.
Dictionary delivered() {
    return {{"ReponderWhat", Value("ServiceOrderCreate.php")}, {"ReponderCode", Value(1)}};
}

// A failed answer naming its order by issueId; issueId 3 maps to the third service, "More
// Pillows!".
Dictionary failedNaming(int issueId, int code = -2) {
    return {{"ReponderWhat", Value(Dictionary{{"issueId", Value(issueId)}})}, {"ReponderCode", Value(code)}};
}

// A failed answer carrying only text, which never reaches the error shown.
Dictionary failedSaying(const char* what, int code = 0) {
    return {{"ReponderWhat", Value(what)}, {"ReponderCode", Value(code)}};
}

// Sends `orders` orders, then hands the answers in; returns after how many answers the tally said it was
// complete.
int tallyOf(ServiceOrderTally& tally, int orders, const std::vector<Dictionary>& answers) {
    tally.start();
    for (int i = 0; i < orders; ++i)
        tally.orderSent();
    // Holds the 1-based position of the last answer that reported completion, or 0 if none did;
    // the tests expect it to equal the answer count.
    int completedAt = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (tally.answerArrived(answers[i]))
            completedAt = int(i) + 1;
    }
    return completedAt;
}

TEST(ServiceOrderTallyTest, AnswersInAnyOrderCompleteTheSendWithTheLastOne) {
    struct Case {
        const char* name;
        int orders;
        std::vector<Dictionary> answers;
        const char* error;
        bool failed;
    };
    const Case cases[] = {
        {"all delivered", 3, {delivered(), delivered(), delivered()}, "", false},
        {"failures name their services, one per line, in the order they came",
         3,
         {failedNaming(3), delivered(), failedNaming(1)},
         "More Pillows!\nClean the Room",
         true},
        {"a page name is never shown, yet the send failed",
         2,
         {failedSaying("ServiceOrderCreate.php"), delivered()},
         "",
         true},
        {"the names of failed services stay, the page names go",
         3,
         {failedSaying("ServiceOrderCreate.php", -2), failedNaming(2),
          failedSaying("ServiceOrderCreate.php")},
         "Toothbrush",
         true},
        {"an issue id the list does not have still fails the send",
         3,
         {failedNaming(0), failedNaming(4), failedNaming(-7)},
         "",
         true},
        {"no usable words at all", 1, {Dictionary{{"ReponderCode", Value("junk")}}}, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceOrderTally tally(services);
        // After the last answer no orders are outstanding, so serviceCount reads 0 in every case.
        EXPECT_EQ(tallyOf(tally, c.orders, c.answers), int(c.answers.size()));
        EXPECT_EQ(tally.serviceCount(), 0);
        EXPECT_EQ(tally.strServiceError(), QString::fromUtf8(c.error));
        EXPECT_EQ(tally.anyFailed(), c.failed);
    }
}

TEST(ServiceOrderTallyTest, ANewSendStartsCleanAndStrayAnswersAreIgnored) {
    ServiceOrderTally tally(services);
    EXPECT_EQ(tallyOf(tally, 1, {failedNaming(2)}), 1);
    EXPECT_EQ(tally.strServiceError(), QStringLiteral("Toothbrush"));

    // With nothing outstanding, a stray answer returns false and leaves both the count and the
    // earlier error text unchanged.
    EXPECT_FALSE(tally.answerArrived(failedNaming(1))) << "nothing is outstanding";
    EXPECT_EQ(tally.serviceCount(), 0);
    EXPECT_EQ(tally.strServiceError(), QStringLiteral("Toothbrush"));

    // start() clears the previous send's error text and failure flag, so an all-delivered send
    // reports no error.
    EXPECT_EQ(tallyOf(tally, 2, {delivered(), delivered()}), 2);
    EXPECT_EQ(tally.strServiceError(), QString());
    EXPECT_FALSE(tally.anyFailed());
}

} // namespace
} // namespace hallwise
