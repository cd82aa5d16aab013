/*
 * Makes the carousel's tile images on a background job and hands them to the main thread one at a
 * time. reset installs a new set, bumps the shared generation counter, drops pending deliveries
 * and starts one job over every tile. take hands out a finished tile once; asked for again later,
 * it starts a job for that tile alone. A job reads a saved tile by name or composes and saves one,
 * and it stops once the generation it captured is no longer current. arrived stores the image and
 * calls the ready handler with the index.
 */
#include "dining/DiningTiles.h"

#include "dining/FoodGoods.h"
#include "dining/FoodTileMaker.h"
#include "dining/GuestDiningLog.h"
#include "runtime/Dispatcher.h"

#include <atomic>

namespace hallwise {

namespace {

QString contentMark(const DiningTiles::Tile& tile) {
    // The zero characters keep the parts apart, so "ab" and "c" do not hash like "a" and "bc".
    const QString shown = tile.title + QChar(0) + tile.price + QChar(0) + tile.image;
    return QString::number(qHash(shown), 16);
}

} // namespace

// What a background job needs, copied so that the job does not depend on the object that started it.
struct DiningTiles::Job {
    ContentStore content;
    ContentStore foodMenu;
    const FoodTileMaker& maker;

    // A tile already saved under its name is read back instead of composed again.
    std::optional<Image> kept(const Tile& tile) const {
        return content.checkIfFileExists(tile.name) ? content.returnRequestedImage(tile.name) : std::nullopt;
    }

    Image compose(const Tile& tile) const {
        return maker.makeImage(picture(tile.image), tile.title, tile.price);
    }

    void keep(const Tile& tile, const Image& composed) const {
        if (!content.saveRequestImage(composed, tile.name, ImageEncoding::PreferencePng))
            qCWarning(lcGuestDining) << "could not keep the tile" << tile.name;
    }

    Image picture(const QString& name) const {
        if (name.isEmpty())
            return {};
        std::optional<Image> found = content.returnRequestedImage(name);
        if (!found)
            found = foodMenu.returnRequestedImage(name);
        return found.value_or(Image());
    }
};

DiningTiles::DiningTiles(Dispatcher& dispatcher, const ContentStore& content, const FoodTileMaker& maker,
                         ReadyHandler onReady)
    : m_dispatcher(dispatcher)
    , m_content(content)
    , m_maker(maker)
    , m_onReady(std::move(onReady))
    , m_generation(std::make_shared<std::atomic<int>>(0)) {}

DiningTiles::~DiningTiles() {
    // Bumping the generation makes a running job return before its next tile, because the job
    // holds the counter through its own shared pointer.
    ++*m_generation;
}

QString DiningTiles::tileName(const QString& menuTitle, int category, int item, const QString& mark) {
    return QStringLiteral("flow_food-%1-%2-%3-%4.png").arg(menuTitle).arg(category).arg(item).arg(mark);
}

std::vector<DiningTiles::Tile> DiningTiles::categoryTiles(const FoodGoods& goods, int category,
                                                          const QString& menuTitle) {
    std::vector<Tile> tiles;
    const int count = goods.itemCount(category);
    for (int index = 0; index < count; ++index) {
        Tile tile;
        if (const Dictionary* item = goods.item(category, index)) {
            tile.title = FoodGoods::title(*item);
            const QString price = FoodGoods::price(*item);
            tile.price = price.isEmpty() ? QString() : QStringLiteral("$") + price;
            tile.image = FoodGoods::image(*item);
        }
        tile.name = tileName(menuTitle, category, index, contentMark(tile));
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

void DiningTiles::reset(std::vector<Tile> tiles) {
    ++*m_generation;
    m_lifetime.dropPending();
    m_tiles = std::move(tiles);
    m_ready.clear();
    // Every index starts as requested because the job just started covers all of them; take only
    // starts one again after it has been handed out.
    m_requested.assign(m_tiles.size(), true);
    std::vector<std::pair<int, Tile>> all;
    all.reserve(m_tiles.size());
    for (std::size_t index = 0; index < m_tiles.size(); ++index)
        all.emplace_back(int(index), m_tiles[index]);
    start(std::move(all));
}

Image DiningTiles::take(int index) {
    if (auto ready = m_ready.find(index); ready != m_ready.end()) {
        Image tile = std::move(ready->second);
        m_ready.erase(ready);
        // Clearing the flag lets a later take of this index start a single-tile job, which reads
        // the tile back if keep has saved it by then.
        m_requested[std::size_t(index)] = false;
        return tile;
    }
    // An out-of-range index, or one already requested, gets a null image and starts nothing.
    if (index >= 0 && std::size_t(index) < m_tiles.size() && !m_requested[std::size_t(index)]) {
        m_requested[std::size_t(index)] = true;
        start({{index, m_tiles[std::size_t(index)]}});
    }
    return {};
}

void DiningTiles::start(std::vector<std::pair<int, Tile>> tiles) {
    if (tiles.empty())
        return;
    // Captured now; the job compares it with the shared counter before each tile.
    const int generation = *m_generation;
    // Made here, on the main thread, where the lifetime is checked too: tiles of an earlier set, or of a
    // set whose screen has gone, are dropped there.
    auto deliver = m_lifetime.guard([this](int index, const Image& tile) { arrived(index, tile); });
    m_dispatcher.runInBackground([job = Job{m_content, m_content.foodMenuStore(), m_maker},
                                  tiles = std::move(tiles), current = m_generation, generation, deliver,
                                  &dispatcher = m_dispatcher] {
        for (const auto& [index, tile] : tiles) {
            if (*current != generation)
                return;
            // A new tile goes to the carousel first and is kept afterwards.
            const std::optional<Image> kept = job.kept(tile);
            const Image made = kept ? *kept : job.compose(tile);
            dispatcher.runOnMain([deliver, index = index, made] { deliver(index, made); });
            if (!kept)
                job.keep(tile, made);
        }
    });
}

void DiningTiles::arrived(int index, const Image& tile) {
    m_ready[index] = tile;
    if (m_onReady)
        m_onReady(index);
}

} // namespace hallwise
