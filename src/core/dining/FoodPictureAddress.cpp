/*
 * Resolves a picture name to a file URL, looking first in the content store and then in its
 * food-menu store.
 */
#include "dining/FoodPictureAddress.h"

#include "content/ContentStore.h"

#include <QUrl>

namespace hallwise {

QString FoodPictureAddress::of(const ContentStore& content, const QString& name) {
    if (name.isEmpty())
        return {};
    // A store that reports the file but yields no path falls through to the next one.
    for (const ContentStore& store : {content, content.foodMenuStore()}) {
        if (!store.checkIfFileExists(name))
            continue;
        if (const std::optional<QString> path = store.filePath(name))
            return QUrl::fromLocalFile(*path).toString();
    }
    return {};
}

} // namespace hallwise
