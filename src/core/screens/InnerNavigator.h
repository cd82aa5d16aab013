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

/// The navigator of the screens a screen holds over itself (the front desk's boards, the manager's tabs):
/// one of them is shown at a time over the holder (so what the holder shows and what was typed stay), a
/// held screen's Back closes it again, and every other name (Home) goes on to the main screen. A held
/// screen is made on first use and kept while the holder is open.
class InnerNavigator : public QObject, public ScreenNavigator {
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

    /// `outer` is the context of the holder itself; the screens it holds get context(), whose
    /// navigator is this one.
    InnerNavigator(ScreenContext& outer, std::vector<Screen> screens, QObject* parent = nullptr);
    ~InnerNavigator() override;

    ScreenContext& context() { return m_context; }

    bool showScreen(std::string_view name, const Value& argument = Value()) override;
    void hideScreen(std::string_view name) override;

    QObject* shownController() const;
    QString shownFile() const;
    /// Whether a screen of that name is held.
    bool holds(std::string_view name) const { return screenNamed(name) != nullptr; }
    /// The name of the screen shown; empty when none.
    std::string shownName() const;

    /// The holder goes: every held screen made so far stops its refresh timers (a `TimedScreen`).
    void stopTimers();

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
