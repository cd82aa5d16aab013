#pragma once

#include <string>
#include <string_view>

namespace hallwise {

/// Text from outside (server answers, configured addresses, request paths) made fit for one log line.
/// Every log line that shows such text goes through here.
class Loggable {
public:
    /// The text with its control characters (C0, DEL, C1) and backslashes escaped ("\r", "\n", "\t",
    /// "\\", else "\xHH" or "\u00HH"), so that it can neither start a log line of its own nor drive the
    /// terminal that shows the log.
    static std::string text(std::string_view text);
    /// An address without its user name and password, query and fragment (which may carry credentials
    /// or guests' data), escaped as text() does. Also takes a bare path or a malformed address: whatever
    /// stands before an '@' ahead of the first '/' of the path is dropped.
    static std::string address(std::string_view url);
};

} // namespace hallwise
