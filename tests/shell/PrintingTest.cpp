// Printing through the scripted printer dialog into a PDF, read back: a window comes out as text
// and lines scaled to the page, a report's lines stay inside the margins.
#include "PdfReadBack.h"
#include "ShellFakeTools.h"
#include "platform/Printing.h"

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
