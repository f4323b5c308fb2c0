#pragma once
// The chart control: an XY (or polar) chart filled from a grid of numbers, over QtCharts.
//
//   auto* chart = new rt::ChartControl(this);           // or (this, rt::ChartControl::Kind::Polar)
//   chart->setSeriesPen(0, rt::fromBgr(0xFF), 2);        // styles may be set before any data
//   chart->setSeriesMarker(0, rt::ChartControl::Marker::Circle, 6);
//   chart->setAxisLabels(rt::ChartControl::Axis::Y, 6, rt::fromBgr(0x8000));
//   chart->setAxisRange(rt::ChartControl::Axis::X, -7.2, 7.2);   // divisions 0: Qt's choice
//   chart->setAxisRange(rt::ChartControl::Axis::Y, -7.2, 7.2, 4);
//   chart->setData({{0, 0, 0, 0},                       // row 1: first point of each series
//                   {3, 4, -1, 2}});                    // row 2: second point
//   // -> two series: (0,0)-(3,4) and (0,0)-(-1,2); chart->points(1) == {(0,0), (-1,2)}
//   chart->show();  chart->hide();  chart->clear();
//
// Grid layout: each row is one point. With Layout::XYPairs (an XY scatter chart) the columns go
// in pairs, x in the first and y in the second, one series per pair; an odd last column is
// ignored. With Layout::SharedX the first column is x and every further column is the y of one
// series. Each setData replaces all points in one step; series are created or removed to match,
// and keep the style, visibility and name set for their index. Points with an inf or NaN
// coordinate are left out. A series is drawn as line segments through its points in row order.
//
// Axes: Axis::X and Axis::Y; in a polar chart X is the angular axis and Y the radial one. An axis
// scales itself to the data until setAxisRange fixes it (setAxisAuto returns to scaling). A fixed
// range whose maximum is not above its minimum (e.g. 0 to 0) is reported as set by axisMin/Max
// but drawn one unit either side, so the chart stays readable.
//
// Tick labels are written as every other number of the program: digits 0-9, "-", no group
// separator, and the decimal sign of rt::decimalPoint() ("2.5" or "2,5") as the locale is when
// the labels are laid out. Their form is set with setAxisNumbers, never with a label format on
// the QValueAxis itself.
#include <QColor>
#include <QList>
#include <QStringList>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace rt {

class ChartControl : public QWidget {
    Q_OBJECT
public:
    enum class Kind { XY, Polar };
    enum class Axis { X, Y };
    enum class Layout { XYPairs, SharedX };
    enum class Marker { None, Circle, Square, Diamond, Triangle, Cross };

    struct SeriesStyle {
        QColor colour = Qt::black;
        qreal width = 1;
        Qt::PenStyle line = Qt::SolidLine;  // Qt::NoPen: points only
        Marker marker = Marker::None;
        qreal markerSize = 7;
        // Marker fill and outline; an invalid colour means the series colour. A hollow marker
        // has no fill (the fill colour is kept for when it is filled again).
        QColor markerFill;
        bool markerHollow = false;
        QColor markerOutline;
        qreal markerOutlineWidth = 0;
    };

    explicit ChartControl(QWidget* parent = nullptr, Kind kind = Kind::XY);
    ~ChartControl() override;

    Kind kind() const { return m_kind; }

    // Data.
    void setData(const QVector<QVector<double>>& grid, Layout layout = Layout::XYPairs);
    // Removes every series (their styles are kept for the next data).
    void clear();
    int seriesCount() const;
    QList<QPointF> points(int series) const;

