#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <string_view>
#include <vector>

namespace hallwise {

/// What a form checks before it goes out: each input's rule, the longest text it takes (the view's
/// maximumLength reads the same table) and a short message under each input that fails, gone once the
/// input is edited. The lengths are those the hotel's pages keep, so a text that passes is never refused
/// for its size.
class FormValidator : public QObject {
    Q_OBJECT
    /// The message of each failed input, by input name; an input that passed has none.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    /// The longest text of each input, by input name.
    Q_PROPERTY(QVariantMap maxLengths READ maxLengths CONSTANT)

public:
    enum class Kind {
        /// A name, an address line, a request.
        Text,
        /// A message that travels with a name in one comment.
        Message,
        /// 1 to 6 digits.
        RoomNumber,
    };

    struct Rule {
        /// The input's name, as the view and the controller call it.
        std::string_view input;
        Kind kind;
        /// The message of an empty input; an input without one may stay empty.
        std::string_view missing = {};
    };

    /// The hotel's pages keep 1024 bytes of UTF-8 per text; one character takes at most 3 bytes (a
    /// surrogate pair 4 for two), so 341 characters always fit.
    static constexpr int textLength = 341;
    /// The service bridge keeps 4000 bytes of comment, which holds "Name: ", a name and a line break
    /// before the message.
    static constexpr int messageLength = 990;
    static constexpr int roomNumberLength = 6;

    static constexpr int maxLength(Kind kind) {
        switch (kind) {
        case Kind::Message:
            return messageLength;
        case Kind::RoomNumber:
            return roomNumberLength;
        case Kind::Text:
            break;
        }
        return textLength;
    }

    /// What is wrong with the text under the rule; empty when it passes.
    static QString problem(const Rule& rule, const QString& text);

    explicit FormValidator(std::vector<Rule> rules, QObject* parent = nullptr);

    /// Checks every input's text (`textOf` gives it by input name); the messages replace the earlier
    /// ones. True when every text passes.
    bool check(const std::function<QString(const QString& input)>& textOf);
    /// The same for a form whose texts are its properties, named after the inputs.
    bool checkProperties(const QObject& form);
    /// The guest edited the input: its message goes.
    void edited(const QString& input);
    /// Every message goes (the form was emptied).
    void clear();
    /// The input's message; empty when it has none.
    QString error(const QString& input) const { return m_errors.value(input).toString(); }

    const QVariantMap& errors() const { return m_errors; }
    QVariantMap maxLengths() const;

signals:
    void errorsChanged();

private:
    void setErrors(QVariantMap errors);

    std::vector<Rule> m_rules;
    QVariantMap m_errors;
};

} // namespace hallwise
