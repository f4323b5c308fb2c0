#include "tools/graphing/GraphChart.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "tools/graphing/ExactLine.h"

#include <QChart>

using graphing::InequalityKind;

namespace {

const QColor kPlot(255, 255, 192);
const QColor kFirst = Qt::red;
const QColor kSecond = Qt::blue;
const QColor kInside(0, 192, 0);
constexpr qreal kLineWidth = 2;

// One coordinate as its double and the exact value its text spells.
struct Coordinate {
    double value;
    mpq_class exact;
};

// Asks for one coordinate; Cancel, an empty or a non-numeric answer raises Type mismatch.
Coordinate askCoordinate(const char* axis)
{
    const QString name = QString::fromLatin1(axis);
    const std::optional<QString> answer =
        rt::dialogs().inputBox(QStringLiteral("Enter '%1' coordinate of test point").arg(name),
                               QStringLiteral("%1 coordinate").arg(name), QStringLiteral("0"));
    const QString text = answer.value_or(QString());
    const double value = rt::toDouble(text);
    return {value, rt::exactNumber(text)};
}

} // namespace

GraphChart::GraphChart(QWidget* parent, SecondSeries second) : rt::ChartControl(parent)
{
    setSeriesPen(0, kFirst, kLineWidth);
    if (second == SecondLine) {
        setSeriesPen(1, kSecond, kLineWidth);
    } else {
        // Only the test point shows, and only once a test has placed it.
        setSeriesPen(1, kSecond, kLineWidth, Qt::NoPen);
        setSeriesMarker(1, Marker::None);
    }
    chart()->setPlotAreaBackgroundVisible(true);
    // Major grid lines at the ten divisions, no minor grid.
    setGridVisible(true);
    // Whole-number bounds read best without a trailing ".0".
    setAxisNumbers(Axis::X, Numbers::Shortest);
    setAxisNumbers(Axis::Y, Numbers::Shortest);
}

void GraphChart::draw(const graphing::ChartGrid& data, const graphing::AxisRange& axes, Show when)
{
    if (when == ShowFirst) show();
    chart()->setPlotAreaBackgroundBrush(kPlot);
    m_data = data;
    m_axes = axes;
    setData(m_data);
    // A test may have left the curve dotted.
    SeriesStyle first = seriesStyle(0);
    first.line = Qt::SolidLine;
    setSeriesStyle(0, first);
    setAxisRange(Axis::X, axes.xmin, axes.xmax, 10);
    setAxisLabels(Axis::X, 6, Qt::black);
    setAxisLabels(Axis::Y, 6, Qt::black);
    setAxisRange(Axis::Y, axes.ymin, axes.ymax, 10);
    if (when == ShowLast) show();
}

void GraphChart::setCell(int row, int column, double value)
{
    if (row < 1 || row > m_data.size() || column < 1 || column > m_data[row - 1].size()) rt::raise(rt::ErrInvalidCall);
    m_data[row - 1][column - 1] = value;
    setData(m_data);
}

void GraphChart::inequalityTest(const std::function<mpq_class(const mpq_class&)>& curve)
{
    try {
        const std::optional<QString> answer = rt::dialogs().inputBox(
            graphing::inequalityKindPrompt(), QStringLiteral("Type of inequality"), QString());
        if (!answer || answer->isEmpty()) return;
        const std::optional<InequalityKind> kind = graphing::parseInequalityKind(*answer);
        if (!kind) {
            rt::dialogs().msgBox(QStringLiteral("Must choose between LT, LE, GT or GE only"));
            return;
        }
        const Coordinate tx = askCoordinate("x");
        const Coordinate ty = askCoordinate("y");
        const double x = tx.value, y = ty.value;
        // The side is that of the numbers as typed: (0.1, 0.01) lies on y = x^2.
        const int side = graphing::sideOf(ty.exact, curve(tx.exact));
        if (side == 0) {
            rt::dialogs().msgBox(QString::fromLatin1(graphing::kOnTheLine), rt::vbInformation,
                                 QStringLiteral("Error in test point"));
            return;
        }
        const bool shaded = graphing::inShadedArea(*kind, side);
        // The point goes into the data as its text, which may round past the largest double:
        // everything that can fail is done before the verdict, so the user reads one outcome.
        const double cellX = rt::toDouble(rt::str(x));
        const double cellY = rt::toDouble(rt::str(y));
        rt::dialogs().msgBox(graphing::inequalityVerdict(*kind, x, y, shaded), rt::vbOKOnly,
                             graphing::inequalityTitle(*kind));

        SeriesStyle point = seriesStyle(1);
        point.line = Qt::NoPen;
        point.marker = Marker::Circle;
        if (shaded) point.markerFill = kInside;
        point.markerHollow = !shaded;
        point.markerOutline = Qt::black;
        point.markerOutlineWidth = rt::twipsToPixels(kMarkerOutline);
        setSeriesStyle(1, point);
        SeriesStyle curveStyle = seriesStyle(0);
        curveStyle.line = graphing::dottedCurve(*kind) ? Qt::DotLine : Qt::SolidLine;
        setSeriesStyle(0, curveStyle);
        point.markerSize = rt::twipsToPixels(kMarkerSize);
        setSeriesStyle(1, point);

        setCell(2, 3, cellX);
        setCell(2, 4, cellY);
    } catch (const rt::RuntimeError& error) {
        rt::dialogs().msgBox(error.description());
    }
}
