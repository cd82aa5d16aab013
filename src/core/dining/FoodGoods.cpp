/*
 * Wraps one stored Value and reads it through lookups that accept any shape. Each accessor narrows
 * the value to an array or dictionary and falls back to zero, null or empty text when the shape
 * does not fit. at is the single bounds check that both the category and the item lookups share.
 * The static text readers take an item record and pass its field to TextConversion::displayText.
 */
#include "dining/FoodGoods.h"

#include "foundation/TextConversion.h"
#include "settings/SettingsStore.h"

namespace hallwise {

namespace {

// A null array, a negative index or one at or past the size gives the shared null value. For
// example, index 5 in a five-element array gives null, which asDictionary then turns into nullptr.
const Value& at(const Array* array, int index) {
    if (!array || index < 0 || std::size_t(index) >= array->size())
        return Value::nullValue();
    return (*array)[std::size_t(index)];
}

} // namespace

FoodGoods::FoodGoods(Value goods)
    : m_goods(std::move(goods)) {}

std::optional<FoodGoods> FoodGoods::read(const SettingsStore& settings, std::string_view key) {
    std::optional<Value> stored = settings.objectForKey(key);
    // Only a missing key gives nullopt; a stored value of any shape still makes goods.
    if (!stored)
        return std::nullopt;
    return FoodGoods(std::move(*stored));
}

int FoodGoods::categoryCount() const {
    const Array* categories = m_goods.asArray();
    return categories ? int(categories->size()) : 0;
}

const Dictionary* FoodGoods::category(int index) const {
    return at(m_goods.asArray(), index).asDictionary();
}

const Array* FoodGoods::items(int category) const {
    const Dictionary* record = this->category(category);
    return record ? (*record)["SubFood"].asArray() : nullptr;
}

int FoodGoods::itemCount(int category) const {
    const Array* list = items(category);
    return list ? int(list->size()) : 0;
}

const Dictionary* FoodGoods::item(int category, int index) const {
    return at(items(category), index).asDictionary();
}

QString FoodGoods::backgroundImage() const {
    // Only category 0 is consulted; goods with no categories give empty text.
    const Dictionary* first = category(0);
    return first ? TextConversion::displayText((*first)["BackgroundImage"]) : QString();
}

QString FoodGoods::title(const Dictionary& item) {
    return TextConversion::displayText(item["Title"]);
}

QString FoodGoods::price(const Dictionary& item) {
    return TextConversion::displayText(item["Price"]);
}

QString FoodGoods::image(const Dictionary& item) {
    return TextConversion::displayText(item["Image"]);
}

QString FoodGoods::content(const Dictionary& item, int which) {
    static constexpr std::string_view keys[] = {"ContentOne", "ContentTwo", "ContentThree"};
    // A which outside 1 to 3 returns empty instead of indexing past keys; which 2 reads keys[1],
    // "ContentTwo".
    if (which < 1 || which > 3)
        return {};
    return TextConversion::displayText(item[keys[which - 1]]);
}

} // namespace hallwise
