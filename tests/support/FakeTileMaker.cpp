/*
 * Both overloads pass through one recorder that logs the picture and its titles, then returns a
 * tile of tileWidth by tileHeight filled with one fixed colour.
 */
#include "FakeTileMaker.h"

namespace hallwise::test {

Image FakeTileMaker::makeImage(const Image& picture, const QString& title) const {
    return record(picture, {title});
}

Image FakeTileMaker::makeImage(const Image& picture, const QString& title1, const QString& title2) const {
    return record(picture, {title1, title2});
}

// The calls list is read through a reference from calls(), so a test sees each new entry without
// asking again.
Image FakeTileMaker::record(const Image& picture, QStringList titles) const {
    m_calls.push_back({picture, std::move(titles)});
    return Image::filled(tileWidth, tileHeight, 0xff000000);
}

} // namespace hallwise::test
