/*
 * Installs a Qt message handler for its lifetime that appends each log line with its category to a
 * static list, and switches every category on so no line is filtered out before it arrives.
 */
#include "LogCapture.h"

#include <QLoggingCategory>

namespace hallwise::test {

LogCapture::LogCapture() {
    // The list is static so the plain-function handler can reach it; clearing drops lines left by
    // an earlier capture.
    s_lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
}

QString LogCapture::text() const {
    QString all;
    for (const Line& line : s_lines)
        all += line.message + '\n';
    return all;
}

std::vector<std::string> LogCapture::lines(std::string_view category) const {
    std::vector<std::string> messages;
    for (const Line& line : s_lines) {
        if (line.category == category)
            messages.push_back(line.message.toStdString());
    }
    return messages;
}

void LogCapture::handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
    s_lines.push_back({context.category ? context.category : "", message});
}

} // namespace hallwise::test
