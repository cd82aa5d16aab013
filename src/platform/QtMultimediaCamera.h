#pragma once

#include "ViewfinderCamera.h"

#include <memory>

namespace hallwise {

/// The device's camera through Qt Multimedia: the viewfinder shows its live video, "Take" captures a
/// still frame in memory (never to a file), which is scaled and encoded on a background thread. The camera
/// runs only while the viewfinder shows.
class QtMultimediaCamera : public ViewfinderCamera {
    Q_OBJECT

public:
    /// The system's default camera; null when the device has none.
    static std::unique_ptr<QtMultimediaCamera> makeDefault(Dispatcher& dispatcher);
    ~QtMultimediaCamera() override;

    void setVideoOutput(QObject* output) override;

protected:
    void capture() override;
    void viewfinderShown(bool shown) override;

private:
    struct Devices;

    explicit QtMultimediaCamera(Dispatcher& dispatcher);

    std::unique_ptr<Devices> m_devices;
};

} // namespace hallwise
