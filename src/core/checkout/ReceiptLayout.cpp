/*
 * Lays out a receipt as lists of text and picture commands, one list per page. pages() reads the
 * heading values and the charges once. Flow then appends each command to the last page while a
 * running y moves down one row height at a time. When the next row would cross the bottom limit,
 * nextPage opens a page. The e-mail layout draws the logo and repeats the heading on pages opened
 * for rows; the print layout leaves the letterhead's height blank and prints the heading only
 * once.
 */
#include "checkout/ReceiptLayout.h"

#include "checkout/ReceiptCharges.h"
#include "foundation/TextConversion.h"

namespace hallwise {

namespace {

constexpr double left = 45;
constexpr double width = 522;
constexpr double firstHeadingTop = 50;
constexpr double laterPageTop = 45;
constexpr double rowHeight = 30;
// Rows must end by 761 points and the total line by 771, both inside the 792-point page.
constexpr double lastRowBottom = 761;
constexpr double lastTotalBottom = 771;
constexpr double printHeadingTop = 90;
constexpr double printLaterPageGap = 115;
// Rules are underlined runs of spaces, so the number of spaces sets how long each rule is drawn.
constexpr int emailRuleSpaces = 183;
constexpr int printRuleSpaces = 173;

// The one logo drawn at half its natural size.
const QString halfSizeLogoName = QStringLiteral("receipts-KRV.png");

QString valueCell(const QString& value) {
    return QStringLiteral("  :  ") + value;
}

} // namespace

/// The heading's values, read once per receipt.
struct ReceiptLayout::Heading {
    QString name;
    QString room;
    QString confirmation;
    QString departure;
};

/// The pages being filled.
class ReceiptLayout::Flow {
public:
    // Flow starts with one page, so pages.back() is always valid and pages() never returns none.
    Flow() { pages.emplace_back(); }

    void text(QRectF rect, QString text, Font font = Font::Value, Align align = Align::Left,
              bool underline = false) {
        pages.back().push_back(Text{rect, std::move(text), align, font, underline});
    }
    void picture(QRectF rect) { pages.back().push_back(Picture{rect}); }
    void newPage() { pages.emplace_back(); }

