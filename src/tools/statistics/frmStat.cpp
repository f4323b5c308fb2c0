/*
 * Keeps a list of typed values and derives one-variable statistics and a frequency chart from it.
 * Entries are stored as text in lstStat, which is the input of a calculation: the handlers that
 * add or delete values change that list and then clear the results, so old figures do not stay
 * beside new data. Calculating converts the list to numbers, sorts them, writes them back in order
 * and fills the labels, the frequency list and the chart. A calculation may stop part way; what it
 * did obtain is still shown before the error is reported.
 */
#include "tools/statistics/frmStat.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "shell/Fonts.h"
#include "tools/statistics/StatCalc.h"
#include "tools/statistics/StatChart.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <limits>

using namespace stats;

frmStat::frmStat() : StatWindow(25, QStringLiteral("Statistics of a Single Variable"))
{
    setObjectName(QStringLiteral("frmStat"));
    setWindowTitle(QStringLiteral("   Statistics"));
    setDesignSize(7290, 6200);

    addHeading(QStringLiteral("Label1"), QStringLiteral("One Variable Statistics"), sizedFont(font(), 14, true), 7050);

    txtNum = addEntryBox(QStringLiteral("txtNum"), PlusKey::Add);
    lstStat = addList(QStringLiteral("lstStat"), QStringLiteral("Values"), 120, 540, 1380, 5540);
    lstStat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The entry box sits under the list's heading, the list below it.
    place(txtNum, 120, 795, 1380, 360);
    place(lstStat, 120, 1215, 1380, 4865);
    nameBy(txtNum, QStringLiteral("Values"));
    lstFrq = addList(QStringLiteral("lstFrq"), QStringLiteral("Value [freq]"), 1620, 540, 1320, 5540);
    onDeleteKey(lstStat, [this] { cmdDelete_Click(); });

    const QList<QPushButton*> commands =
        addCommands({"cmdAdd", "cmdCalc", "cmdFreq", "cmdDelete", "cmdReset", "cmdPrint"}, 3060, 540, 3, 1300);

    const struct {
        QLabel** label;
        const char* name;
        const char* tip;
    } results[] = {
        {&lblNum, "lblNum", " Total number of values "},
        {&lblMean, "lblMean", " Average value "},
        {&lblGMean, "lblGMean", " Geometric Average of values "},
        {&lblMed, "lblMed", " Middle value "},
        {&lblMode, "lblMode", " Most common value "},
        {&lblUniq, "lblUniq", " Total number of unique (non duplicate) values "},
        {&lblSDPop, "lblSDPop", " Std Dev Using 'n' values "},
        {&lblSDSamp, "lblSDSamp", " Std Dev Using 'n - 1' values"},
        {&lblRng, "lblRng", " Range of values "},
        {&lblMidrange, "lblMidrange", " Average of highest & lowest value "},
    };
    // Ten labels at steps of 380 fill the area from 2220 down to 2220 + 9 * 380 + 330 = 5970.
    int top = 2220;
    for (const auto& r : results) {
        *r.label = addResult(QString::fromLatin1(r.name), 3060, top, 4095, 330);
        (*r.label)->setToolTip(QString::fromLatin1(r.tip));
        top += 380;
    }

    // The first rectangle, 2160 to 6075 from top to bottom, covers the same area as the result
    // labels; the second equals the window's whole design size.
    chtStat = new StatChart(this, QStringLiteral("chtStat"), QRect(3060, 2160, 4095, 3915), QRect(0, 0, 7290, 6200),
                            [this] { printWindow(); });
    place(chtStat->checkBox(), 3060, 1560, 2400, 300);
    chtStat->setAxisLabels(rt::ChartControl::Axis::X, 10, Qt::black);
    rt::ChartControl::SeriesStyle points;
    // Series 0 has circles and no line, series 1 a thick pen; writeChart supplies the data in this
    // order.
    points.colour = QColor(0, 0, 192);
    points.line = Qt::NoPen;
    points.marker = rt::ChartControl::Marker::Circle;
    points.markerSize = 4;
    chtStat->setSeriesStyle(0, points);
    chtStat->setSeriesPen(1, QColor(0, 0, 192), 3);

    QList<QWidget*> order{txtNum};
    for (QPushButton* command : commands) order << command;
    order << chtStat->checkBox() << lstStat << lstFrq;
    setTabChain(order);
    // From here on ClrRes may move the focus; while the window is being built it must not.
    m_loaded = true;
}

