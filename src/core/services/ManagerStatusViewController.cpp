/*
 * Shows a tab bar of status boards followed by one exit tab. The constructor gives every tab's
 * board to an inner navigator, records titles and names in tab order, and selects the first tab.
 * selectTab treats the index one past the last board as exit, which stops the boards' timers and
 * hides the manager screen.
 */
#include "services/ManagerStatusViewController.h"

#include "screens/FeatureScreen.h"
#include "screens/ScreenContext.h"

namespace hallwise {

ManagerStatusViewController::ManagerStatusViewController(ScreenContext& context, std::vector<Tab> tabs,
                                                         QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_boards(context, boardsOf(tabs)) {
    for (const Tab& tab : tabs) {
        m_titles << tab.title;
        m_names.push_back(tab.board.name);
    }
    // With no tabs, index 0 equals the title count, so construction exits at once.
    selectTab(0);
}

ManagerStatusViewController::~ManagerStatusViewController() = default;

QStringList ManagerStatusViewController::tabTitles() const {
    return m_titles + QStringList{QString::fromLatin1(exitTitle)};
}

void ManagerStatusViewController::selectTab(int index) {
    if (index == m_titles.size()) {
        exit();
        return;
    }
    // An index out of range, the current tab, or a board the navigator will not show leaves the
    // selection as it is and emits nothing.
    if (index < 0 || index >= m_titles.size() || index == m_selectedTab)
        return;
    if (!m_boards.showScreen(m_names[std::size_t(index)]))
        return;
    m_selectedTab = index;
    emit selectedTabChanged();
}

std::vector<InnerNavigator::Screen> ManagerStatusViewController::boardsOf(const std::vector<Tab>& tabs) {
    std::vector<InnerNavigator::Screen> boards;
    for (const Tab& tab : tabs)
        boards.push_back(tab.board);
    return boards;
}

void ManagerStatusViewController::exit() {
    m_boards.stopTimers();
    m_context.navigator.hideScreen(FeatureScreen::Names::managerStatus);
}

} // namespace hallwise
