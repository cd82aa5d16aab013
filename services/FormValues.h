#pragma once

#include "PageRequest.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hallwise::services {

/// How the front desk's pages read a form's values: texts of a bounded length as valid UTF-8, room numbers
/// and photos.
struct FormValues {
    /// The longest text (a name, an address line, a request, a note) a page keeps.
    static constexpr std::size_t longestText = 1024;
    /// The longest room number.
    static constexpr std::size_t longestRoomNumber = 6;

    /// The field's text as valid UTF-8; nothing when absent or longer than `longestText` bytes.
    static std::optional<std::string> text(const PageRequest& request, std::string_view name);
    /// The same, empty when absent.
    static std::optional<std::string> optionalText(const PageRequest& request, std::string_view name);
    /// The field's text when it is 1 to `longestRoomNumber` ASCII digits.
    static std::optional<std::string> roomNumber(const PageRequest& request, std::string_view name);
    /// The bytes of a file field that holds a JPEG or PNG picture; nothing for a text field or other bytes.
    static std::optional<std::string> picture(const PageRequest& request, std::string_view name);
};

} // namespace hallwise::services
