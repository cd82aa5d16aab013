/*
 * Checks a form's text inputs against per-input rules and keeps their error messages in a map
 * keyed by input name, announced only when the map changes. `check` gets each input's text from a
 * caller-supplied function, and `checkProperties` reads it from the form's QObject properties of
 * those names. `edited` removes one input's error, and `maxLengths` reports every input's limit
 * for the view.
 */
#include "screens/FormValidator.h"

#include <algorithm>

namespace hallwise {

namespace {

QString nameOf(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

FormValidator::FormValidator(std::vector<Rule> rules, QObject* parent)
    : QObject(parent)
    , m_rules(std::move(rules)) {}

QString FormValidator::problem(const Rule& rule, const QString& text) {
    const int longest = maxLength(rule.kind);
    // Room numbers accept only ASCII digits: with a limit of 4, "", "12a" and "12345" all fail.
    if (rule.kind == Kind::RoomNumber) {
        // Blanks are not trimmed: the guest sees what would be sent and what to change.
        if (text.isEmpty() || text.size() > longest || !allDigits(text))
            return QStringLiteral("Enter a room number of 1 to %1 digits.").arg(longest);
        return {};
    }
    // An empty input with no `missing` message passes, so the field is optional.
    if (text.isEmpty() && !rule.missing.empty())
        return QString::fromUtf8(rule.missing.data(), qsizetype(rule.missing.size()));
    // Size counts UTF-16 code units, not visible characters.
    if (text.size() > longest)
        return QStringLiteral("Use at most %1 characters.").arg(longest);
    return {};
}

bool FormValidator::check(const std::function<QString(const QString& input)>& textOf) {
    QVariantMap errors;
    for (const Rule& rule : m_rules) {
        const QString input = nameOf(rule.input);
        // A later rule for the same input overwrites an earlier rule's message.
        if (const QString message = problem(rule, textOf(input)); !message.isEmpty())
            errors.insert(input, message);
    }
    const bool passed = errors.isEmpty();
    setErrors(std::move(errors));
    return passed;
}

bool FormValidator::checkProperties(const QObject& form) {
    // A property the form lacks reads as an empty string.
    return check(
        [&form](const QString& input) { return form.property(input.toLatin1().constData()).toString(); });
}

void FormValidator::edited(const QString& input) {
    if (!m_errors.contains(input))
        return;
    // The map is copied and reassigned so that setErrors notices the change and signals it.
    QVariantMap errors = m_errors;
    errors.remove(input);
    setErrors(std::move(errors));
}

void FormValidator::clear() {
    setErrors({});
}

QVariantMap FormValidator::maxLengths() const {
    QVariantMap lengths;
    for (const Rule& rule : m_rules)
        lengths.insert(nameOf(rule.input), maxLength(rule.kind));
    return lengths;
}

void FormValidator::setErrors(QVariantMap errors) {
    if (errors == m_errors)
        return;
    m_errors = std::move(errors);
    emit errorsChanged();
}

} // namespace hallwise
