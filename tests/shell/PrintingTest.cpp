// Printing through the scripted printer dialog into a PDF, read back and rendered as on paper: a
// window comes out as text and lines scaled to the page and looks as it does on screen, a
// report's lines stay inside the margins, the long ones going on in the next lines.
#include "PdfReadBack.h"
#include "ShellFakeTools.h"
#include "kit/Paper.h"
#include "platform/Chart.h"
#include "platform/Printing.h"

#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

constexpr qreal kPointsPerMm = 72 / 25.4;
constexpr qreal kMargin = rt::kPrintMarginMm * kPointsPerMm;

class PrintingTest : public shelltest::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString pdf() const { return dir.filePath(QStringLiteral("printed.pdf")); }

    // The page inside the margins, in points from the lower left corner.
    static QRectF inside(const pdftest::Page& page)
    {
        return QRectF(kMargin, kMargin, page.size.width() - 2 * kMargin, page.size.height() - 2 * kMargin);
    }
    static void expectInside(const pdftest::Page& page)
    {
        // Glyph outlines are estimated from the font size; half a point covers the estimate.
        const QRectF room = inside(page).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const pdftest::TextRun& run : page.text) {
            const QRectF reach = run.reach();
            if (room.contains(reach)) continue;
            ADD_FAILURE() << "text at " << reach.x() << "," << reach.y() << " (" << reach.width() << " x "
                          << reach.height() << ") is not inside " << room.x() << "," << room.y() << " ("
                          << room.width() << " x " << room.height() << ")";
            return;
        }
    }

    QTemporaryDir dir;
};

TEST_F(PrintingTest, WindowPrintsAsTextScaledToThePageWidth)
{
    kit::App app;
    app.dialogs().pdfFile = pdf();
    ModuleWindow* w = app.open(1);
    kit::type(w, "txtA", "12345");
    w->printWindow();
    ASSERT_EQ(app.dialogs().printedImages.size(), 1u);

    const pdftest::Document doc = pdftest::read(pdf());
    ASSERT_EQ(doc.pages.size(), 1u);
    const pdftest::Page& page = doc.pages[0];
    // Text with its fonts, not a picture of the window: any image is a small part of it.
    EXPECT_GE(doc.fonts, 1);
    for (const QSize& image : doc.images) EXPECT_LT(image.width(), w->width() / 2);
    ASSERT_GE(page.text.size(), 3u);  // the number, the button, the window's own captions
    expectInside(page);
    // The window fills the width inside the margins (it is wider than the page is tall for it),
    // and its text grows with it.
    const qreal scale = inside(page).width() / w->width();
    ASSERT_LT(w->height() * scale, inside(page).height());
    const QFont font = kit::find(w, "txtA")->font();
    const qreal expected = font.pointSizeF() * w->logicalDpiY() / 72 * scale;
    const bool found = std::any_of(page.text.begin(), page.text.end(),
                                   [&](const pdftest::TextRun& run) { return std::abs(run.size - expected) < 0.05 * expected; });
    EXPECT_TRUE(found) << "no text at " << expected << " points";
    paper::expectWindowPrinted(pdf(), app.dialogs().printedImages[0]);
}

