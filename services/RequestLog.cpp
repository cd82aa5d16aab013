#include "RequestLog.h"

#include <QLoggingCategory>

#include <utility>

namespace hallwise::services {

namespace {

Q_LOGGING_CATEGORY(lcRequests, "hallwise.services.requests")

// Paths come from the network: control characters would let a request forge log lines.
std::string printable(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        clean += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
    return clean;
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
    std::string line = std::string(hostRoleSettingsKey(exchange.role)) + " " + printable(exchange.method) +
                       " " + printable(exchange.path);
    if (exchange.fields) {
        line += " [";
        const char* separator = "";
        for (const FormPart& part : *exchange.fields) {
            line += separator + printable(part.name) + (part.isFile() ? "(file)" : "") + "=" +
                    std::to_string(part.content.size()) + "B";
            separator = " ";
        }
        line += "]";
    }
    line += " -> " + std::to_string(exchange.status) + " " + std::to_string(exchange.answerSize) + "B";
    return line;
}

} // namespace hallwise::services
