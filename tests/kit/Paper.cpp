#include "kit/Paper.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace paper {

namespace {

// The standard output of a poppler tool; empty when it failed.
QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// pdftotext writes a word's text with the five XML entities.
QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

std::vector<Page> words(const QString& pdf)
{
    const QString html = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression item(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    std::vector<Page> pages;
    for (const auto& m : item.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.empty()) {
            const QPointF from(m.captured(3).toDouble(), m.captured(4).toDouble());
            const QPointF to(m.captured(5).toDouble(), m.captured(6).toDouble());
            pages.back().words.push_back({unescaped(m.captured(7)), QRectF(from, to)});
        }
    }
    return pages;
}

QString text(const std::vector<Page>& pages)
{
    QStringList all;
    for (const Page& page : pages)
        for (const Word& word : page.words) all << word.text;
    return all.join(QLatin1Char(' '));
}

QString text(const QStringList& lines) { return lines.join(QLatin1Char(' ')).simplified(); }

QImage render(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return {};
    const QString root = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, root});
    return QImage(root + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

QRect inkBounds(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect inside(const QSizeF& pagePoints, qreal mm, int dpi)
{
    const qreal margin = mm / 25.4 * dpi;
    const QSizeF size = pagePoints / 72 * dpi;
    return QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin).toAlignedRect();
}

namespace {

// The average colour of each square of `block` pixels, row by row.
std::vector<QColor> averages(const QImage& image, int block)
{
    std::vector<QColor> out;
    for (int y = 0; y < image.height(); y += block)
        for (int x = 0; x < image.width(); x += block) {
            const QRect square = QRect(x, y, block, block) & image.rect();
            long sum[3] = {0, 0, 0};
            for (int j = square.top(); j <= square.bottom(); ++j)
                for (int i = square.left(); i <= square.right(); ++i) {
                    const QRgb p = image.pixel(i, j);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            const long n = long(square.width()) * square.height();
            out.push_back(QColor(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)));
        }
    return out;
}

} // namespace

Likeness compare(const QImage& printed, const QImage& screen, int block)
{
    if (printed.isNull() || screen.isNull()) return {255, QRect()};
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    const QImage scaled = printed.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const std::vector<QColor> a = averages(scaled, block);
    const std::vector<QColor> b = averages(shown, block);
    const int across = (shown.width() + block - 1) / block;
    Likeness likeness;
    for (size_t i = 0; i < a.size(); ++i) {
        const int d = std::max({std::abs(a[i].red() - b[i].red()), std::abs(a[i].green() - b[i].green()),
                                std::abs(a[i].blue() - b[i].blue())});
        if (d <= likeness.worst) continue;
        likeness.worst = d;
        likeness.where = QRect(int(i % across) * block, int(i / across) * block, block, block);
    }
    return likeness;
}

namespace {

constexpr qreal kPointsPerMm = 72 / 25.4;

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Saves the image in the temporary folder, named after the test, for a look at a failure.
std::string kept(const QImage& image, const QString& what)
{
    static int count = 0;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QString name = QStringLiteral("%1.%2-%3-%4.png")
                       .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()), what)
                       .arg(++count);
    const QString file = QDir::temp().filePath(name.replace(QLatin1Char('/'), QLatin1Char('_')));
    image.save(file);
    return file.toStdString();
}

// Every pixel drawn on the rendered page lies inside the margins, give or take a pixel of
// smoothing.
void expectInkInside(const QImage& page, const QSizeF& points, int dpi, int number)
{
    const QRect ink = inkBounds(page);
    const QRect room = inside(points, kMarginMm, dpi).adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(ink.isEmpty() || room.contains(ink))
        << "page " << number << ": drawn over " << describe(ink).toStdString() << ", the margins leave "
        << describe(room).toStdString() << " at " << dpi << " dpi; the page is kept as " << kept(page, QStringLiteral("page"));
}

} // namespace

void choose(kit::ScriptedDialogs& dialogs, const Sheet& sheet)
{
    dialogs.pdfPaper = QPageSize(sheet.size);
    dialogs.pdfOrientation = sheet.orientation;
}

void expectWindowPrinted(const QString& pdf, const QImage& screen)
{
    const std::vector<Page> pages = words(pdf);
    ASSERT_EQ(pages.size(), 1u) << pdf.toStdString();
    ASSERT_FALSE(screen.isNull());
    const QSizeF size = pages[0].size;
    // The window's pixels on paper, and a resolution that prints it at twice its size on screen.
    const qreal margin = kMarginMm * kPointsPerMm;
    const qreal scale = std::min((size.width() - 2 * margin) / screen.width(), (size.height() - 2 * margin) / screen.height());
    const int dpi = int(std::lround(2 * 72 / scale));
    const QImage page = render(pdf, 1, dpi);
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render " << pdf.toStdString();
    expectInkInside(page, size, dpi, 1);
    const qreal toPixels = qreal(dpi) / 72;
    const QRectF window(margin * toPixels, margin * toPixels, screen.width() * scale * toPixels,
                        screen.height() * scale * toPixels);
    const Likeness likeness = compare(page.copy(window.toRect()), screen);
    EXPECT_LE(likeness.worst, kSameLook) << "the printed window differs from the screen by " << likeness.worst
                                         << " around " << describe(likeness.where).toStdString() << "; kept as "
                                         << kept(page, QStringLiteral("page")) << " and "
                                         << kept(screen, QStringLiteral("screen"));
}

void expectInsideMargins(const QString& pdf)
{
    const std::vector<Page> pages = words(pdf);
    ASSERT_FALSE(pages.empty()) << pdf.toStdString();
    const int dpi = 72;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int number = int(i) + 1;
        const QRectF room = QRectF(QPointF(), pages[i].size)
                                .adjusted(kMarginMm * kPointsPerMm, kMarginMm * kPointsPerMm,
                                          -kMarginMm * kPointsPerMm, -kMarginMm * kPointsPerMm)
                                .adjusted(-0.5, -0.5, 0.5, 0.5);
        const auto outside = std::find_if(pages[i].words.begin(), pages[i].words.end(),
                                          [&](const Word& word) { return !room.contains(word.box); });
        if (outside != pages[i].words.end())
            ADD_FAILURE() << "page " << number << ": \"" << outside->text.toStdString() << "\" at "
                          << describe(outside->box).toStdString() << " is not inside " << describe(room).toStdString();
        expectInkInside(render(pdf, number, dpi), pages[i].size, dpi, number);
    }
}

void expectReportPrinted(const QString& pdf, const QStringList& lines)
{
    expectInsideMargins(pdf);
    EXPECT_EQ(text(words(pdf)).toStdString(), text(lines).toStdString());
}

} // namespace paper
