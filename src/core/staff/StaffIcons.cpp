/*
 * Lists, in table order, the table's icons that a staff level shows; the guest level gets none.
 */
#include "staff/StaffIcons.h"

namespace hallwise {

std::vector<StaffIcon> StaffIcons::visibleIcons(StaffLevel level) {
    std::vector<StaffIcon> icons;
    for (const StaffIcon& icon : table) {
        if (isVisible(icon, level))
            icons.push_back(icon);
    }
    return icons;
}

} // namespace hallwise
