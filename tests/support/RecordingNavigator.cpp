/*
 * Records navigator calls as text lines and always reports showing a screen as successful.
 */
#include "RecordingNavigator.h"

#include "json/JsonConvenience.h"

namespace hallwise::test {

bool RecordingNavigator::showScreen(std::string_view name, const Value& argument) {
    QString call = QStringLiteral("show ") + QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (!argument.isNull())
        call += QLatin1Char(' ') + QString::fromStdString(JSONFragment(argument).value_or("?"));
    m_calls.append(call);
    return true;
}

void RecordingNavigator::hideScreen(std::string_view name) {
    m_calls.append(QStringLiteral("hide ") + QString::fromUtf8(name.data(), qsizetype(name.size())));
}

} // namespace hallwise::test
