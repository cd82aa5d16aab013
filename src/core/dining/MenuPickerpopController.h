#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace hallwise {

class Scheduler;

/// The quantity picker of the item pop-up: one wheel of 100 rows, "1" to "100" for quantities (data type
/// 1), no rows for any other type. Choosing a row hands its value, as decimal text, to the target after a
/// zero delay.
class MenuPickerpopController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int dataType READ dataType CONSTANT)
    Q_PROPERTY(QStringList rows READ rows CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)

public:
    static constexpr int quantities = 1;
    static constexpr int quantityRows = 100;

    using Target = std::function<void(const QString& value)>;

    MenuPickerpopController(Scheduler& scheduler, int dataType, Target target, QObject* parent = nullptr);

    int dataType() const { return m_dataType; }
    /// The row titles: row r shows r + 1.
    QStringList rows() const;
    int selectedRow() const { return m_selectedRow; }

    /// Turns the wheel to the row without choosing it.
    void selectRow(int row);
    /// The guest chose the row: its value goes to the target.
    Q_INVOKABLE void didSelectRow(int row);

signals:
    void selectedRowChanged();

private:
    Scheduler& m_scheduler;
    int m_dataType;
    Target m_target;
    int m_selectedRow = 0;
};

} // namespace hallwise
