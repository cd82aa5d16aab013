#pragma once

#include <QString>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

namespace hallwise::test {

/// Collects every log line written while it lives, of every category and level (all are switched on).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line, each followed by a line feed.
    QString text() const;
    /// The messages of one category, in order.
    std::vector<std::string> lines(std::string_view category) const;

private:
    struct Line {
        std::string category;
        QString message;
    };
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline std::vector<Line> s_lines;
    QtMessageHandler m_previous;
};

} // namespace hallwise::test
