#pragma once

#include <QString>

namespace hallwise {

/// The names under which the content update fetches and keeps pictures. The tests are case-sensitive, and
/// a name shorter than five characters has neither the ".png" ending nor the "array" prefix.
class PictureNaming {
public:
    /// How one food picture is fetched and what the record names afterwards.
    struct FoodPlan {
        enum class Fetch {
            /// Queued under the name, then converted to `newName` (JPEG).
            QueueThenConvert,
            /// Queued under the name; the record keeps it.
            Queue,
            /// Fetched at once under the name and saved as PNG under `newName`.
            FetchNowAs,
        };
        Fetch fetch;
        QString newName;
    };

    static bool hasPngEnding(const QString& name);
    static bool hasListPrefix(const QString& name);
    /// "spa.png" -> "spa.jpg".
    static QString jpgNameOf(const QString& pngName);
    /// The main menu's rule: a ".png" name becomes its ".jpg" name; any other name stays.
    static QString menuPictureName(const QString& name);
    /// The food rule for a picture of the list stored under `listKey` ("arrayAllFoods", ...).
    static FoodPlan foodPlan(const QString& name, const QString& listKey);
};

} // namespace hallwise
