#pragma once

#include "content/ContentStore.h"
#include "runtime/Lifetime.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace hallwise {

class Dispatcher;
class FoodGoods;
class FoodTileMaker;

/// The dining carousel's tiles, made off the main thread. Each tile is composed once and kept in the
/// content store as a PNG under its tile name; later it is only read back. A set of tiles is made in
/// item order on one background job, and each tile is handed to the main thread as it is done, so the
/// carousel turns while the rest are still being made.
class DiningTiles {
public:
    /// What one tile shows.
    struct Tile {
        /// Its file in the content store (tileName()).
        QString name;
        QString title;
        /// Empty when the item has no price; otherwise "$" and the price.
        QString price;
        /// The item picture, read from the content store, else from its food-menu folder.
        QString image;
    };

    using ReadyHandler = std::function<void(int index)>;

    /// The stores, the maker and the dispatcher must outlive every job, which may outlive this object.
    DiningTiles(Dispatcher& dispatcher, const ContentStore& content, const FoodTileMaker& maker,
                ReadyHandler onReady);
    ~DiningTiles();
    DiningTiles(const DiningTiles&) = delete;
    DiningTiles& operator=(const DiningTiles&) = delete;

    /// The tile file of an item: menu title, category position, item position, and a mark of what the
    /// tile shows, so that a tile kept from older goods is not taken for newer ones.
    static QString tileName(const QString& menuTitle, int category, int item, const QString& mark);

    /// The tiles of a category's items: title, "$" and price, picture, named after the menu title.
    static std::vector<Tile> categoryTiles(const FoodGoods& goods, int category, const QString& menuTitle);

    /// Starts making the tiles of a new set; tiles of the earlier set still to come are dropped.
    void reset(std::vector<Tile> tiles);
    /// The tile at the index when it is done; it is handed over once (the carousel keeps it), and asked
    /// for again later it is read back from the content store. Null while it is being made.
    Image take(int index);
    /// Whether the tile at the index is done and not yet taken.
    bool isReady(int index) const { return m_ready.count(index) != 0; }

private:
    struct Job;

    void start(std::vector<std::pair<int, Tile>> tiles);
    void arrived(int index, const Image& tile);

    Dispatcher& m_dispatcher;
    ContentStore m_content;
    const FoodTileMaker& m_maker;
    ReadyHandler m_onReady;
    std::vector<Tile> m_tiles;
    std::map<int, Image> m_ready;
    std::vector<bool> m_requested;
    // Shared with the jobs, which stop early once a newer set has started. A job runs on a worker thread,
    // where the lifetime (main thread only) cannot be asked.
    std::shared_ptr<std::atomic<int>> m_generation;
    // Guards the tiles handed to the main thread: dropped for each new set and when this object goes.
    Lifetime m_lifetime;
};

} // namespace hallwise
