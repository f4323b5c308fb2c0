#include "platform/Chart.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPolarChart>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace rt {

namespace {

// Markers are images that QtCharts stamps on each point at the marker size.
QImage markerImage(const ChartControl::SeriesStyle& style)
{
    const ChartControl::Marker marker = style.marker;
    const int side = std::max(4, int(std::lround(style.markerSize)) * 2);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = style.markerFill.isValid() ? style.markerFill : style.colour;
    const QColor outline = style.markerOutline.isValid() ? style.markerOutline : fill;
    const qreal outlineWidth = style.markerOutlineWidth > 0 ? style.markerOutlineWidth : side / 8.0;
    p.setPen(QPen(outline, outlineWidth));
    p.setBrush(style.markerHollow ? QBrush(Qt::NoBrush) : QBrush(fill));
    const qreal m = std::max(side / 8.0, outlineWidth / 2);
    const QRectF r(m, m, side - 2 * m, side - 2 * m);
    switch (marker) {
    case ChartControl::Marker::Circle: p.drawEllipse(r); break;
    case ChartControl::Marker::Square: p.drawRect(r); break;
    case ChartControl::Marker::Diamond:
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                 QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
        break;
    case ChartControl::Marker::Triangle:
        p.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()}));
        break;
    case ChartControl::Marker::Cross:
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
    default: break;
    }
    return image;
}

// The locale Qt Charts writes the tick numbers in: one that writes them as the rest of the
// program does, with digits 0-9, "-", no group separator and decimalPoint(). Qt's C locale writes
// "." so, its German locale ",".
QLocale axisLocale()
{
    QLocale locale = decimalPoint() == u',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

ChartControl::ChartControl(QWidget* parent, Kind kind) : QWidget(parent), m_kind(kind)
{
    m_chart = kind == Kind::Polar ? new QPolarChart : new QChart;
    m_chart->setLocalizeNumbers(true);
    m_chart->setLocale(axisLocale());
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_x.axis = m_valueX = new QValueAxis(m_chart);
    m_y.axis = new QValueAxis(m_chart);
    if (auto* polar = qobject_cast<QPolarChart*>(m_chart)) {
        polar->addAxis(m_x.axis, QPolarChart::PolarOrientationAngular);
        polar->addAxis(m_y.axis, QPolarChart::PolarOrientationRadial);
    } else {
        m_chart->addAxis(m_x.axis, Qt::AlignBottom);
        m_chart->addAxis(m_y.axis, Qt::AlignLeft);
    }
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    // A chart only shows: the keyboard has nothing to do there.
    m_view->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // The room between the ticks is known once the chart is laid out.
    // A change that comes while the labels are being fitted (their own layout) is fitted again
    // once that is done, so the last fit is made to the room the chart ends with.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        if (m_fittingLabels) QMetaObject::invokeMethod(this, [this] { fitAxisLabels(); }, Qt::QueuedConnection);
        else fitAxisLabels();
    });
    rescale();
}

ChartControl::~ChartControl() = default;

void ChartControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt Charts measures an axis's labels for its width only while the chart has a size: labels
    // that changed before the chart was first shown would be cut to the width of the old ones
    // ("0.1..."). A change of their visibility has them measured again.
    for (QAbstractAxis* axis : m_chart->axes()) {
        if (!axis->labelsVisible()) continue;
        axis->setLabelsVisible(false);
        axis->setLabelsVisible(true);
    }
    // Labels laid out while hidden are fitted to the room the chart has now.
    fitAxisLabels();
}

template <class T>
T& ChartControl::grow(QVector<T>& list, int index, const T& fill)
{
    if (index >= list.size()) list.resize(index + 1, fill);
    return list[index];
}

void ChartControl::setData(const QVector<QVector<double>>& grid, Layout layout)
{
    int columns = 0;
    for (const auto& row : grid) columns = std::max(columns, int(row.size()));
    const int count = layout == Layout::XYPairs ? columns / 2 : std::max(0, columns - 1);

    while (m_series.size() > count) {
        QLineSeries* s = m_series.takeLast();
        m_chart->removeSeries(s);
        delete s;
    }
    while (m_series.size() < count) {
        auto* s = new QLineSeries(m_chart);
        m_chart->addSeries(s);
        s->attachAxis(m_x.axis);
        s->attachAxis(m_y.axis);
        m_series.append(s);
        applyStyle(int(m_series.size()) - 1);
    }

    for (int i = 0; i < count; ++i) {
        const int xc = layout == Layout::XYPairs ? 2 * i : 0;
        const int yc = layout == Layout::XYPairs ? 2 * i + 1 : i + 1;
        QList<QPointF> pts;
        for (const auto& row : grid) {
            if (yc >= row.size()) continue;
            const double x = row[xc];
            const double y = row[yc];
            if (std::isfinite(x) && std::isfinite(y)) pts.append(QPointF(x, y));
        }
        m_series[i]->replace(pts);
    }
    rescale();
}

