#pragma once

#include "foundation/Value.h"

#include <QString>

#include <optional>
#include <string_view>

namespace hallwise {

class SettingsStore;

/// Reads one menu's goods: category records in display order, each with its `Type`, an optional
/// `BackgroundImage` (the first one) and its `SubFood` items. Goods of the wrong shape read as what they
/// hold of the right one: a category that is no record, or items that are no list, have no items.
class FoodGoods {
public:
    /// No goods.
    FoodGoods() = default;
    explicit FoodGoods(Value goods);
    /// The goods stored under the key; nothing when nothing was ever stored there.
    static std::optional<FoodGoods> read(const SettingsStore& settings, std::string_view key);

    const Value& value() const { return m_goods; }
    int categoryCount() const;
    /// The category record at the position; null outside the goods or when it is no record.
    const Dictionary* category(int index) const;
    int itemCount(int category) const;
    /// The item record; null when the category or the item is missing or no record.
    const Dictionary* item(int category, int index) const;
    /// The first category's `BackgroundImage`; empty when none.
    QString backgroundImage() const;

    /// An item's texts as the screens show them; empty when absent.
    static QString title(const Dictionary& item);
    static QString price(const Dictionary& item);
    static QString image(const Dictionary& item);
    /// `ContentOne`, `ContentTwo` or `ContentThree` (which 1 to 3).
    static QString content(const Dictionary& item, int which);

private:
    const Array* items(int category) const;

    Value m_goods;
};

} // namespace hallwise
