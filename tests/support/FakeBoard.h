#pragma once

#include <QObject>

namespace hallwise::test {

/// Stands for a held status board: counts the times its polls were stopped (`stopTimer`, called by name
/// as the holders call every board).
class FakeBoard : public QObject {
    Q_OBJECT
public:
    explicit FakeBoard(int& stops)
        : m_stops(stops) {}
    Q_INVOKABLE void stopTimer();

private:
    int& m_stops;
};

} // namespace hallwise::test
