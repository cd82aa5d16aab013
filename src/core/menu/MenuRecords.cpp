/*
 * Reads the main menu that NavMenu holds through a chain of lookups. item finds a record by
 * position, subMenu and subMenuEntry step down from it, and text and texts pull strings out of any
 * record. An out-of-range index or a value of the wrong type gives null or empty at each step, so
 * callers can chain the calls without checks of their own.
 */
#include "menu/MenuRecords.h"

#include "menu/NavMenu.h"

namespace hallwise {

MenuRecords::MenuRecords(const NavMenu& navMenu)
    : m_navMenu(navMenu) {}

const Array& MenuRecords::items() const {
    // Returns NavMenu's own array by reference, so a menu replaced later through setArrayNavMenu
    // shows through.
    return m_navMenu.arrayNavMenu();
}

const Dictionary* MenuRecords::item(int index) const {
    const Array& menu = items();
    if (index < 0 || index >= int(menu.size()))
        return nullptr;
    // An element that is not a dictionary also reads as null.
    return menu[std::size_t(index)].asDictionary();
}

const Array* MenuRecords::subMenu(int item) const {
    const Dictionary* record = this->item(item);
    const Value* entries = record ? record->find("SubMenu") : nullptr;
    return entries ? entries->asArray() : nullptr;
}

const Dictionary* MenuRecords::subMenuEntry(int item, int entry) const {
    const Array* entries = subMenu(item);
    if (!entries || entry < 0 || entry >= int(entries->size()))
        return nullptr;
    return (*entries)[std::size_t(entry)].asDictionary();
}

QStringList MenuRecords::subMenuTitles(int item) const {
    QStringList titles;
    if (const Array* entries = subMenu(item)) {
        for (const Value& entry : *entries) {
            const Dictionary* record = entry.asDictionary();
            // A non-dictionary entry adds an empty title, so list positions keep matching entry
            // indices.
            titles << (record ? text(*record, "SimpleTitle") : QString());
        }
    }
    return titles;
}

QString MenuRecords::text(const Dictionary& record, std::string_view key) {
    const Value* value = record.find(key);
    const std::string* string = value ? value->asString() : nullptr;
    return string ? QString::fromStdString(*string) : QString();
}

QStringList MenuRecords::texts(const Dictionary& record, std::string_view key) {
    QStringList result;
    const Value* value = record.find(key);
    if (const Array* array = value ? value->asArray() : nullptr) {
        for (const Value& element : *array) {
            // Non-string elements are skipped, so result positions can differ from array
            // positions.
            if (const std::string* string = element.asString())
                result << QString::fromStdString(*string);
        }
    }
    return result;
}

} // namespace hallwise
