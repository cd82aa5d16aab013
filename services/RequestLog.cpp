#include "RequestLog.h"

#include "foundation/Loggable.h"

#include <QLoggingCategory>

#include <utility>

namespace hallwise::services {

namespace {

Q_LOGGING_CATEGORY(lcRequests, "hallwise.services.requests")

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
    std::string line = std::string(hostRoleSettingsKey(exchange.role)) + " " +
                       Loggable::text(exchange.method) + " " + Loggable::address(exchange.path);
    if (exchange.fields) {
        line += " [";
        const char* separator = "";
        for (const FormPart& part : *exchange.fields) {
            line += separator + Loggable::text(part.name) + (part.isFile() ? "(file)" : "") + "=" +
                    std::to_string(part.content.size()) + "B";
            separator = " ";
        }
        line += "]";
    }
    line += " -> " + std::to_string(exchange.status) + " " + std::to_string(exchange.answerSize) + "B";
    return line;
}

} // namespace hallwise::services
