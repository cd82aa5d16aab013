/*
 * Holds the sixteen form texts in an array parallel to the entries table. The input name is looked
 * up by a linear search, and the table's order is the order of the form fields sent.
 */
#include "checkin/CheckInFields.h"

namespace hallwise {

int CheckInFields::indexOf(const QString& input) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The names are compared as Latin-1, and an unknown name gives -1.
        if (input == QLatin1String(entries[i].input.data(), qsizetype(entries[i].input.size())))
            return int(i);
    }
    return -1;
}

bool CheckInFields::set(const QString& input, const QString& text) {
    const int index = indexOf(input);
    // Returning false for an unchanged text lets callers skip change notifications.
    if (index < 0 || m_texts[std::size_t(index)] == text)
        return false;
    m_texts[std::size_t(index)] = text;
    return true;
}

QString CheckInFields::text(const QString& input) const {
    const int index = indexOf(input);
    return index < 0 ? QString() : m_texts[std::size_t(index)];
}

bool CheckInFields::clear() {
    bool changed = false;
    for (QString& text : m_texts) {
        // Every text is cleared even after changed has become true; the flag only records whether
        // any text was non-empty.
        changed = changed || !text.isEmpty();
        text.clear();
    }
    return changed;
}

QVariantMap CheckInFields::byInput() const {
    QVariantMap map;
    for (std::size_t i = 0; i < entries.size(); ++i)
        map.insert(QString::fromLatin1(entries[i].input.data(), qsizetype(entries[i].input.size())),
                   m_texts[i]);
    return map;
}

std::vector<FormField> CheckInFields::formFields() const {
    std::vector<FormField> fields;
    fields.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        fields.push_back(FormField::text(std::string(entries[i].field), m_texts[i].toStdString()));
    return fields;
}

} // namespace hallwise
