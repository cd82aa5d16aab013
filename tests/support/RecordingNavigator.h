#pragma once

#include "screens/ScreenNavigator.h"

#include <QStringList>

namespace hallwise::test {

/// A navigator that records each call as "show NAME" (with " ARGUMENT" when there is one, as JSON) or
/// "hide NAME".
class RecordingNavigator : public ScreenNavigator {
public:
    bool showScreen(std::string_view name, const Value& argument = Value()) override;
    void hideScreen(std::string_view name) override;

    const QStringList& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    QStringList m_calls;
};

} // namespace hallwise::test
