#pragma once

#include "frontdesk/FrontDeskModes.h"

#include <QObject>
#include <QString>

#include <functional>

namespace hallwise {

class FeatureScreenHost;

/// The front desk's mode buttons of the bottom bar (group check-in, check-in, check-out): shown while the
/// front desk is, each choosing its mode on the front desk and the top bar's greeting. The selected mode's
/// button is disabled; the front desk opens on check-out.
class FrontDeskModePanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    /// The selected button's tag: 9283, 9383 or 9483.
    Q_PROPERTY(int selectedTag READ selectedTag NOTIFY changed)

public:
    static constexpr int groupCheckInTag = 9283;
    static constexpr int checkInTag = 9383;
    static constexpr int checkOutTag = 9483;

    /// `setTopBarText` puts a mode's greeting on the top bar. The host must outlive the panel.
    FrontDeskModePanel(FeatureScreenHost& host, std::function<void(const QString&)> setTopBarText,
                       QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    int selectedTag() const { return m_selectedTag; }

    /// A mode button was pressed; an unknown tag, or a press while the panel is hidden, does nothing.
    Q_INVOKABLE void press(int tag);

signals:
    void changed();

private:
    void setShown(bool shown);
    FrontDeskModes* frontDesk() const;

    FeatureScreenHost& m_host;
    std::function<void(const QString&)> m_setTopBarText;
    bool m_shown = false;
    int m_selectedTag = checkOutTag;
};

} // namespace hallwise
