#pragma once

// The peer of the board benchmarks: a board as plain Qt would keep it. Each poll parses the answer with
// QJsonDocument, keeps the records inside the age limit, newest first, and rebuilds a QStandardItemModel
// with one item per record, its cells as roles.

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>

#include <algorithm>
#include <string>
#include <vector>

namespace hallwise::bench {

inline constexpr int peerFirstRole = Qt::UserRole + 1;

inline QString peerText(const QJsonObject& record, const char* key) {
    return record[QLatin1String(key)].toString();
}

/// The answer's records whose time (seconds since 1970, as text) is inside the last `hours`, newest first.
inline std::vector<QJsonObject> peerNewestRecords(const std::string& answer, const char* timeKey, int hours) {
    const QJsonArray records = QJsonDocument::fromJson(QByteArray::fromStdString(answer)).array();
    const qint64 oldest = QDateTime::currentSecsSinceEpoch() - qint64(hours) * 3600;
    std::vector<QJsonObject> kept;
    for (const QJsonValue& value : records) {
        QJsonObject record = value.toObject();
        if (peerText(record, timeKey).toLongLong() >= oldest)
            kept.push_back(std::move(record));
    }
    std::stable_sort(kept.begin(), kept.end(), [timeKey](const QJsonObject& a, const QJsonObject& b) {
        return peerText(a, timeKey).toLongLong() > peerText(b, timeKey).toLongLong();
    });
    return kept;
}

/// Replaces the model's rows with one item per record, its cells set by `fill`.
template <typename Fill>
void peerRebuild(QStandardItemModel& model, const std::vector<QJsonObject>& records, Fill fill) {
    QList<QStandardItem*> rows;
    for (const QJsonObject& record : records) {
        auto* row = new QStandardItem;
        fill(*row, record);
        rows.push_back(row);
    }
    model.clear();
    model.invisibleRootItem()->appendRows(rows);
}

} // namespace hallwise::bench
