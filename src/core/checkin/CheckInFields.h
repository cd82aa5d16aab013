#pragma once

#include "forms/FormField.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <string_view>
#include <vector>

namespace hallwise {

/// The sixteen texts of the guest's check-in form, each under the name of its input and sent under its
/// form field name, in the order the form sends them.
class CheckInFields {
public:
    struct Entry {
        /// The input's name, as the view and the controller call it ("textFieldFirstName1").
        std::string_view input;
        /// The form field it is sent as ("nameFirst1").
        std::string_view field;
    };

    static constexpr std::array<Entry, 16> entries{{
        {"textFieldFirstName1", "nameFirst1"},
        {"textFieldLastName1", "nameLast1"},
        {"textFieldFirstName2", "nameFirst2"},
        {"textFieldLastName2", "nameLast2"},
        {"textFieldFirstName3", "nameFirst3"},
        {"textFieldLastName3", "nameLast3"},
        {"textFieldAddress", "address"},
        {"textFieldCity", "city"},
        {"textFieldState", "state"},
        {"textFieldZipCode", "zip"},
        {"textFieldPhone", "phone"},
        {"textFieldNights", "nights"},
        {"textFieldEmail", "email"},
        {"textFieldSpecial1", "special1"},
        {"textFieldSpecial2", "special2"},
        {"textFieldSpecial3", "special3"},
    }};

    /// Sets the text of the named input; false (nothing changed) for an unknown name or the same text.
    bool set(const QString& input, const QString& text);
    /// The text of the named input; empty for an unknown name.
    QString text(const QString& input) const;
    /// Empties every text; false when all were empty already.
    bool clear();
    /// The texts by input name, for the view.
    QVariantMap byInput() const;
    /// One text field per input, in the form's order.
    std::vector<FormField> formFields() const;

private:
    static int indexOf(const QString& input);

    std::array<QString, entries.size()> m_texts;
};

} // namespace hallwise