void ChartControl::clear()
{
    setData({});
}

int ChartControl::seriesCount() const { return int(m_series.size()); }

QList<QPointF> ChartControl::points(int series) const
{
    if (series < 0 || series >= m_series.size()) return {};
    return m_series[series]->points();
}

void ChartControl::setAxisRange(Axis axis, double min, double max, int divisions)
{
    if (!std::isfinite(min) || !std::isfinite(max)) rt::raise(ErrInvalidCall);
    AxisState& a = state(axis);
    a.counts = false;
    fixRange(a, min, max, divisions);
    rescale();
}

void ChartControl::fixRange(AxisState& a, double min, double max, int divisions)
{
    a.automatic = false;
    a.min = min;
    a.max = max;
    if (divisions > 0) {
        a.axis->setTickType(QValueAxis::TicksFixed);
        a.axis->setTickCount(divisions + 1);
        a.fewerTicks = false;
    }
}

void ChartControl::setAxisAuto(Axis axis)
{
    state(axis).automatic = true;
    state(axis).counts = false;
    rescale();
}

bool ChartControl::isAxisAuto(Axis axis) const { return state(axis).automatic; }

double ChartControl::axisMin(Axis axis) const
{
    const AxisState& a = state(axis);
    return a.automatic ? a.axis->min() : a.min;
}

double ChartControl::axisMax(Axis axis) const
{
    const AxisState& a = state(axis);
    return a.automatic ? a.axis->max() : a.max;
}

void ChartControl::setAxisNumbers(Axis axis, Numbers numbers)
{
    AxisState& a = state(axis);
    a.numbers = numbers;
    a.whole = false;
    applyNumberForm(a);
    fitAxisLabels();
}

namespace {

// The end and the number of steps of a count axis reaching at least top: the smallest step of
// 1, 2 or 5 times a power of ten that takes no more than kCountSteps steps.
constexpr int kCountSteps = 6;

struct CountScale {
    double maximum = 1;
    int steps = 1;
};

CountScale countScale(double top, int most = kCountSteps)
{
    if (!(top > 0) || !std::isfinite(top)) return {};
    for (double power = 1;; power *= 10)
        for (double step : {power, 2 * power, 5 * power}) {
            const double steps = std::ceil(top / step);
            if (steps <= std::max(most, 1)) return {steps * step, int(steps)};
        }
}

} // namespace

void ChartControl::setCountAxis(Axis axis, double top, CountTop room)
{
    AxisState& a = state(axis);
    setAxisNumbers(axis, Numbers::Whole);
    a.counts = true;
    a.countTop = room == CountTop::RoomAbove ? top * 1.05 : top;
    const CountScale scale = countScale(a.countTop);
    fixRange(a, 0, scale.maximum, scale.steps);
    rescale();
}

void ChartControl::setAxisLabels(Axis axis, int pointSize, const QColor& colour)
{
    if (axis == Axis::X) m_xLabelSize = pointSize;
    QValueAxis* a = state(axis).axis;
    QFont font = a->labelsFont();
    font.setPointSize(pointSize);
    a->setLabelsFont(font);
    a->setLabelsColor(colour);
}

void ChartControl::setAxisLabelsVisible(Axis axis, bool visible) { state(axis).axis->setLabelsVisible(visible); }

void ChartControl::setAxisTitle(Axis axis, const QString& title) { state(axis).axis->setTitleText(title); }

void ChartControl::setGridVisible(bool visible)
{
    m_x.axis->setGridLineVisible(visible);
    m_y.axis->setGridLineVisible(visible);
}

