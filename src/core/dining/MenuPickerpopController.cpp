/*
 * Model of the picker wheel. rows lists "1" to "100" only for the quantities type. selectRow moves
 * the wheel and emits only on a change. didSelectRow checks the row, moves the wheel to it and
 * posts the row's value to the target through the scheduler.
 */
#include "dining/MenuPickerpopController.h"

#include "runtime/Scheduler.h"

#include <chrono>

namespace hallwise {

MenuPickerpopController::MenuPickerpopController(Scheduler& scheduler, int dataType, Target target,
                                                 QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_dataType(dataType)
    , m_target(std::move(target)) {}

QStringList MenuPickerpopController::rows() const {
    QStringList titles;
    if (m_dataType != quantities)
        return titles;
    for (int row = 0; row < quantityRows; ++row)
        titles.append(QString::number(row + 1));
    return titles;
}

void MenuPickerpopController::selectRow(int row) {
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    emit selectedRowChanged();
}

void MenuPickerpopController::didSelectRow(int row) {
    // Other data types and rows outside 0 to 99 are ignored. For example, row 4 gives the text
    // "5".
    if (m_dataType != quantities || row < 0 || row >= quantityRows)
        return;
    selectRow(row);
    const QString value = QString::number(row + 1);
    // The value is captured by copy, and the target is checked again when the call runs, so an
    // empty target is skipped.
    m_scheduler.after(std::chrono::milliseconds(0), this, [this, value] {
        if (m_target)
            m_target(value);
    });
}

} // namespace hallwise
