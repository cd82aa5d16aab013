/*
 * Builds one log line for each exchange and hands it to a sink, by default the
 * hallwise.services.requests category. Each text from the request is first cut by shortened and
 * then escaped by Loggable: the method and field names with Loggable::text, the path with
 * Loggable::address.
 */
#include "RequestLog.h"

#include "foundation/Loggable.h"

#include <QLoggingCategory>

#include <algorithm>
#include <string_view>
#include <utility>

namespace hallwise::services {

namespace {

Q_LOGGING_CATEGORY(lcRequests, "hallwise.services.requests")

// The text cut to at most `RequestLog::longestQuote` bytes (at a character's start) and marked when cut.
std::pair<std::string_view, std::string_view> shortened(std::string_view text) {
    if (text.size() <= RequestLog::longestQuote) {
        return {text, {}};
    }
    std::size_t end = RequestLog::longestQuote;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut never splits a character.
    // Example: if byte 200 continues a character that began at byte 199, 199 bytes are kept.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return {text.substr(0, end), "..."};
}

std::string quoted(std::string_view text) {
    const auto [kept, mark] = shortened(text);
    // The mark is added after escaping, so "..." is itself neither escaped nor cut.
    return Loggable::text(kept) + std::string(mark);
}

std::string quotedAddress(std::string_view address) {
    const auto [kept, mark] = shortened(address);
    return Loggable::address(kept) + std::string(mark);
}

} // namespace

RequestLog::RequestLog()
    : m_sink([](const std::string& line) { qCInfo(lcRequests, "%s", line.c_str()); }) {}

RequestLog::RequestLog(Sink sink)
    : m_sink(std::move(sink)) {}

void RequestLog::record(const Exchange& exchange) const {
    m_sink(lineFor(exchange));
}

std::string RequestLog::lineFor(const Exchange& exchange) {
    // Everything here comes from the network: a request line may even carry an absolute address.
    std::string line = std::string(hostRoleSettingsKey(exchange.role)) + " " + quoted(exchange.method) + " " +
                       quotedAddress(exchange.path);
    // A null fields pointer writes no brackets at all, while an empty list writes " []".
    if (exchange.fields) {
        line += " [";
        const char* separator = "";
        const std::size_t listed = std::min(exchange.fields->size(), mostFieldsListed);
        for (std::size_t index = 0; index < listed; ++index) {
            const FormPart& part = (*exchange.fields)[index];
            line += separator + quoted(part.name) + (part.isFile() ? "(file)" : "") + "=" +
                    std::to_string(part.content.size()) + "B";
            separator = " ";
        }
        if (listed < exchange.fields->size()) {
            // Example: 45 fields list the first 40, then " and 5 more".
            line += " and " + std::to_string(exchange.fields->size() - listed) + " more";
        }
        line += "]";
    }
    line += " -> " + std::to_string(exchange.status) + " " + std::to_string(exchange.answerSize) + "B";
    return line;
}

} // namespace hallwise::services