// Clears what a calculation produced and leaves the typed values in lstStat alone. The focus
// returns to the entry box, ready for the next value.
void frmStat::ClrRes()
{
    lstFrq->clear();
    for (QLabel* label : {lblMean, lblGMean, lblMed, lblMidrange, lblMode, lblRng, lblSDPop, lblSDSamp, lblNum, lblUniq})
        label->clear();
    if (m_loaded) txtNum->setFocus();
    chtStat->clearResult();
}

// An empty entry adds nothing but still clears the results. An entry that entryText rejects is
// reported, and the list and the results stay as they were.
void frmStat::cmdAdd_Click()
{
    if (!txtNum->text().isEmpty()) {
        try {
            lstStat->addItem(entryText(txtNum->text()));
        } catch (const rt::RuntimeError& error) {
            reportError(error);
            return;
        }
    }
    ClrRes();
}

void frmStat::cmdFreq_Click()
{
    if (txtNum->text().isEmpty()) {
        noFrequencyEntry(txtNum);
        return;
    }
    try {
        // The argument is a list of list-and-text pairs; with one variable it holds a single pair.
        appendFrequency({{lstStat, txtNum->text()}});
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    ClrRes();
}

void frmStat::cmdDelete_Click()
{
    if (lstStat->currentRow() < 0) return;
    // Runs from the last row up because taking a row out shifts the ones below it: with rows 1 and
    // 3 selected, 3 goes first and 1 still has its number. takeItem hands over ownership, so the
    // item is deleted here.
    for (int i = lstStat->count() - 1; i >= 0; --i)
        if (lstStat->item(i)->isSelected()) delete lstStat->takeItem(i);
    ClrRes();
}

void frmStat::cmdReset_Click()
{
    lstStat->clear();
    lstFrq->clear();
    txtNum->clear();
    ClrRes();
}

void frmStat::cmdCalc_Click()
{
    if (lstStat->count() < 2) {
        errorBox(QStringLiteral("You need at least two values"));
        txtNum->setFocus();
        return;
    }
    // The conversion comes before anything on screen is changed, so a value that fails leaves the
    // list and the results as they were.
    try {
        a = toValues(rows(lstStat));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    // Sorting precedes both the refill and oneVariable, so the visible list and the statistics use
    // the same order.
    sortValues(a);
    refill(lstStat, toTexts(a));
    lstFrq->clear();
    const OneVariable r = oneVariable(a);
    const QPair<QLabel*, QString> labels[] = {
        {lblNum, r.number}, {lblMean, r.mean}, {lblGMean, r.geometricMean}, {lblMed, r.median}, {lblMode, r.mode},
        {lblUniq, r.unique}, {lblSDPop, r.sdPopulation}, {lblSDSamp, r.sdSample}, {lblRng, r.range},
        {lblMidrange, r.midrange},
    };
    lstFrq->addItems(r.frequencyRows);
    // A step that failed leaves its label and the later ones as they were.
    for (const auto& [label, text] : labels)
        if (!text.isNull()) label->setText(text);
    // The labels and frequency rows obtained so far are already on screen; returning here leaves
    // the chart unwritten.
    if (r.error) {
        reportError(*r.error);
        return;
    }
    writeChart(r.frequencies);
    chtStat->showResult();
    txtNum->setFocus();
}

void frmStat::writeChart(const QVector<QPair<double, int>>& frequencies)
{
    // One bar per unique value, in order, labelled with the value and as high as its count.
    // Series 0: a point on top of each bar; series 1 draws each bar from the axis (the NaN cells
    // belong to no point of series 0).
    const double none = std::numeric_limits<double>::quiet_NaN();
    QVector<QVector<double>> grid;
    QStringList labels;
    int highest = 0;
    // For the values 2, 2, 5 the pairs are (2, 2) and (5, 1). The first gives position 1 and
    // series 1 points (1, 0), (1, 2), (1, 0): up and back down to the axis. The next bar starts at
    // (2, 0), so the joining line runs along the axis. Positions count the unique values, so the
    // gap between 2 and 5 takes no extra room.
    for (const auto& [value, count] : frequencies) {
        // Depends on the label being appended at the end of each pass, which makes the positions
        // 1, 2, 3 and so on.
        const double position = labels.size() + 1;
        grid.append({position, double(count), position, 0});
        grid.append({none, none, position, double(count)});
        grid.append({none, none, position, 0});
        labels << rt::str(value);
        highest = std::max(highest, count);
    }
    chtStat->setData(grid);
    chtStat->setCategories(labels);
    // Counts are whole: so are the ticks, with a count of room above the highest bar.
    chtStat->setCountAxis(rt::ChartControl::Axis::Y, highest + 1);
}
