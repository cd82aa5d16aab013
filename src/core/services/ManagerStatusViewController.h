#pragma once

#include "screens/InnerNavigator.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace hallwise {

struct ScreenContext;

/// The manager's screen: the status boards under one tab bar, so that a manager switches between them,
/// and a last tab, "Exit", that stops every board's refresh and closes the screen. A board is made when its
/// tab is first chosen and kept (polling on) until Exit; its own Back button is hidden here.
class ManagerStatusViewController : public QObject {
    Q_OBJECT
    /// The boards' titles, then "Exit".
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    /// The board shown (`shownController`, `shownFile`).
    Q_PROPERTY(hallwise::InnerNavigator* boards READ boards CONSTANT)

public:
    struct Tab {
        QString title;
        InnerNavigator::Screen board;
    };

    static constexpr const char* exitTitle = "Exit";

    /// The first tab is selected at once.
    ManagerStatusViewController(ScreenContext& context, std::vector<Tab> tabs, QObject* parent = nullptr);
    ~ManagerStatusViewController() override;

    QStringList tabTitles() const;
    int selectedTab() const { return m_selectedTab; }
    InnerNavigator* boards() { return &m_boards; }

    /// A tab was chosen: its board shows; "Exit" stops the boards and closes the screen.
    Q_INVOKABLE void selectTab(int index);

signals:
    void selectedTabChanged();

private:
    static std::vector<InnerNavigator::Screen> boardsOf(const std::vector<Tab>& tabs);
    void exit();

    ScreenContext& m_context;
    QStringList m_titles;
    std::vector<std::string> m_names;
    InnerNavigator m_boards;
    int m_selectedTab = -1;
};

} // namespace hallwise
