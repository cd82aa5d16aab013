/*
 * Checks parsed content against the shapes the kiosk relies on before any of it is stored, and
 * reads the update time out of a check record. isMainMenu and isFoodMenu both rest on
 * isRecordList, which recurses exactly one level into a child list. They also rest on
 * hasTextOrNothing, which lets a key be absent but not hold a value other than text.
 */
#include "menu/ContentRecords.h"

#include <limits>

namespace hallwise {

// An absent key passes, but a present key passes only as text, so `Image: 5` fails.
bool ContentRecords::hasTextOrNothing(const Dictionary& record, std::string_view key) {
    const Value* value = record.find(key);
    return !value || value->isString();
}

// An array of dictionaries whose `Image` is text when present and, when childKey is given, whose child
// list under that key (when present) is such an array of records too.
bool ContentRecords::isRecordList(const Value& list, std::string_view childKey) {
    const Array* records = list.asArray();
    if (!records)
        return false;
    for (const Value& record : *records) {
        const Dictionary* fields = record.asDictionary();
        if (!fields || !hasTextOrNothing(*fields, "Image"))
            return false;
        // Child lists are checked with an empty childKey, so the recursion stops after one level
        // and no grandchildren are walked.
        if (childKey.empty())
            continue;
        const Value* children = fields->find(childKey);
        // A record without the child key passes; one whose child value is not an array of such
        // records fails the whole list.
        if (children && !isRecordList(*children, {}))
            return false;
    }
    // An empty array counts as a valid record list.
    return true;
}

bool ContentRecords::isMainMenu(const Value& menu) {
    const Array* items = menu.asArray();
    // The count is tested before the walk, so seven or nine otherwise valid items fail at once.
    return items && items->size() == menuItemCount && isRecordList(menu, "SubMenu");
}

bool ContentRecords::isFoodMenu(const Value& lists) {
    const Array* parts = lists.asArray();
    if (!parts || parts->size() != foodListCount)
        return false;
    for (const Value& list : *parts) {
        if (!isRecordList(list, "SubFood"))
            return false;
        // isRecordList has just proved this list to be an array of dictionaries, so these
        // conversions see only those shapes.
        for (const Value& category : list.toArray()) {
            if (!hasTextOrNothing(category.toDictionary(), "BackgroundImage"))
                return false;
        }
    }
    return true;
}

bool ContentRecords::isSettings(const Value& fields) {
    return fields.isDictionary();
}

std::optional<std::int32_t> ContentRecords::updateTime(const Dictionary& record) {
    const Value& time = record["UpdateTime"];
    // Any value other than a number or text returns nothing before integer() is asked.
    if (!time.isNumber() && !time.isString())
        return std::nullopt;
    const auto value = time.integer();
    // The range test keeps the cast exact: a time of 3000000000 is above 2147483647 and returns
    // nothing rather than being cast.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

} // namespace hallwise