// A window whose chart has a legend, below other controls: the legend's texts and colour keys
// are clipped to the legend's own area as they are drawn, which on paper must stay where the
// legend is.
TEST_F(PrintingTest, ChartsAndListsPrintAsOnScreenOnEveryPaper)
{
    QWidget window;
    window.resize(640, 480);
    (new QLabel(QStringLiteral("Counts of each total"), &window))->setGeometry(10, 10, 300, 24);
    auto* list = new QListWidget(&window);
    list->addItems({QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    list->setGeometry(10, 40, 200, 80);
    auto* chart = new rt::ChartControl(&window);
    chart->setGeometry(8, 200, 624, 270);
    chart->setSeriesPen(0, Qt::red, 2);
    chart->setSeriesName(0, QStringLiteral("Actual"));
    chart->setSeriesPen(1, QColor(0, 128, 0), 2);
    chart->setSeriesName(1, QStringLiteral("Predicted"));
    chart->setLegendVisible(true);
    chart->setData({{2, 1, 1}, {7, 6, 5}, {12, 1, 2}}, rt::ChartControl::Layout::SharedX);
    window.show();
    QCoreApplication::processEvents();
    for (const paper::Sheet& sheet : paper::kSheets) {
        SCOPED_TRACE(sheet.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdf());
        printer.setPageSize(QPageSize(sheet.size));
        printer.setPageOrientation(sheet.orientation);
        ASSERT_TRUE(rt::printWindowOn(printer, &window));
        paper::expectWindowPrinted(pdf(), rt::windowImage(&window));
    }
}

TEST_F(PrintingTest, ReportLinesStayInsideTheMarginsOnEveryPage)
{
    kit::App app;
    app.dialogs().pdfFile = pdf();
    ModuleWindow* w = app.open(1);
    QStringList lines;
    for (int i = 1; i <= 90; ++i) lines << QStringLiteral("Line %1 of a report that breaks onto a second page").arg(i);
    w->printReport(lines, 12);

    const pdftest::Document doc = pdftest::read(pdf());
    ASSERT_EQ(doc.pages.size(), 2u);
    size_t runs = 0;
    qreal left = 1e9;
    qreal top = 0;
    for (const pdftest::Page& page : doc.pages) {
        SCOPED_TRACE(runs);
        expectInside(page);
        runs += page.text.size();
        for (const pdftest::TextRun& run : page.text) {
            left = std::min(left, run.first.x());
            top = std::max(top, run.reach().bottom());
            EXPECT_NEAR(run.size, 12, 0.01);
        }
    }
    EXPECT_EQ(runs, size_t(lines.size()));
    // The lines start at the margins (which the page keeps in whole points), not further in.
    EXPECT_NEAR(left, kMargin, 1);
    EXPECT_NEAR(top, doc.pages[0].size.height() - kMargin, 1);
    paper::expectReportPrinted(pdf(), lines);
}

// Lines wider than the page go on in the next lines, indented as far as the line itself; a word
// wider than the page is broken where the page ends.
TEST_F(PrintingTest, LongReportLinesGoOnInTheNextLines)
{
    const QString sentence = QStringLiteral("The roots of the equation [0.0012345 x^2 + 123456.789 x + 98765.4321 = 0] "
                                            "are Real and equal to: x(1) = -0.800000005184 and x(2) = -100005490.3");
    struct Case {
        const char* name;
        QStringList lines;
        int pointSize;
        int printedLines;  // on A4; 0: more than the report has
        qreal indent;      // of the lines that go on, in points
    };
    const Case cases[] = {
        {"one long line", {QString(), sentence, QStringLiteral("x(1) =   -0.8")}, 14, 0, 0},
        {"indented", {QStringLiteral("        ") + sentence + QLatin1Char(' ') + sentence}, 12, 0, 24},
        {"short lines stay whole", {QStringLiteral("Line one"), QStringLiteral("   Line two")}, 12, 2, 0},
        {"every line too long", QStringList(25, sentence), 14, 0, 0},
    };
    kit::App app;
    app.dialogs().pdfFile = pdf();
    ModuleWindow* w = app.open(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paper::onEverySheet(app.dialogs(), [&] {
            w->printReport(c.lines, c.pointSize);
            paper::expectReportPrinted(pdf(), c.lines);
            const pdftest::Document doc = pdftest::read(pdf());
            size_t runs = 0;
            for (const pdftest::Page& page : doc.pages) {
                runs += page.text.size();
                for (const pdftest::TextRun& run : page.text) {
                    if (run.first.x() > kMargin + 1) {
                        EXPECT_NEAR(run.first.x(), kMargin + c.indent, 1);
                    }
                }
            }
            if (c.printedLines > 0) {
                EXPECT_EQ(runs, size_t(c.printedLines));
            } else {
                EXPECT_GT(runs, size_t(c.lines.size() - c.lines.count(QString())));
            }
        });
    }
}

TEST_F(PrintingTest, AWordWiderThanThePageIsBrokenWhereThePageEnds)
{
    kit::App app;
    app.dialogs().pdfFile = pdf();
    ModuleWindow* w = app.open(1);
    const QString digits = QString(200, QLatin1Char('7'));
    w->printReport({QStringLiteral("x = ") + digits}, 14);
    const std::vector<paper::Page> pages = paper::words(pdf());
    ASSERT_EQ(pages.size(), 1u);
    QString read;
    for (const paper::Word& word : pages[0].words) read += word.text;
    EXPECT_EQ(read, QStringLiteral("x=") + digits);
    EXPECT_GE(pages[0].words.size(), 3u);
    paper::expectInsideMargins(pdf());
}

TEST(PrintMargins, AtLeastFifteenMillimetresOrThePrintersOwn)
{
    struct Case {
        QMarginsF own, kept;
    };
    const Case cases[] = {
        {{3.53, 3.53, 3.53, 3.53}, {15, 15, 15, 15}},
        {{0, 0, 0, 0}, {15, 15, 15, 15}},
        {{20, 25, 30, 16}, {20, 25, 30, 16}},
        {{25, 5, 15, 40}, {25, 15, 15, 40}},
    };
    for (const Case& c : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        ASSERT_TRUE(printer.setPageMargins(c.own, QPageLayout::Millimeter));
        rt::keepPrintMargins(printer);
        const QMarginsF kept = printer.pageLayout().margins(QPageLayout::Millimeter);
        EXPECT_NEAR(kept.left(), c.kept.left(), 0.01);
        EXPECT_NEAR(kept.top(), c.kept.top(), 0.01);
        EXPECT_NEAR(kept.right(), c.kept.right(), 0.01);
        EXPECT_NEAR(kept.bottom(), c.kept.bottom(), 0.01);
    }
}

} // namespace