void ChartControl::setCategories(const QStringList& labels)
{
    if (m_kind == Kind::Polar) return;
    m_categories = labels;
    if (labels.isEmpty()) {
        if (m_x.axis != m_valueX) useXAxis(m_valueX);
        setAxisAuto(Axis::X);
        return;
    }
    if (!m_categoryX) {
        m_categoryX = new QCategoryAxis(m_chart);
        m_categoryX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    layCategories({});
    if (m_x.axis != m_categoryX) useXAxis(m_categoryX);
    setAxisRange(Axis::X, 0.5, labels.size() + 0.5);
}

void ChartControl::layCategories(const CategoryLayout& layout)
{
    m_categoryLayout = layout;
    for (const QString& label : m_categoryX->categoriesLabels()) m_categoryX->remove(label);
    // A category's label is drawn at its end value, and labels must differ.
    for (int i = 0; i < m_categories.size(); i += layout.step) {
        QString label = m_categories[i];
        while (m_categoryX->categoriesLabels().contains(label)) label += QLatin1Char(' ');
        m_categoryX->append(label, i + 1);
    }
    m_categoryX->setLabelsAngle(layout.upright ? 0 : -90);
    QFont font = m_categoryX->labelsFont();
    font.setPointSizeF(categoryPointSize(layout));
    m_categoryX->setLabelsFont(font);
}

qreal ChartControl::categoryPointSize(const CategoryLayout& layout) const
{
    if (layout.pointSize > 0) return layout.pointSize;
    return m_xLabelSize > 0 ? m_xLabelSize : m_valueX->labelsFont().pointSizeF();
}

void ChartControl::useXAxis(QValueAxis* axis)
{
    QValueAxis* old = m_x.axis;
    axis->setLabelsFont(old->labelsFont());
    axis->setLabelsColor(old->labelsColor());
    axis->setLabelsVisible(old->labelsVisible());
    axis->setTitleText(old->titleText());
    axis->setGridLineVisible(old->isGridLineVisible());
    for (QLineSeries* s : m_series) s->detachAxis(old);
    m_chart->removeAxis(old);
    // The chart gives the axis up; it stays the chart's child until it is used again.
    old->setParent(m_chart);
    m_chart->addAxis(axis, Qt::AlignBottom);
    for (QLineSeries* s : m_series) s->attachAxis(axis);
    m_x.axis = axis;
}

void ChartControl::setSeriesStyle(int series, const SeriesStyle& style)
{
    if (series < 0) return;
    grow(m_styles, series) = style;
    applyStyle(series);
}

ChartControl::SeriesStyle ChartControl::seriesStyle(int series) const
{
    return series >= 0 && series < m_styles.size() ? m_styles[series] : SeriesStyle();
}

void ChartControl::setSeriesPen(int series, const QColor& colour, qreal width, Qt::PenStyle line)
{
    SeriesStyle style = seriesStyle(series);
    style.colour = colour;
    style.width = width;
    style.line = line;
    setSeriesStyle(series, style);
}

void ChartControl::setSeriesMarker(int series, Marker marker, qreal size)
{
    SeriesStyle style = seriesStyle(series);
    style.marker = marker;
    style.markerSize = size;
    setSeriesStyle(series, style);
}

void ChartControl::setSeriesVisible(int series, bool visible)
{
    if (series < 0) return;
    grow(m_visible, series, true) = visible;
    applyStyle(series);
    rescale();
}

bool ChartControl::isSeriesVisible(int series) const
{
    return series < 0 || series >= m_visible.size() || m_visible[series];
}

void ChartControl::setSeriesName(int series, const QString& name)
{
    if (series < 0) return;
    grow(m_names, series) = name;
    applyStyle(series);
}

void ChartControl::setTitle(const QString& title) { m_chart->setTitle(title); }

void ChartControl::setLegendVisible(bool visible) { m_chart->legend()->setVisible(visible); }

void ChartControl::setBackgroundColour(const QColor& colour)
{
    m_chart->setBackgroundBrush(colour);
    m_view->setBackgroundBrush(colour);
}

void ChartControl::applyStyle(int series)
{
    if (series < 0 || series >= m_series.size()) return;
    QLineSeries* s = m_series[series];
    const SeriesStyle style = seriesStyle(series);
    QPen pen(style.colour, style.width, style.line);
    s->setPen(pen);
    s->setColor(style.colour);
    s->setBrush(style.colour);
    s->setMarkerSize(style.markerSize);
    // A plain circle is QtCharts' own point; any other marker, or a circle with its own fill or
    // outline, is an image stamped on each point.
    const bool plainCircle = style.marker == Marker::Circle && !style.markerFill.isValid() && !style.markerHollow
                             && !style.markerOutline.isValid() && style.markerOutlineWidth <= 0;
    s->setPointsVisible(plainCircle);
    s->setLightMarker(style.marker == Marker::None || plainCircle ? QImage() : markerImage(style));
    s->setVisible(isSeriesVisible(series));
    s->setName(series < m_names.size() ? m_names[series] : QString());
}

void ChartControl::rescale()
{
    // The locale may have changed since the last drawing.
    const QLocale locale = axisLocale();
    if (m_chart->locale() != locale) m_chart->setLocale(locale);
    double lo[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double hi[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (int i = 0; i < m_series.size(); ++i) {
        if (!isSeriesVisible(i)) continue;
        for (const QPointF& p : m_series[i]->points()) {
            lo[0] = std::min(lo[0], p.x());
            hi[0] = std::max(hi[0], p.x());
            lo[1] = std::min(lo[1], p.y());
            hi[1] = std::max(hi[1], p.y());
        }
    }
    for (int k = 0; k < 2; ++k) {
        AxisState& a = k == 0 ? m_x : m_y;
        double min = a.automatic ? lo[k] : a.min;
        double max = a.automatic ? hi[k] : a.max;
        if (a.automatic && min > max) {  // no data
            min = 0;
            max = 1;
        }
        if (!(max > min)) {
            const double low = std::min(min, max) - 1;
            max = std::max(min, max) + 1;
            min = low;
        }
        a.axis->setRange(min, max);
        if (a.automatic) a.axis->applyNiceNumbers();
    }
    fitAxisLabels();
}

namespace {

// Qt Charts cuts a label that is wider than its share of the axis, less a padding each side.
constexpr qreal kLabelPadding = 5;
// The padding each side of a category label and the margin round its text, with a pixel to
// spare.
constexpr qreal kCategoryPadding = 4;
constexpr qreal kTextMargin = 2;
// Category labels are made no smaller than this.
constexpr qreal kSmallestCategorySize = 8;

// How an axis writes its numbers, as QLocale::toString's format and precision. Qt Charts gets it
// as a label format ("%.0f"; with localized numbers it reads only a precision and one of
// "defgiEG"); an empty format leaves the decimals to it: one more than the tick interval needs.
struct NumberForm {
    char format = 'f';
    int precision = -1;  // -1: as Qt Charts chooses
};

NumberForm numberForm(ChartControl::Numbers numbers, bool whole)
{
    if (numbers == ChartControl::Numbers::Shortest) return {'g', 6};
    if (numbers == ChartControl::Numbers::Whole || whole) return {'f', 0};
    return {};
}

QString labelFormat(NumberForm form)
{
    return form.precision < 0 ? QString() : QStringLiteral("%.%1%2").arg(form.precision).arg(QLatin1Char(form.format));
}

QVector<double> tickValues(const QValueAxis* axis, int ticks)
{
    QVector<double> values;
    if (ticks < 2) return values;
    const double step = (axis->max() - axis->min()) / (ticks - 1);
    for (int i = 0; i < ticks; ++i) values.append(axis->min() + i * step);
    return values;
}

double tickInterval(const QValueAxis* axis, int ticks) { return (axis->max() - axis->min()) / std::max(1, ticks - 1); }

} // namespace

void ChartControl::applyNumberForm(AxisState& a)
{
    const QString format = labelFormat(numberForm(a.numbers, a.whole));
    if (a.axis->labelFormat() != format) a.axis->setLabelFormat(format);
}

// As Qt Charts writes a label in the chart's locale.
QString ChartControl::labelText(const AxisState& a, double value, double interval) const
{
    NumberForm form = numberForm(a.numbers, a.whole);
    if (form.precision < 0) form.precision = interval > 0 ? std::max(int(-std::floor(std::log10(interval))), 0) + 1 : 1;
    return m_chart->locale().toString(value, form.format, form.precision);
}

QStringList ChartControl::axisLabels(Axis axis) const
{
    if (axis == Axis::X && !m_categories.isEmpty()) {
        QStringList shown;
        for (int i = 0; i < m_categories.size(); i += m_categoryLayout.step) shown << m_categories[i];
        return shown;
    }
    const AxisState& s = state(axis);
    const QValueAxis* a = s.axis;
    QStringList labels;
    for (double value : tickValues(a, a->tickCount())) labels << labelText(s, value, tickInterval(a, a->tickCount()));
    return labels;
}

bool ChartControl::labelsFit(Axis axis, int ticks) const
{
    const QValueAxis* a = state(axis).axis;
    if (!a->labelsVisible() || axis == Axis::Y || m_kind == Kind::Polar || ticks < 1) return true;
    if (!m_categories.isEmpty()) return categoriesFit(m_categoryLayout);
    const qreal room = m_chart->plotArea().width() / ticks - 2 * kLabelPadding;
    const QFontMetricsF metrics(a->labelsFont());
    for (double value : tickValues(a, ticks))
        if (metrics.horizontalAdvance(labelText(state(axis), value, tickInterval(a, ticks))) > room) return false;
    return true;
}

bool ChartControl::categoriesFit(const CategoryLayout& layout) const
{
    // Qt Charts gives each label the axis's width over the number of its boundaries (one more
    // than the labels) less a padding each side, and cuts a label whose box, turned as it is
    // drawn, is wider.
    const int shown = (int(m_categories.size()) + layout.step - 1) / layout.step;
    const qreal room = m_chart->plotArea().width() / (shown + 1) - 2 * kCategoryPadding;
    QFont font = m_x.axis->labelsFont();
    font.setPointSizeF(categoryPointSize(layout));
    const QFontMetricsF metrics(font);
    if (!layout.upright) return metrics.height() + kTextMargin <= room;
    for (int i = 0; i < m_categories.size(); i += layout.step)
        if (metrics.horizontalAdvance(m_categories[i]) + kTextMargin > room) return false;
    return true;
}

bool ChartControl::axisLabelsFit(Axis axis) const { return labelsFit(axis, state(axis).axis->tickCount()); }

void ChartControl::fitCountSteps(AxisState& a)
{
    // Qt Charts gives each label of a vertical axis the plot's height over the number of ticks,
    // less a padding above and below, and cuts to "..." a label whose text is higher.
    int most = kCountSteps;
    const qreal plot = m_chart->plotArea().height();
    if (&a == &m_y && a.axis->labelsVisible() && plot > 0) {
        const qreal label = QFontMetricsF(a.axis->labelsFont()).height() + 2 * kTextMargin;
        while (most > 1 && plot / (most + 1) - 2 * kLabelPadding < label) --most;
    }
    const CountScale scale = countScale(a.countTop, most);
    if (a.max == scale.maximum && a.axis->tickCount() == scale.steps + 1) return;
    fixRange(a, 0, scale.maximum, scale.steps);
    a.axis->setRange(0, scale.maximum);
}

void ChartControl::fitAxisLabels()
{
    if (m_fittingLabels || m_kind == Kind::Polar) return;
    m_fittingLabels = true;
    for (AxisState* a : {&m_x, &m_y})
        if (a->counts) fitCountSteps(*a);
    for (AxisState* a : {&m_x, &m_y}) {
        const QValueAxis* axis = a->axis;
        const int ticks = a->fewerTicks ? a->ticks : axis->tickCount();
        a->whole = a->numbers == Numbers::Automatic && std::max(std::fabs(axis->min()), std::fabs(axis->max())) >= 1000
                   && tickInterval(axis, ticks) >= 1;
        applyNumberForm(*a);
    }
    // Fewer ticks give each label of the horizontal axis more room; the window's own count
    // returns as soon as its labels fit again. An odd count keeps the middle tick (0 on an
    // axis symmetric about it).
    QValueAxis* x = m_x.axis;
    if (!m_categories.isEmpty()) {
        // Every label side by side at the asked size, else turned, else smaller; else every
        // second label, and so on. A hidden chart has no size of its own yet.
        if (isVisible() && !m_chart->plotArea().isEmpty() && m_x.axis->labelsVisible()) {
            const qreal asked = categoryPointSize({});
            CategoryLayout chosen{int(m_categories.size()), true, 0};
            for (int step = 1; step < m_categories.size() && chosen.step == m_categories.size(); ++step)
                for (qreal size = asked; size >= std::min(asked, kSmallestCategorySize); size -= 1) {
                    const CategoryLayout upright{step, true, size == asked ? 0 : size};
                    const CategoryLayout turned{step, false, upright.pointSize};
                    if (categoriesFit(upright) || categoriesFit(turned)) {
                        chosen = categoriesFit(upright) ? upright : turned;
                        break;
                    }
                }
            if (!(chosen == m_categoryLayout)) layCategories(chosen);
        }
        m_fittingLabels = false;
        return;
    }
    const int asked = m_x.fewerTicks ? m_x.ticks : x->tickCount();
    int ticks = asked;
    if (!m_x.automatic && m_x.whole && !m_chart->plotArea().isEmpty())
        while (ticks > 2 && !labelsFit(Axis::X, ticks)) ticks = ticks == 3 ? 2 : ticks % 2 == 0 ? ticks - 1 : ticks - 2;
    m_x.ticks = asked;
    m_x.fewerTicks = ticks != asked;
    if (x->tickCount() != ticks) x->setTickCount(ticks);
    m_fittingLabels = false;
}

} // namespace rt
