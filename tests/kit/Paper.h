#pragma once
// A printout as it comes out on paper: the pages of a printed PDF rendered to pixels and their
// words with where they stand, both by poppler's tools (pdftoppm, pdftotext), so a check sees
// what a reader of the paper sees, clipping included.
//
//   const QImage page = paper::render(pdf, 1, 150);          // page 1 at 150 dots per inch
//   const QRect window = paper::inkBounds(page);              // where anything is drawn
//   const paper::Likeness l = paper::compare(page.copy(window), dialogs().printedImages[0]);
//   EXPECT_LE(l.worst, paper::kSameLook) << l.where;
//   for (const paper::Page& p : paper::words(pdf)) ... p.words[i].text, p.words[i].box
//
// The checks most printing tests need, over the papers of kSheets:
//   paper::onEverySheet(dialogs(), [&] {
//       kit::click(w, "cmdPrint");
//       paper::expectWindowPrinted(dialogs().pdfFile, dialogs().printedImages.back());
//   });
//   paper::expectReportPrinted(pdf, report.lines);
#include "kit/Kit.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace paper {

struct Word {
    QString text;
    QRectF box;  // in points from the page's top left corner
};

struct Page {
    QSizeF size;  // in points
    std::vector<Word> words;
};

// The words of every page in reading order; empty when the file cannot be read.
std::vector<Page> words(const QString& pdf);
// The words of the pages joined by single spaces.
QString text(const std::vector<Page>& pages);
// The words of the lines joined by single spaces, as text() reads them back.
QString text(const QStringList& lines);

// Page `page` (from 1) rendered at `dpi`, white where nothing is printed; null when it cannot be.
QImage render(const QString& pdf, int page, int dpi);
// The smallest rectangle holding every pixel that is not paper white; empty on a blank image.
QRect inkBounds(const QImage& image);
// The rectangle of `page` inside margins of `mm` millimetres, in pixels of an image at `dpi`.
QRect inside(const QSizeF& pagePoints, qreal mm, int dpi);

// How far apart a printed picture and the window's own image are: the printed one is scaled to
// the window's size and both are compared in squares of `block` pixels by their average colour.
struct Likeness {
    int worst = 0;  // the largest difference of a square's average in one channel, 0 to 255
    QRect where;    // that square, in the window's pixels
};
Likeness compare(const QImage& printed, const QImage& screen, int block = 8);
// The largest difference that still looks the same: screen and printer draw the same text and
// lines with slightly different smoothing, while a piece left out moves a square much further.
inline constexpr int kSameLook = 40;

// The papers a printout is checked on.
struct Sheet {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};
inline constexpr Sheet kSheets[] = {{"A4", QPageSize::A4, QPageLayout::Portrait},
                                    {"Letter", QPageSize::Letter, QPageLayout::Portrait},
                                    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape}};

// Makes the scripted printer dialog choose the sheet's paper.
void choose(kit::ScriptedDialogs& dialogs, const Sheet& sheet);
// Runs `print` once for each paper of kSheets, the scripted printer dialog choosing that paper.
template <class Print>
void onEverySheet(kit::ScriptedDialogs& dialogs, Print print)
{
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        choose(dialogs, sheet);
        print();
    }
}

// Checks a printed window against its image on screen: one page, nothing drawn outside the
// margins, the window scaled to fit inside them from their top left corner, and every part of
// it looking as it does on screen.
void expectWindowPrinted(const QString& pdf, const QImage& screen);
// Checks that on every page each word and everything drawn stays inside the margins.
void expectInsideMargins(const QString& pdf);
// Checks a printed report: everything inside the margins, and the words read back in order are
// those of the lines.
void expectReportPrinted(const QString& pdf, const QStringList& lines);

// The least margin the program keeps on paper, in millimetres.
inline constexpr qreal kMarginMm = 15;

} // namespace paper
