// hallwise-bench-receipt: a guest's receipt of 100 charge rows as a PDF in memory, both layouts, beside Qt's
// own rich-text printing of the same rows in one run. Ours: the record's charges read and merged, laid out
// page by page and painted with QPdfWriter into a buffer (fonts embedded). The peer: the same heading and
// rows as an HTML table in a QTextDocument, printed with QTextDocument::print to a QPdfWriter on a buffer.
// Figures are milliseconds of wall time; the first run of each (font loading) is left out.

#include "BenchFigures.h"
#include "QtReceiptWriter.h"
#include "checkout/ReceiptCharges.h"
#include "json/JsonConvenience.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <string>

namespace hallwise {
namespace {

using namespace bench;

constexpr int chargeRows = 100;
constexpr int runs = 60;
constexpr double goalMs = 20;

Value receiptRecord() {
    const char* descriptions[] = {"Room charge", "Sales tax", "Restaurant",
                                  "Minibar",     "Parking",   "Telephone"};
    Array items;
    for (int index = 0; index < chargeRows; ++index) {
        items.push_back(Dictionary{{"RN", "1204"},
                                   {"G#", "C-4411"},
                                   {"F#", "1"},
                                   {"FD", "Y"},
                                   {"BD", descriptions[index % 6]},
                                   {"BI", std::to_string(1999 + index * 37)},
                                   {"DC", QStringLiteral("C%1").arg(index % 6).toStdString()},
                                   {"DA", std::to_string(130510 + index % 20)},
                                   {"TI", std::to_string(100000 + index)}});
    }
    return Dictionary{{"ID", "812"},
                      {"LastName", "Smith, John"},
                      {"RoomNumber", "1204"},
                      {"UpdateTime", "1369224000"},
                      {"XI", *JSONRepresentation(items)},
                      {"XB", R"([{"RN":"1204","G#":"C-4411","BA":"0"}])"}};
}

QString peerHtml(const Value& record) {
    const ReceiptCharges charges(record);
    QString html =
        QStringLiteral("<p><b>Name:</b> %1 &nbsp; <b>ROOM #</b> : %2 &nbsp; <b>CONF #</b> : %3 "
                       "&nbsp; <b>DEPARTURE</b> : %4</p><hr/><table width=\"100%\">"
                       "<tr><th align=left>DATE</th><th align=left>DESCRIPTION</th>"
                       "<th align=right>CHARGES</th></tr>")
            .arg(record["LastName"].toString().c_str(), record["RoomNumber"].toString().c_str(),
                 ReceiptCharges::confirmationNumber(record), ReceiptCharges::departureDate(record));
    for (const ReceiptCharges::Row& row : charges.rows()) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=right>%3</td></tr>")
                    .arg(row.date, row.description.toHtmlEscaped(), ReceiptCharges::amountText(row.cents));
    }
    html += QStringLiteral("</table><hr/><p align=right><b>Total : %1</b></p>")
                .arg(ReceiptCharges::amountText(charges.totalCents()));
    return html;
}

QByteArray peerPdf(const Value& record) {
    QTextDocument document;
    document.setDefaultFont(QFont(QString::fromLatin1(QtReceiptWriter::fontFamily), 13));
    document.setHtml(peerHtml(record));
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(612, 792), QPageSize::Point, {}, QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(45, 45, 45, 31)));
    document.print(&writer);
    return pdf;
}

std::vector<double> samples(const std::function<QByteArray()>& work, qsizetype* size) {
    *size = work().size(); // warm-up: fonts found and loaded
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(millisecondsOf([&] { work(); }));
    return times;
}

int runAll() {
    const Value record = receiptRecord();
    QTemporaryDir bundle; // no logo: the text and rules are what is measured
    const QtReceiptWriter writer{ApplicationBundle(bundle.path())};
    std::printf("Receipt PDF of %d charge rows, %d runs each (ms):\n", chargeRows, runs);
    std::printf("  %-64s %8s %8s %8s\n", "", "best", "median", "worst");
    struct Entry {
        const char* name;
        bool ours;
        std::function<QByteArray()> work;
    };
    const Entry entries[] = {
        {"ours: e-mail receipt (QPdfWriter, laid-out commands)", true,
         [&] { return writer.write(record, ReceiptWriter::Layout::Email, QStringLiteral("Zede")); }},
        {"ours: print receipt", true, [&] { return writer.write(record, ReceiptWriter::Layout::Print, {}); }},
        {"peer: QTextDocument HTML table printed to QPdfWriter", false, [&] { return peerPdf(record); }},
    };
    bool met = true;
    for (const Entry& entry : entries) {
        qsizetype size = 0;
        const std::vector<double> times = samples(entry.work, &size);
        printRow(entry.name, times);
        std::printf("  %-64s %8lld bytes\n", "", static_cast<long long>(size));
        if (entry.ours)
            met = met && median(times) <= goalMs;
    }
    std::printf("\nGoal: ours at most %.0f ms (median): %s\n", goalMs, met ? "met" : "NOT met");
    return met ? 0 : 1;
}

} // namespace
} // namespace hallwise

int main(int argc, char** argv) {
    // Fonts need a GUI application; nothing is shown, so a machine without a display runs it too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return hallwise::runAll();
}
