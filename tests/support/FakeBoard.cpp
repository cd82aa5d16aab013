/*
 * Adds each stopTimer() call to a counter the test owns and passed in by reference.
 */
#include "FakeBoard.h"

namespace hallwise::test {

void FakeBoard::stopTimer() {
    ++m_stops;
}

} // namespace hallwise::test
