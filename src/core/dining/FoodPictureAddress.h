#pragma once

#include <QString>

namespace hallwise {

class ContentStore;

/// Where a menu picture is shown from: the content store (downloaded pictures), else its food-menu folder
/// (the built-in ones), as a file address for the views.
class FoodPictureAddress {
public:
    /// The picture's file address; empty when neither place has it.
    static QString of(const ContentStore& content, const QString& name);
};

} // namespace hallwise