    std::vector<Page> pages;
};

QString ReceiptLayout::pictureName(ReceiptWriter::Layout layout, const QString& propertyName) {
    if (layout == ReceiptWriter::Layout::Print)
        return QStringLiteral("receipt-vexo.png");
    return QStringLiteral("receipts-") + propertyName + QStringLiteral(".png");
}

ReceiptLayout::ReceiptLayout(ReceiptWriter::Layout layout, const QString& propertyName, QSizeF pictureSize)
    : m_layout(layout)
    , m_pictureSize(pictureSize.isValid() ? pictureSize : QSizeF(0, 0))
    , m_halfSizeLogo(pictureName(layout, propertyName) == halfSizeLogoName) {}

std::vector<ReceiptLayout::Page> ReceiptLayout::pages(const Value& record) const {
    const Heading values{TextConversion::displayText(record, "LastName"),
                         TextConversion::displayText(record, "RoomNumber"),
                         ReceiptCharges::confirmationNumber(record), ReceiptCharges::departureDate(record)};
    const ReceiptCharges charges(record);
    Flow flow;
    double y = firstPageTop(flow, values);
    for (const ReceiptCharges::Row& row : charges.rows()) {
        // For example, a row at y 740 would end at 770, past 761, so it moves to a new page,
        // headed only in the e-mail layout.
        if (y + rowHeight > lastRowBottom)
            y = nextPage(flow, values, true);
        flow.text({55, y, 140, 20}, row.date);
        flow.text({195, y, 240, 20}, row.description);
        flow.text({435, y, 105, 20}, ReceiptCharges::amountText(row.cents), Font::Value, Align::Right);
        y += rowHeight;
    }
    // The closing rule needs a row's room; pages opened for the rule or the total carry no
    // heading.
    if (y + rowHeight > lastRowBottom)
        y = nextPage(flow, values, false);
    flow.text({left, y, width, 10}, rule(), Font::Rule, Align::Center, true);
    // The total is drawn 20 points below the rule and must still end by 771.
    if (y + 20 > lastTotalBottom)
        y = nextPage(flow, values, false);
    flow.text({255, y + 20, 285, 20},
              QStringLiteral("Total   :   ") + ReceiptCharges::amountText(charges.totalCents()), Font::Total,
              Align::Right);
    return std::move(flow.pages);
}

double ReceiptLayout::logo(Flow& flow, double top) const {
    // An absent picture has an empty size, so nothing is drawn and the heading starts at `top`.
    if (m_pictureSize.isEmpty())
        return top;
    const double w = m_pictureSize.width();
    const double h = m_pictureSize.height();
    if (m_halfSizeLogo) {
        flow.picture({(pageWidth - w / 1.4) / 2, top, w / 2, h / 2});
        // A half-size logo moves y down by only half its height.
        return top + h / 2;
    }
    flow.picture({(pageWidth - w) / 2, top, w, h});
    return top + h;
}

double ReceiptLayout::heading(Flow& flow, const Heading& values, double y) const {
    flow.text({left, y + 30, 45, 20}, QStringLiteral("Name:"), Font::Caption);
    flow.text({left + 45, y + 30, 200, 20}, values.name);
    // As wide as the captions below it: in 45 points the bold "ROOM #" would lose its "#".
    flow.text({width - 110, y + 15, 85, 20}, QStringLiteral("ROOM #"), Font::Caption);
    flow.text({width - 25, y + 15, 100, 20}, valueCell(values.room));
    flow.text({width - 110, y + 30, 85, 20}, QStringLiteral("CONF #"), Font::Caption);
    flow.text({width - 25, y + 30, 100, 20}, valueCell(values.confirmation));
    flow.text({width - 110, y + 45, 85, 20}, QStringLiteral("DEPARTURE"), Font::Caption);
    flow.text({width - 25, y + 45, 100, 20}, valueCell(values.departure));
    flow.text({left, y + 55, width, 10}, rule(), Font::Rule, Align::Center, true);
    flow.text({left + 10, y + 70, 140, 20}, QStringLiteral("DATE"), Font::Caption);
    flow.text({left + 150, y + 70, 240, 20}, QStringLiteral("DESCRIPTION"), Font::Caption);
    flow.text({left + 390, y + 70, 105, 20}, QStringLiteral("CHARGES"), Font::Caption, Align::Right);
    flow.text({left, y + 85, width, 10}, rule(), Font::Rule, Align::Center, true);
    // The heading takes 110 points. With a 100-point logo on the first e-mail page, the logo spans
    // 50 to 150 and the first row starts at 260.
    return y + 110;
}

double ReceiptLayout::firstPageTop(Flow& flow, const Heading& values) const {
    if (m_layout == ReceiptWriter::Layout::Email)
        return heading(flow, values, logo(flow, firstHeadingTop));
    // The letterhead's space stays blank; the heading sits lower than the e-mail receipt's, once.
    return heading(flow, values, m_pictureSize.height() + printHeadingTop);
}

double ReceiptLayout::nextPage(Flow& flow, const Heading& values, bool withHeading) const {
    flow.newPage();
    // Later print pages skip the letterhead space plus a gap and continue with no heading.
    if (m_layout == ReceiptWriter::Layout::Print)
        return m_pictureSize.height() + printLaterPageGap;
    return withHeading ? heading(flow, values, logo(flow, laterPageTop)) : laterPageTop;
}

QString ReceiptLayout::rule() const {
    // The e-mail rule has more spaces than the print rule, so it is drawn longer.
    return QString(m_layout == ReceiptWriter::Layout::Email ? emailRuleSpaces : printRuleSpaces,
                   QLatin1Char(' '));
}

} // namespace hallwise
