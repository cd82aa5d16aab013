/*
 * Checks PictureFileCamera, a Camera that answers takePhoto from a picture file. takePhoto shows
 * the viewfinder at the anchor rectangle. take starts a capture that reads, scales and
 * JPEG-encodes the file in a background task, then hands the bytes, or nullopt, to the answer
 * callback from a main-thread task. A ManualDispatcher holds both kinds of task until the test
 * runs them, so the state between steps can be checked. Cases cover size limits, cancel and
 * replacement, unreadable files, and a camera destroyed before it answers.
 */
#include "PictureFileCamera.h"

#include "ManualDispatcher.h"
#include "runtime/Camera.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hallwise {
namespace {

struct PictureFileCameraTest : ::testing::Test {
    // Writes a solid picture named after its size and format and returns its path. A failed save
    // is reported but does not stop the test.
    QString writePicture(QSize size, const char* format = "png") {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(120, 80, 40));
        const QString path = folder.filePath(QStringLiteral("card-%1x%2.%3")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(QString::fromLatin1(format)));
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
    // Asks for a photo; the answers are collected in `answers`.
    void takePhoto(Camera& camera) {
        // Every request uses the same anchor rectangle, so the anchorRect check in the first test
        // matches these numbers.
        camera.takePhoto(QRectF(750, 350, 120, 36),
                         [this](std::optional<QByteArray> jpeg) { answers.push_back(std::move(jpeg)); });
    }

    QTemporaryDir folder;
    test::ManualDispatcher dispatcher;
    // Each answer callback appends here: the size counts answers, and nullopt marks a request
    // answered without a photo.
    std::vector<std::optional<QByteArray>> answers;
};

TEST_F(PictureFileCameraTest, APhotoIsReadScaledAndEncodedOffTheMainThreadAndHandedBackOnIt) {
    PictureFileCamera camera(writePicture({4000, 3000}, "jpeg"), dispatcher);
    EXPECT_TRUE(camera.isAvailable());
    takePhoto(camera);
    EXPECT_TRUE(camera.shown());
    EXPECT_EQ(camera.anchorRect(), QRectF(750, 350, 120, 36));
    // take moves the camera from shown to capturing and queues one background task. The callback
    // runs only after the background task and then the main-thread task have both run.
    camera.take();
    EXPECT_TRUE(camera.capturing());
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1) << "the picture is read and encoded in the background";
    EXPECT_TRUE(answers.empty());
    dispatcher.runPendingBackground();
    EXPECT_TRUE(answers.empty()) << "the photo is handed back on the main thread";
    EXPECT_EQ(dispatcher.pendingMainCount(), 1);
    dispatcher.runPendingMain();

    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_TRUE(answers[0]->startsWith("\xFF\xD8")) << "JPEG";
    // 4000 x 3000 is scaled by 0.4 so its longest side becomes 1600, giving 1600 x 1200.
    EXPECT_EQ(QImage::fromData(*answers[0]).size(), QSize(1600, 1200));
    EXPECT_FALSE(camera.shown());
    EXPECT_FALSE(camera.capturing());
}

// The longest side is capped at 1600 and the aspect ratio kept: 3000 x 4000 becomes 1200 x 1600
// and 2000 x 500 becomes 1600 x 400, while 1600 x 1600 and 800 x 600 keep their size.
TEST_F(PictureFileCameraTest, PhotosFitTheLongestSideAndAreNeverEnlarged) {
    const struct {
        QSize picture;
        QSize photo;
    } cases[] = {
        {{3000, 4000}, {1200, 1600}},
        {{2000, 500}, {1600, 400}},
        {{1600, 1600}, {1600, 1600}},
        {{800, 600}, {800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " x " << c.picture.height());
        answers.clear();
        PictureFileCamera camera(writePicture(c.picture), dispatcher);
        takePhoto(camera);
        camera.take();
        dispatcher.drain();
        ASSERT_EQ(answers.size(), 1u);
        ASSERT_TRUE(answers[0].has_value());
        EXPECT_EQ(QImage::fromData(*answers[0], "jpeg").size(), c.photo);
    }
}

// cancel answers at once with nullopt and hides the viewfinder, after which take queues nothing. A
// second take during a capture queues no more work. A new takePhoto during a capture answers the
// old request with nullopt, and that capture's result is dropped when its tasks run, so the new
// request waits for its own take.
TEST_F(PictureFileCameraTest, CancelOrAnotherRequestAnswersNothingAndDropsACaptureUnderWay) {
    PictureFileCamera camera(writePicture({640, 480}), dispatcher);
    takePhoto(camera);
    camera.cancel();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
    EXPECT_FALSE(camera.shown());
    camera.take();
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 0) << "no take without the viewfinder";

    takePhoto(camera);
    camera.take();
    camera.take();
    EXPECT_EQ(dispatcher.pendingBackgroundCount(), 1) << "one capture at a time";
    takePhoto(camera);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].has_value()) << "the replaced request is answered with nothing";
    dispatcher.drain();
    EXPECT_EQ(answers.size(), 2u) << "the capture of the replaced request is dropped";
    EXPECT_TRUE(camera.shown());
    camera.take();
    dispatcher.drain();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[2].has_value());
}

// A missing file and a file that is not an image both end in one nullopt answer with the
// viewfinder hidden.
TEST_F(PictureFileCameraTest, AnUnreadablePictureGivesNoPhoto) {
    QFile notAPicture(folder.filePath("notes.png"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    for (const QString& path : {folder.filePath("missing.png"), notAPicture.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        answers.clear();
        PictureFileCamera camera(path, dispatcher);
        takePhoto(camera);
        camera.take();
        dispatcher.drain();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].has_value());
        EXPECT_FALSE(camera.shown());
    }
}

// The background work is done, but the camera is destroyed before the main-thread task runs. That
// task must not call the answer, so answers stays empty.
TEST_F(PictureFileCameraTest, ACameraGoneBeforeItsPhotoAnswersNothing) {
    auto camera = std::make_unique<PictureFileCamera>(writePicture({640, 480}), dispatcher);
    takePhoto(*camera);
    camera->take();
    dispatcher.runPendingBackground();
    camera.reset();
    dispatcher.drain();
    EXPECT_TRUE(answers.empty());
}

} // namespace
} // namespace hallwise
