#include "content/MemoryPictures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace hallwise {
namespace {

TEST(MemoryPicturesTest, EachPictureHasItsOwnAddressUntilReleased) {
    MemoryPictures pictures;
    const QString card = pictures.hold("card");
    const QString card2 = pictures.hold("card");
    EXPECT_TRUE(card.startsWith("image://memory/"));
    EXPECT_NE(card, card2) << "a new photo reloads a view that showed the old one";

    EXPECT_EQ(pictures.bytes(card), QByteArray("card"));
    // The id is what follows the scheme prefix, so stripping the prefix must still find the same
    // bytes.
    EXPECT_EQ(pictures.bytes(card.mid(QStringLiteral("image://memory/").size())), QByteArray("card"))
        << "the image provider asks by id";

    pictures.release(card);
    EXPECT_FALSE(pictures.bytes(card));
    EXPECT_EQ(pictures.count(), 1);
    // Releasing an empty address, or one never handed out, leaves the one held picture in place.
    pictures.release(QString());
    pictures.release(QStringLiteral("image://memory/999"));
    EXPECT_EQ(pictures.count(), 1);
}

// The image provider reads on the engine's loader threads while screens hold and release.
TEST(MemoryPicturesTest, HoldsAndReadsFromSeveralThreads) {
    MemoryPictures pictures;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&pictures] {
            for (int i = 0; i < 500; ++i) {
                const QString address = pictures.hold(QByteArray(64, 'x'));
                // The read runs between this thread's own hold and release, so the 64 bytes must
                // still be there whatever the other threads do.
                EXPECT_EQ(pictures.bytes(address)->size(), 64);
                pictures.release(address);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(pictures.count(), 0);
}

} // namespace
} // namespace hallwise
