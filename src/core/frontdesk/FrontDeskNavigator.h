#pragma once

#include "screens/ScreenContext.h"
#include "screens/ScreenNavigator.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace hallwise {

/// The navigator of the screens the front desk holds: its check-in pages open their boards over the
/// front desk (so the form and what was typed stay), a board's Back closes it again, and every other name
/// (Home) goes on to the main screen. A board is made on first use and kept while the front desk is open.
class FrontDeskNavigator : public QObject, public ScreenNavigator {
    Q_OBJECT
    /// The board shown over the front desk and its interface file; null and empty when none.
    Q_PROPERTY(QObject* shownController READ shownController NOTIFY shownChanged)
    Q_PROPERTY(QString shownFile READ shownFile NOTIFY shownChanged)

public:
    using Factory = std::function<std::unique_ptr<QObject>(ScreenContext& context)>;
    struct Screen {
        /// The registration name the pages open it by.
        std::string name;
        QString interfaceFile;
        Factory make;
    };

    /// `outer` is the context of the front desk itself; the screens it holds get context(), whose
    /// navigator is this one.
    FrontDeskNavigator(ScreenContext& outer, std::vector<Screen> screens, QObject* parent = nullptr);
    ~FrontDeskNavigator() override;

    ScreenContext& context() { return m_context; }

    bool showScreen(std::string_view name, const Value& argument = Value()) override;
    void hideScreen(std::string_view name) override;

    QObject* shownController() const;
    QString shownFile() const;

signals:
    void shownChanged();

private:
    const Screen* screenNamed(std::string_view name) const;

    ScreenNavigator& m_outer;
    ScreenContext m_context;
    std::vector<Screen> m_screens;
    std::map<std::string, std::unique_ptr<QObject>, std::less<>> m_made;
    const Screen* m_shown = nullptr;
};

} // namespace hallwise
