#pragma once

#include "foundation/Value.h"

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <functional>

namespace hallwise {

/// How a board shows one record in its row: the names of the row's roles, declared once per board (the
/// role of name i is RecordListModel::firstRole + i), and the value of each role for a record.
struct RowPresenter {
    QList<QByteArray> roleNames;
    std::function<QVariant(const Value& record, int roleIndex)> present;
};

} // namespace hallwise
