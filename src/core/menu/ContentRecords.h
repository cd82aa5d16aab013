#pragma once

#include "foundation/Value.h"

#include <cstdint>
#include <optional>

namespace hallwise {

/// The shapes that downloaded and stored content must have before the kiosk keeps it, and the update time
/// of an update check record. Only the keys this code walks are checked (`Image`, `SubMenu`,
/// `BackgroundImage`, `SubFood`); other keys are carried along as they are.
class ContentRecords {
public:
    static constexpr std::size_t menuItemCount = 8;
    static constexpr std::size_t foodListCount = 3;

    /// Exactly eight item dictionaries; each `Image` text when present, each `SubMenu` an array of entry
    /// dictionaries whose `Image` is text when present.
    static bool isMainMenu(const Value& menu);
    /// Exactly three arrays (dining, bar, mini bar) of category dictionaries; `Image` and `BackgroundImage`
    /// text when present, `SubFood` an array of item dictionaries whose `Image` is text when present.
    static bool isFoodMenu(const Value& lists);
    /// A dictionary of settings fields.
    static bool isSettings(const Value& fields);

    /// The record's `UpdateTime` (a number or a numeric text) when it is an integer that fits 32 bits.
    static std::optional<std::int32_t> updateTime(const Dictionary& record);

private:
    static bool hasTextOrNothing(const Dictionary& record, std::string_view key);
    static bool isRecordList(const Value& list, std::string_view childKey);
};

} // namespace hallwise
