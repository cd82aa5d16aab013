/*
 * Decides the names under which pictures are fetched and kept. A ".png" name maps to its ".jpg"
 * twin, and a food picture name without the "array" prefix gets the list key and an underscore in
 * front.
 */
#include "menu/PictureNaming.h"

namespace hallwise {

namespace {

constexpr qsizetype shortestTested = 5;

QString prefixed(const QString& name, const QString& listKey) {
    return listKey + u'_' + name;
}

} // namespace

bool PictureNaming::hasPngEnding(const QString& name) {
    return name.size() >= shortestTested && name.endsWith(QLatin1String(".png"), Qt::CaseSensitive);
}

bool PictureNaming::hasListPrefix(const QString& name) {
    return name.size() >= shortestTested && name.startsWith(QLatin1String("array"), Qt::CaseSensitive);
}

QString PictureNaming::jpgNameOf(const QString& pngName) {
    // Drops the last four characters, which are the ".png" ending that callers here have checked
    // first, so "spa.png" gives "spa.jpg".
    return pngName.left(pngName.size() - 4) + QLatin1String(".jpg");
}

QString PictureNaming::menuPictureName(const QString& name) {
    return hasPngEnding(name) ? jpgNameOf(name) : name;
}

PictureNaming::FoodPlan PictureNaming::foodPlan(const QString& name, const QString& listKey) {
    if (hasPngEnding(name)) {
        const QString jpg = jpgNameOf(name);
        // The prefix test runs on the converted name: "cake.png" in the list "arrayAllFoods" gives
        // "arrayAllFoods_cake.jpg".
        return {FoodPlan::Fetch::QueueThenConvert, hasListPrefix(jpg) ? jpg : prefixed(jpg, listKey)};
    }
    if (hasListPrefix(name))
        return {FoodPlan::Fetch::Queue, name};
    return {FoodPlan::Fetch::FetchNowAs, prefixed(name, listKey)};
}

} // namespace hallwise
