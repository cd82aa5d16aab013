/*
 * Builds the list of every kiosk picture as a file name, a pixel size and a paint function, and
 * renders any one of them onto a transparent canvas. entries() starts from a literal table of
 * single pictures and then appends generated families: numbered menu colour tabs and plates, swipe
 * menu options and captions, dining thumbnails and pictures, and bar and mini-bar buttons and
 * backgrounds. Every paint lambda captures by value, so the returned entries do not depend on the
 * builder functions' locals and can be rendered later in any order. The drawing itself is left to
 * the per-screen artwork classes; here each name is only paired with a size and a call.
 */
#include "ArtworkCatalog.h"

#include "ArtworkPainter.h"
#include "ArtworkPalette.h"
#include "BrandArtwork.h"
#include "CheckInArtwork.h"
#include "CheckInBoardArtwork.h"
#include "CheckOutBoardArtwork.h"
#include "DiningArtwork.h"
#include "IconArtwork.h"
#include "MainScreenArtwork.h"
#include "PortalArtwork.h"
#include "ServicesArtwork.h"
#include "SwipeMenuArtwork.h"
#include "ViewerArtwork.h"

namespace hallwise {

namespace {

using Paint = std::function<void(ArtworkPainter&)>;

// Binds the icon by value into a Paint, so many table rows can share one round-icon painter with
// different glyphs.
Paint roundIcon(LineIcon icon) {
    return [icon](ArtworkPainter& painter) { IconArtwork::roundIcon(painter, icon); };
}

// Same as roundIcon, for the services board's status badges keyed by ServiceState.
Paint statusBadge(ServiceState state) {
    return [state](ArtworkPainter& painter) { ServicesArtwork::statusBadge(painter, state); };
}

// The word is kept as a raw pointer and converted with fromUtf8 only when painted, so it must
// outlive the entry; every caller passes a string literal.
Paint badge(QColor tone, LineIcon glyph, const char* word) {
    return [tone, glyph, word](ArtworkPainter& painter) {
        ServicesArtwork::badge(painter, tone, glyph, QString::fromUtf8(word));
    };
}

// Adds two entries per palette colour, numbered from 1: for palette index 0 they are
// "1-<word>.png", a 56x56 left tab, and "1-sub-<word>.png", a 300x56 menu plate in the same tone.
void addMenuColours(std::vector<ArtworkEntry>& entries) {
    const auto& colours = ArtworkPalette::menuColours();
    for (std::size_t index = 0; index < colours.size(); ++index) {
        const QString number = QString::number(index + 1);
        const QColor tone = colours[index].tone;
        entries.push_back({number + "-" + colours[index].word + ".png",
                           {56, 56},
                           [tone](ArtworkPainter& painter) { MainScreenArtwork::leftTab(painter, tone); }});
        entries.push_back({number + "-sub-" + colours[index].word + ".png",
                           {300, 56},
                           [tone](ArtworkPainter& painter) { MainScreenArtwork::menuPlate(painter, tone); }});
    }
}

void addSwipeMenu(std::vector<ArtworkEntry>& entries) {
    // accent is an index into ArtworkPalette::menuColours, so it must stay below the palette's
    // size.
    struct Option {
        LineIcon icon;
        const char* caption;
        int accent;
    };
    const Option options[] = {
        {LineIcon::KeyCard, "Check-in / Check-out", 0}, {LineIcon::Broom, "Housekeeping", 2},
        {LineIcon::ServiceBell, "Bell Desk", 6},        {LineIcon::Cloche, "In-Room Dining", 4},
        {LineIcon::Padlock, "Staff Only", 7}, // opens nothing: staff use their icons
    };
    // File numbers follow the array order from 1, so "hallwise-option-1.png" is the check-in key
    // card; reordering the options renames their files.
    int number = 1;
    for (const Option& option : options) {
        const QString suffix = QString::number(number++) + ".png";
        const QColor accent = ArtworkPalette::menuColours()[option.accent].tone;
        const LineIcon icon = option.icon;
        const QString caption = QString::fromUtf8(option.caption);
        // The option picture (180x180) and its caption (180x40) share the same numbered suffix, so
        // each caption pairs with its option by name.
        entries.push_back({"hallwise-option-" + suffix, {180, 180}, [icon, accent](ArtworkPainter& painter) {
                               SwipeMenuArtwork::option(painter, icon, accent);
                           }});
        entries.push_back({"hallwise-caption-" + suffix, {180, 40}, [caption](ArtworkPainter& painter) {
                               SwipeMenuArtwork::caption(painter, caption);
                           }});
    }
}

void addDining(std::vector<ArtworkEntry>& entries) {
    struct Thumb {
        const char* name;
        LineIcon icon;
        int accent;
    };
    // Each thumbnail is 82x62, with an icon and a palette accent picked by index.
    const Thumb thumbs[] = {
        {"thumb-start.png", LineIcon::Cutlery, 1},        {"thumb-maincourse.png", LineIcon::Cloche, 6},
        {"thumb-soup.png", LineIcon::Cloche, 4},          {"thumb-drinks.png", LineIcon::Star, 0},
        {"thumb-dessert.png", LineIcon::Star, 7},         {"thumb-housewine2.png", LineIcon::MenuCard, 6},
        {"thumb-regional2.png", LineIcon::MapPin, 3},     {"thumb-redwine2.png", LineIcon::Star, 6},
        {"thumb-whitewine2.png", LineIcon::Star, 4},      {"thumb-vintagewine2.png", LineIcon::Clock, 1},
        {"thumb-sundries3.png", LineIcon::House, 2},      {"thumb-drinks3.png", LineIcon::Star, 0},
        {"thumb-candy3.png", LineIcon::Star, 7},          {"thumb-clothes3.png", LineIcon::KeyCard, 5},
        {"thumb-souvenires3.png", LineIcon::Building, 3},
    };
    for (const Thumb& thumb : thumbs) {
        const LineIcon icon = thumb.icon;
        const QColor accent = ArtworkPalette::menuColours()[std::size_t(thumb.accent)].tone;
        entries.push_back({thumb.name, {82, 62}, [icon, accent](ArtworkPainter& painter) {
                               DiningArtwork::thumbnail(painter, icon, accent);
                           }});
    }
    struct Dish {
        const char* name;
        LineIcon icon;
        QColor tone;
    };
    // Item pictures are 480x400 and use a fixed colour rather than a palette index; dining_bg is
    // drawn the same way at the same size.
    const Dish dishes[] = {
        {"img-dish.png", LineIcon::Cloche, QColor(122, 74, 44)},
        {"img-menu-wine.png", LineIcon::MenuCard, QColor(110, 30, 42)},
        {"img-wine.png", LineIcon::Star, QColor(96, 26, 38)},
        {"mb-chocolate.png", LineIcon::Star, QColor(84, 52, 34)},
        {"img-sundries.png", LineIcon::House, QColor(60, 82, 90)},
        {"dining_bg.png", LineIcon::Cutlery, QColor(70, 46, 32)},
    };
    for (const Dish& dish : dishes) {
        const LineIcon icon = dish.icon;
        const QColor tone = dish.tone;
        entries.push_back({dish.name, {480, 400}, [icon, tone](ArtworkPainter& painter) {
                               DiningArtwork::itemPicture(painter, icon, tone);
                           }});
    }
}

// The bar and mini-bar screens: category buttons, the left shades and the default backgrounds.
void addBarMenus(std::vector<ArtworkEntry>& entries) {
    struct Button {
        const char* name;
        LineIcon icon;
        int accent;
        const char* caption;
    };
    // Category buttons are 190x96 and have their caption painted into the picture along with the
    // icon and accent.
    const Button buttons[] = {
        {"bar-icon-house.png", LineIcon::MenuCard, 6, "House Wine"},
        {"bar-icon-regional.png", LineIcon::MapPin, 3, "Regional"},
        {"bar-icon-red.png", LineIcon::Star, 6, "Red Wine"},
        {"bar-icon-white.png", LineIcon::Star, 4, "White Wine"},
        {"bar-icon-vintage.png", LineIcon::Clock, 1, "Vintage Wine"},
        {"mb-icon-sundries.png", LineIcon::House, 2, "Sundries"},
        {"mb-icon-drinks.png", LineIcon::Star, 0, "Drinks"},
        {"mb-icon-candy.png", LineIcon::Star, 7, "Candy"},
        {"mb-icon-clothes.png", LineIcon::KeyCard, 5, "Clothes"},
        {"mb-icon-souvenirs.png", LineIcon::Building, 3, "Souvenirs"},
    };
    for (const Button& button : buttons) {
        const LineIcon icon = button.icon;
        const QColor accent = ArtworkPalette::menuColours()[std::size_t(button.accent)].tone;
        const QString caption = QString::fromUtf8(button.caption);
        entries.push_back({button.name, {190, 96}, [icon, accent, caption](ArtworkPainter& painter) {
                               DiningArtwork::categoryButton(painter, icon, accent, caption);
                           }});
    }
    // Both left shades use the same painter at 250x620; only their names differ, one per screen.
    entries.push_back({"bar-shade-CorvanaBar.png", {250, 620}, DiningArtwork::leftShade});
    entries.push_back({"mb-shade-minibar.png", {250, 620}, DiningArtwork::leftShade});
    // Full-screen 1024x768 backgrounds reuse itemPicture with a fixed tone.
    entries.push_back({"bar-Corvanabar-bg.png", {1024, 768}, [](ArtworkPainter& painter) {
                           DiningArtwork::itemPicture(painter, LineIcon::Star, QColor(74, 22, 30));
                       }});
    entries.push_back({"mb-minibar-bg.png", {1024, 768}, [](ArtworkPainter& painter) {
                           DiningArtwork::itemPicture(painter, LineIcon::House, QColor(40, 58, 64));
                       }});
}

} // namespace

// The vector keeps table order, with the generated families appended after it. Some painters are
// listed under several names (the bottom bar under three, the logo at two sizes), so each
// requested file name gets its own entry.
std::vector<ArtworkEntry> ArtworkCatalog::entries() {
    std::vector<ArtworkEntry> entries{
        // Main screen
        {"main-bg.png", {1024, 768}, MainScreenArtwork::background},
        {"welcome.png", {342, 260}, BrandArtwork::welcome},
        {"hotelname_20.png", {148, 18}, BrandArtwork::hotelNamePlate},
        {"product-title.png", {420, 70}, BrandArtwork::productTitle},
        {"home-topbar-brown_gold-trim.png", {1024, 56}, MainScreenArtwork::topBar},
        {"home-topbar-brown_txt_background.png", {64, 64}, MainScreenArtwork::topBarTextFill},
        {"vuro-btmbar.png", {1024, 90}, MainScreenArtwork::bottomBar},
        {"home-bottombar-brown.png", {1024, 90}, MainScreenArtwork::bottomBar},
        {"home-bottombar.png", {1024, 90}, MainScreenArtwork::bottomBar},
        {"btn-home.png", {64, 64}, roundIcon(LineIcon::House)},
        {"btn-phone.png", {64, 64}, roundIcon(LineIcon::Phone)},
        {"btn-slidingmenu.png", {56, 44}, MainScreenArtwork::slidingMenuButton},
        {"icon-checkin-off.png",
         {64, 56},
         [](ArtworkPainter& p) { MainScreenArtwork::checkInButton(p, false); }},
        {"icon-checkin-on.png",
         {64, 56},
         [](ArtworkPainter& p) { MainScreenArtwork::checkInButton(p, true); }},
        {"nav-sub.png", {292, 52}, MainScreenArtwork::subMenuRow},
        {"dotted-line.png", {292, 2}, MainScreenArtwork::dottedLine},
        {"frame-black.png", {492, 512}, MainScreenArtwork::tileFrame},
        {"btn-Roomupgrade.png", {220, 56}, MainScreenArtwork::roomUpgradeButton},
        {"logo_hallwise.png", {156, 54}, BrandArtwork::logo},
        {"receipts-Zede-Dezur-001.png", {250, 60}, BrandArtwork::receiptLogo},
        // Staff icons
        {"icon-Housekeeping.png", {64, 64}, roundIcon(LineIcon::Broom)},
        {"icon-BellDesk.png", {64, 64}, roundIcon(LineIcon::ServiceBell)},
        // The event planner's icon opens the day's status boards.
        {"icon-Event.png", {64, 64}, roundIcon(LineIcon::Clipboard)},
        {"icon-CheckIn.png", {64, 64}, roundIcon(LineIcon::KeyCard)},
        {"icon-InternalPortal.png", {64, 64}, roundIcon(LineIcon::Globe)},
        {"icon-MenuEditor.png", {64, 64}, roundIcon(LineIcon::MenuCard)},
        {"icon-Settings.png", {64, 64}, roundIcon(LineIcon::Gear)},
        {"icon-DiningEditor.png", {64, 64}, roundIcon(LineIcon::Cutlery)},
        {"icon-CreatePasscode.png", {64, 64}, roundIcon(LineIcon::Padlock)},
        // Swipe menu screen
        {"hallwise-screen-bg.png", {1024, 768}, SwipeMenuArtwork::overlay},
        // Internal portal
        {"logo-vantorel-big.png", {200, 70}, BrandArtwork::logo},
        {"icon-1.png", {64, 64}, roundIcon(LineIcon::Globe)},
        {"icon-2.png", {64, 64}, roundIcon(LineIcon::Building)},
        {"icon-3.png", {64, 64}, roundIcon(LineIcon::MapPin)},
        {"icon-4.png", {64, 64}, roundIcon(LineIcon::GolfFlag)},
        {"icon-5.png", {64, 64}, roundIcon(LineIcon::Monitor)},
        {"icon-6.png", {64, 64}, roundIcon(LineIcon::Cutlery)},
        {"Default-Landscape.png", {1024, 768}, PortalArtwork::blankPage},
        // Content page viewer and busy view
        {"popview-bg.png", {960, 700}, ViewerArtwork::panel},
        {"btn-close.png", {48, 48}, roundIcon(LineIcon::Close)},
        {"btn-zoom-in.png", {48, 48}, roundIcon(LineIcon::ZoomIn)},
        {"btn-zoom-out.png", {48, 48}, roundIcon(LineIcon::ZoomOut)},
        {"btn-print.png", {120, 44}, ViewerArtwork::printButton},
        {"countdown-box.png", {360, 200}, ViewerArtwork::countdownBox},
        {"spinner.png", {48, 48}, ViewerArtwork::spinner},
        // Service request screens and the services board
        {"services-bg.png", {1024, 768}, ServicesArtwork::background},
        {"services-panel.png", {800, 560}, ServicesArtwork::panel},
        {"icon-check.png", {28, 28}, ServicesArtwork::checkMark},
        {"vuro-tr-bg.png", {1024, 96}, ServicesArtwork::rowBackground},
        {"icon-new.png", {120, 24}, statusBadge(ServiceState::New)},
        {"icon-processing.png", {120, 24}, statusBadge(ServiceState::InProgress)},
        // The board names this one without an extension; the kiosk's picture lookup adds ".png".
        {"icon-done-on.png", {120, 24}, statusBadge(ServiceState::Done)},
        // Food and drink menus, the cart and the room upgrade form
        {"frame-yellow.png", {492, 512}, DiningArtwork::tileFrame},
        {"InRoomDining-bar.png", {248, 56}, DiningArtwork::menuHead},
        {"minibar-bar.png", {248, 56}, DiningArtwork::menuHead},
        // Drawn as PNG under the name the dining screen asks for; pictures are told apart by their bytes.
        {"vuro-InRoomDining-bg.jpg", {1024, 768}, ServicesArtwork::background},
        {"dotted-brown.png", {560, 2}, DiningArtwork::dottedRule},
        {"order-panel.png", {600, 560}, ServicesArtwork::panel},
        // Remote printing
        {"remoteprint-printer.png", {96, 96}, roundIcon(LineIcon::Printer)},
        // The front desk screen's own header strip and the gold its title is filled with
        {"2012.home-topbar_blank.png", {1024, 52}, MainScreenArtwork::topBar},
        {"home-topbar_txt_background.png", {64, 64}, MainScreenArtwork::topBarTextFill},
        // The guest's check-in form
        {"vuro-img-checkin.png", {197, 130}, CheckInArtwork::cardPlaceholder},
        {"vuro-icon-camera.png", {48, 34}, CheckInArtwork::cameraButton},
        {"demo-card-photo.png", {1280, 800}, CheckInArtwork::demoCardPhoto},
        {"vuro-icon-add.png", {36, 36}, CheckInArtwork::addButton},
        {"vuro-input-w306.png", {306, 40}, CheckInArtwork::inputBox},
        {"vuro-input-w632.png", {632, 40}, CheckInArtwork::inputBox},
        {"vuro-input-city.png", {234, 40}, CheckInArtwork::inputBox},
        {"vuro-input-zipcode.png", {132, 40}, CheckInArtwork::inputBox},
        // Check-in boards (their status icons are the services board's)
        {"line-grey.png", {940, 2}, CheckInBoardArtwork::greyRule},
        // The check-out board: a request on its way (the two kinds name its picture differently), checked
        // out, refused, cancelled; the touched row and the folio e-mail indicator
        {"icon-done-RoomBill.png", {120, 24}, badge(ArtworkPalette::amber(), LineIcon::Clock, "ON ITS WAY")},
        {"icon-done-Roombill.png", {120, 24}, badge(ArtworkPalette::amber(), LineIcon::Clock, "ON ITS WAY")},
        {"vuro-icon-tick.png", {120, 24}, badge(ArtworkPalette::emerald(), LineIcon::Check, "CHECKED OUT")},
        {"icon-error.png",
         {120, 24},
         badge(ArtworkPalette::menuColours()[6].tone, LineIcon::Close, "SEE DESK")},
        {"icon-canceled.png",
         {120, 24},
         badge(ArtworkPalette::espressoLight(), LineIcon::Close, "CANCELLED")},
        {"vuro-tr-on-bg.png", {1024, 96}, CheckOutBoardArtwork::selectedRow},
        {"vuro-icon-succesmail.png", {36, 26}, CheckOutBoardArtwork::mailSent},
    };
    // The families are appended in a fixed order, so their entries always follow the literal table
    // in the same sequence.
    addMenuColours(entries);
    addSwipeMenu(entries);
    addDining(entries);
    addBarMenus(entries);
    return entries;
}

// The canvas is premultiplied ARGB filled with transparency, so any pixel the paint function
// leaves untouched stays transparent.
QImage ArtworkCatalog::render(const ArtworkEntry& entry) {
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        ArtworkPainter painter(image);
        entry.paint(painter);
    }
    return image;
}

} // namespace hallwise