    // Axes. divisions > 0 sets the number of intervals between grid lines.
    void setAxisRange(Axis axis, double min, double max, int divisions = 0);
    void setAxisAuto(Axis axis);
    bool isAxisAuto(Axis axis) const;
    // The range as set (or, when scaling itself, as shown).
    double axisMin(Axis axis) const;
    double axisMax(Axis axis) const;
    // How an axis writes its tick numbers: with one decimal more than the tick interval needs
    // (whole numbers from 1000 on where the ticks are at least 1 apart), as whole numbers, or in
    // the shortest form of up to six significant digits ("-5", "2.5", "0.125").
    enum class Numbers { Automatic, Whole, Shortest };
    void setAxisNumbers(Axis axis, Numbers numbers);
    // Fixes an axis of counts from 0 to at least `top`: its ticks are whole numbers a whole step
    // apart (1, 2, 5, 10, 20, 50, ...), at most six steps, written whole ("0 1 2 3",
    // "0 2 4 6 8 10 12"), and on a vertical axis no more steps than leave each label its height
    // in the room the chart has ("0 5 10 15" rather than "0 2 4 ... 14" in a low chart). A top that is not above 0 shows 0 to 1. With RoomAbove the axis reaches
    // a twentieth past the top, so that a point drawn at the top count shows whole ("0 1 2" for 1).
    enum class CountTop { AtTop, RoomAbove };
    void setCountAxis(Axis axis, double top, CountTop room = CountTop::AtTop);
    void setAxisLabels(Axis axis, int pointSize, const QColor& colour);
    void setAxisLabelsVisible(Axis axis, bool visible);
    void setAxisTitle(Axis axis, const QString& title);
    void setGridVisible(bool visible);
    // Names the horizontal positions 1 to n by the texts (a bar chart of categories): the axis
    // runs from 0.5 to n + 0.5 and shows each text under its position. An empty list returns to
    // the numeric axis. Texts too wide to stand side by side are turned to read upwards, then
    // made smaller (down to 8 points), and where even that leaves no room, only every second
    // (third, ...) position is named.
    void setCategories(const QStringList& labels);

    // Series appearance, by index from 0; may be set before the series exists.
    void setSeriesStyle(int series, const SeriesStyle& style);
    SeriesStyle seriesStyle(int series) const;
    void setSeriesPen(int series, const QColor& colour, qreal width, Qt::PenStyle line = Qt::SolidLine);
    void setSeriesMarker(int series, Marker marker, qreal size = 7);
    void setSeriesVisible(int series, bool visible);
    bool isSeriesVisible(int series) const;
    void setSeriesName(int series, const QString& name);

    void setTitle(const QString& title);
    void setLegendVisible(bool visible);
    void setBackgroundColour(const QColor& colour);

    // The texts the axis shows at its ticks (or its categories), and whether each shows whole.
    // When the Automatic labels of a fixed horizontal axis do not fit between its ticks, the axis
    // shows fewer ticks.
    QStringList axisLabels(Axis axis) const;
    bool axisLabelsFit(Axis axis) const;

    // For what the adapter does not cover.
    QChart* chart() const { return m_chart; }
    QChartView* view() const { return m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct AxisState {
        QValueAxis* axis = nullptr;
        bool automatic = true;
        double min = 0;
        double max = 0;
        int ticks = 5;       // as the window asked, while fitting the labels shows fewer
        bool fewerTicks = false;
        Numbers numbers = Numbers::Automatic;
        bool whole = false;  // Automatic numbers written whole, as their size asks
        bool counts = false;  // an axis of counts reaching countTop
        double countTop = 0;
    };
    AxisState& state(Axis axis) { return axis == Axis::X ? m_x : m_y; }
    const AxisState& state(Axis axis) const { return axis == Axis::X ? m_x : m_y; }
    template <class T> static T& grow(QVector<T>& list, int index, const T& fill = T());
    void applyStyle(int series);
    void useXAxis(QValueAxis* axis);
    void rescale();
    void fixRange(AxisState& a, double min, double max, int divisions);
    void fitCountSteps(AxisState& a);
    void applyNumberForm(AxisState& a);
    QString labelText(const AxisState& a, double value, double interval) const;
    void fitAxisLabels();
    bool labelsFit(Axis axis, int ticks) const;
    // How the category labels are drawn: every step-th one, upright or turned, at a size.
    struct CategoryLayout {
        int step = 1;
        bool upright = true;
        qreal pointSize = 0;  // 0: the size the window asked for
        bool operator==(const CategoryLayout&) const = default;
    };
    void layCategories(const CategoryLayout& layout);
    bool categoriesFit(const CategoryLayout& layout) const;
    qreal categoryPointSize(const CategoryLayout& layout) const;

    Kind m_kind;
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    AxisState m_x;
    AxisState m_y;
    QList<QLineSeries*> m_series;
    QVector<SeriesStyle> m_styles;
    QVector<bool> m_visible;
    QVector<QString> m_names;
    bool m_fittingLabels = false;
    QValueAxis* m_valueX = nullptr;
    QCategoryAxis* m_categoryX = nullptr;
    QStringList m_categories;
    CategoryLayout m_categoryLayout;
    qreal m_xLabelSize = 0;  // as the window set it; 0: the chart's default
};

} // namespace rt
