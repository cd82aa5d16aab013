#pragma once

#include "screens/TimedScreen.h"

#include <QObject>

namespace hallwise::test {

/// Stands for a held status board: counts the times its polls were stopped.
class FakeBoard : public QObject, public TimedScreen {
    Q_OBJECT
public:
    explicit FakeBoard(int& stops)
        : m_stops(stops) {}
    void stopTimer() override;

private:
    int& m_stops;
};

} // namespace hallwise::test
