#pragma once

#include "PortivaAppDelegate.h"
#include "QmlWarnings.h"
#include "ServicesApp.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace hallwise::test {

/// A whole kiosk in process on a fresh device, against the services simulator on loopback, with the QML
/// warnings collected. With HALLWISE_SCREENSHOTS=DIR, screenshot() writes the window there.
class KioskOnSimulator : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Waits until the first content download has finished and the main screen has opened.
    void waitForOpening();
    /// Waits for the fades to finish (`settle`) and writes the window as NAME.png; nothing without the
    /// environment variable.
    void screenshot(const QString& name, std::chrono::milliseconds settle = std::chrono::milliseconds(700));

    QQuickItem* rootItem() const;
    /// The visual descendant of the window with that object name (delegates of repeaters are items, not
    /// child objects); null when none.
    QQuickItem* itemNamed(const QString& name) const;
    static QQuickItem* itemNamed(QQuickItem* root, const QString& name);
    /// Waits until an item of that name exists (views make their rows when they are laid out).
    QQuickItem* waitForItem(const QString& name) const;
    /// Emits the QML `clicked` signal of the named item, as a tap on it does.
    void click(const QString& name) const;

    QmlWarnings warnings;
    QTemporaryDir servicesDir;
    QTemporaryDir deviceDir;
    std::unique_ptr<services::ServicesApp> simulator;
    std::unique_ptr<PortivaAppDelegate> kiosk;
    MainViewController* main = nullptr;
};

} // namespace hallwise::test
