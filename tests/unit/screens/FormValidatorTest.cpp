/*
 * Tests a form checker that gives each named input a rule of kind room number, text or message.
 * problem() returns the message for one text, or an empty string when the text passes. A validator
 * built from several rules checks a whole form through a lookup function and keeps one message for
 * each failing input. It emits errorsChanged whenever that set changes and tells the view the
 * longest text each input allows.
 */
#include "screens/FormValidator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace hallwise {
namespace {

using Kind = FormValidator::Kind;

// The message a room-number rule gives when it is built without one of its own.
const QString roomMessage = QStringLiteral("Enter a room number of 1 to 6 digits.");

TEST(FormValidatorTest, EachKindTakesWhatTheHotelsPagesKeep) {
    const FormValidator::Rule room{"room", Kind::RoomNumber};
    const FormValidator::Rule name{"name", Kind::Text, "Enter the name."};
    const FormValidator::Rule note{"note", Kind::Text};
    const FormValidator::Rule message{"message", Kind::Message};
    // A room number is 1 to 6 of the digits 0 to 9, with no trimming and no sign. A text rule that
    // carries its own message is required, and one without a message may be empty. Texts stop at
    // 341 characters and messages at 990, whether or not the input is required.
    const struct {
        const char* label;
        FormValidator::Rule rule;
        QString text;
        QString problem;
    } cases[] = {
        {"one digit", room, "1", {}},
        {"six digits", room, "000512", {}},
        {"seven digits", room, "1234567", roomMessage},
        {"a letter", room, "12A", roomMessage},
        {"a trailing blank is not trimmed", room, "512 ", roomMessage},
        {"a leading blank", room, " 512", roomMessage},
        {"a sign", room, "-12", roomMessage},
        {"empty room", room, "", roomMessage},
        {"digits of another script", room, QStringLiteral("\u0661\u0662"), roomMessage},
        {"required text empty", name, "", "Enter the name."},
        {"required text given", name, "Ana", {}},
        {"optional text empty", note, "", {}},
        {"longest text", note, QString(341, QLatin1Char('x')), {}},
        {"text one too long", name, QString(342, QLatin1Char('x')), "Use at most 341 characters."},
        {"longest message", message, QString(990, QLatin1Char('x')), {}},
        {"message one too long", message, QString(991, QLatin1Char('x')), "Use at most 990 characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // problem() returns an empty string for a passing text, so each case written with {}
        // expects no message.
        EXPECT_EQ(FormValidator::problem(c.rule, c.text), c.problem);
    }
}

// The longest text in the widest characters still fits the pages' byte limits: 1024 bytes for a text, and
// for a comment the name line with the message within 4000.
TEST(FormValidatorTest, TheLongestTextsFitInUtf8WhateverTheCharacters) {
    const QString widest = QStringLiteral("\u20ac");    // 3 bytes in UTF-8
    const QString emoji = QStringLiteral("\U0001F600"); // 2 characters, 4 bytes
    for (const QString& glyph : {widest, emoji}) {
        // Repeats the glyph as often as the character limit allows, counting UTF-16 units: 341
        // euro signs take 1023 bytes, and 170 two-unit emoji take 680.
        const QString text = glyph.repeated(FormValidator::textLength / int(glyph.size()));
        const QString message = glyph.repeated(FormValidator::messageLength / int(glyph.size()));
        EXPECT_LE(text.toUtf8().size(), 1024);
        // For the euro sign this comes to 6 + 1023 + 1 + 990 × 3 = 4000 bytes, exactly the limit.
        EXPECT_LE((QStringLiteral("Name: ") + text + QLatin1Char('\n') + message).toUtf8().size(), 4000);
    }
}

TEST(FormValidatorTest, ACheckMarksEveryFailedInputAndAnEditTakesOnlyItsMessageAway) {
    FormValidator validator({{"textFieldLastName", Kind::Text, "Enter the last name."},
                             {"textFieldRoomNumber", Kind::RoomNumber},
                             {"textFieldFirstName", Kind::Text}});
    QSignalSpy changes(&validator, &FormValidator::errorsChanged);
    QMap<QString, QString> texts{{"textFieldLastName", ""}, {"textFieldRoomNumber", "12A"}};

    // Inputs missing from the map read as empty through QMap::value, so the first name is checked
    // as empty text and passes, because its rule has no message.
    EXPECT_FALSE(validator.check([&](const QString& input) { return texts.value(input); }));
    EXPECT_EQ(validator.error("textFieldLastName"), QStringLiteral("Enter the last name."));
    EXPECT_EQ(validator.error("textFieldRoomNumber"), roomMessage);
    EXPECT_FALSE(validator.errors().contains("textFieldFirstName"));
    // One check emits errorsChanged once, however many inputs failed.
    EXPECT_EQ(changes.count(), 1);

    // edited drops only that input's message and emits a change, because a message was removed.
    validator.edited("textFieldRoomNumber");
    EXPECT_EQ(validator.error("textFieldRoomNumber"), QString());
    EXPECT_EQ(validator.error("textFieldLastName"), QStringLiteral("Enter the last name."));
    EXPECT_EQ(changes.count(), 2);
    validator.edited("textFieldFirstName");
    EXPECT_EQ(changes.count(), 2) << "an input without a message changes nothing";

    texts = {{"textFieldLastName", "Lee"}, {"textFieldRoomNumber", "512"}};
    EXPECT_TRUE(validator.check([&](const QString& input) { return texts.value(input); }));
    EXPECT_TRUE(validator.errors().isEmpty());

    // With every input empty, the check fails again on the required last name; clear then drops
    // every message.
    EXPECT_FALSE(validator.check([](const QString&) { return QString(); }));
    validator.clear();
    EXPECT_TRUE(validator.errors().isEmpty());
}

TEST(FormValidatorTest, TheViewReadsEachInputsLongestTextFromTheSameRules) {
    const FormValidator validator(
        {{"name", Kind::Text}, {"room", Kind::RoomNumber}, {"message", Kind::Message}});
    // The same limits problem() enforces: 341 for text, 6 digits for a room and 990 for a message.
    const QVariantMap expected{{"name", 341}, {"room", 6}, {"message", 990}};
    EXPECT_EQ(validator.maxLengths(), expected);
}

} // namespace
} // namespace hallwise
