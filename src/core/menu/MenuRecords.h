#pragma once

#include "foundation/Value.h"

#include <QString>
#include <QStringList>

#include <string_view>

namespace hallwise {

class NavMenu;

/// Reads the main menu's records: the items, their sub-menus and entries, and the texts they carry. A
/// record that is missing or of the wrong shape reads as nothing.
class MenuRecords {
public:
    /// The menu must outlive the reader.
    explicit MenuRecords(const NavMenu& navMenu);

    const Array& items() const;
    const Dictionary* item(int index) const;
    const Array* subMenu(int item) const;
    const Dictionary* subMenuEntry(int item, int entry) const;
    /// The `SimpleTitle`s of the item's sub-menu entries; empty when it has none.
    QStringList subMenuTitles(int item) const;

    /// The record's text under the key; empty when it holds none.
    static QString text(const Dictionary& record, std::string_view key);
    /// The texts of the record's array under the key; other elements are left out.
    static QStringList texts(const Dictionary& record, std::string_view key);

private:
    const NavMenu& m_navMenu;
};

} // namespace hallwise
