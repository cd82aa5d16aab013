// Time to lay out one carousel frame (17 tiles) while a fling runs. Only the model's work is measured:
// the offset update and the tile transforms; the renderer's drawing is not part of it.
#include "foundation/FlowCoverView.h"
#include "runtime/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace hallwise;

namespace {

// A clock that only moves when told, so that each measured frame is one animation tick.
class SteppedScheduler : public Scheduler {
public:
    TimePoint now() const override { return m_now; }
    std::unique_ptr<Timer> scheduleOnce(std::chrono::milliseconds, Callback) override { return nullptr; }
    std::unique_ptr<Timer> scheduleRepeating(std::chrono::milliseconds, Callback callback) override {
        m_tick = std::move(callback);
        return std::make_unique<StepTimer>(*this);
    }
    void after(std::chrono::milliseconds, const QObject*, Callback) override {}

    bool tick(std::chrono::milliseconds step) {
        if (!m_tick)
            return false;
        m_now += step;
        Callback callback = m_tick;
        callback();
        return true;
    }

private:
    class StepTimer : public Timer {
    public:
        explicit StepTimer(SteppedScheduler& owner)
            : m_owner(owner) {}
        ~StepTimer() override { cancel(); }
        void cancel() override { m_owner.m_tick = nullptr; }
        bool isActive() const override { return bool(m_owner.m_tick); }

    private:
        SteppedScheduler& m_owner;
    };

    TimePoint m_now{std::chrono::milliseconds(1'704'067'200'000)};
    Callback m_tick;
};

class Tiles : public FlowCoverViewDelegate {
public:
    qint32 flowCoverNumberImages(FlowCoverView&) override { return 1000; }
    Image flowCoverCover(FlowCoverView&, qint32) override { return {}; }
    void flowCoverDidSelect(FlowCoverView&, qint32) override {}
    void flowCoverCurrentIndex(FlowCoverView&, qint32) override {}
};

} // namespace

int main() {
    SteppedScheduler scheduler;
    Tiles tiles;
    FlowCoverView view(scheduler);
    view.setDelegate(&tiles);
    view.layoutSubviews(QSizeF(1024, 768));
    float checksum = 0;
    std::vector<double> frameMicros;
    view.setDrawHandler([&] {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<FlowCoverTile> frame = view.visibleTiles();
        checksum += frame.back().modelView[0] + float(frame.size());
        frameMicros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    });

    // Start mid-carousel so that every frame has eight tiles on each side.
    view.moveIndex(500);
    while (scheduler.tick(FlowCoverView::animationInterval)) {
    }
    frameMicros.clear();

    qint32 tileCounts = 0;
    for (int fling = 0; fling < 2000; ++fling) {
        const double fromX = fling % 2 == 0 ? 900 : 124; // alternate directions so the offset stays inside
        view.touchesBegan(QPointF(fromX, 384));
        scheduler.tick(std::chrono::milliseconds(50));
        view.touchesMoved(QPointF(fromX + (fling % 2 == 0 ? -52 : 52), 384));
        view.touchesEnded(QPointF(fromX + (fling % 2 == 0 ? -52 : 52), 384));
        while (scheduler.tick(FlowCoverView::animationInterval))
            tileCounts = std::max(tileCounts, qint32(view.visibleTiles().size()));
    }

    std::sort(frameMicros.begin(), frameMicros.end());
    std::printf("hallwise-bench-flowcover: layout of one frame while flinging (%zu frames, up to %d tiles)\n",
                frameMicros.size(), tileCounts);
    std::printf("  median %.3f us, 99th percentile %.3f us, worst %.3f us (checksum %.1f)\n",
                frameMicros[frameMicros.size() / 2], frameMicros[frameMicros.size() * 99 / 100],
                frameMicros.back(), double(checksum));
    std::printf("  drawing is the renderer's and is not measured here\n");
    return 0;
}
