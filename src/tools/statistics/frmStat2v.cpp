/*
 * Fits a least-squares line through typed points and shows its sums, correlation, equation,
 * predictions, residuals and a chart. A calculation stores the sorted points in X and Y and the
 * fit in line; the chart and both forecasts read these members instead of the lists. The forecast
 * buttons are therefore enabled only once a line has been stored, and ClearResults disables them
 * again. A forecast asks for one known coordinate and shows the other in a separate text window.
 */
#include "tools/statistics/frmStat2v.h"

#include "platform/CheckedMath.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "shell/Module1.h"
#include "shell/Fonts.h"
#include "tools/statistics/StatCalc.h"
#include "tools/statistics/StatChart.h"

#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QValueAxis>
#include <algorithm>

using namespace stats;

frmStat2v::frmStat2v() : PairedStatWindow(26, QStringLiteral("Linear Regression - Best Fit Line For Set of Points"))
{
    setObjectName(QStringLiteral("frmStat2v"));
    setWindowTitle(QStringLiteral("  Statistics"));
    setDesignSize(9000, 7000);

    addHeading(QStringLiteral("Label1"), QStringLiteral("Two Variable Statistics, Linear Regression"),
               sizedFont(font(), 14, true), 8760);

    buildEntry(540, 0xFFFFFFu, 0x0u);
    const QList<QPushButton*> commands =
        addCommands({"cmdAdd", "cmdCalc", "cmdFreq", "cmdDelete", "cmdReset", "cmdPrint"}, 120, 1020, 6, 1380);
    cmdFX = addButton(QStringLiteral("cmdFX"), QStringLiteral("&X'"));
    cmdFX->setToolTip(QStringLiteral(" Forecast X "));
    cmdFY = addButton(QStringLiteral("cmdFY"), QStringLiteral("&Y'"));
    cmdFY->setToolTip(QStringLiteral(" Forecast Y "));
    place(cmdFX, 3600, 510, 720, 420);
    place(cmdFY, 4440, 510, 720, 420);
    connect(cmdFX, &QPushButton::clicked, this, &frmStat2v::cmdFX_Click);
    connect(cmdFY, &QPushButton::clicked, this, &frmStat2v::cmdFY_Click);

    QListWidget* x = addList(QStringLiteral("lstX"), QStringLiteral("X Values"), 120, 1560, 1000, 5340);
    QListWidget* y = addList(QStringLiteral("lstY"), QStringLiteral("Y Values"), 1160, 1560, 1000, 5340);
    lstPred = addList(QStringLiteral("lstPred"), QStringLiteral("Pred Y"), 2200, 1560, 1000, 5340);
    lstResid = addList(QStringLiteral("lstResid"), QStringLiteral("Residuals"), 3240, 1560, 1000, 5340);
    setStepLists({x, y, lstPred, lstResid});

    buildSumLabels(4440, 2160, 4440, 420);
    // The offset leaves six rows of 420 for the sum labels: lblR lands at 2160 + 2520 = 4680 and
    // the equation at 5220.
    lblR = addResult(QStringLiteral("lblR"), 4440, 2160 + 6 * 420, 4440, 400);
    lblEqn = addResult(QStringLiteral("lblEqn"), 4440, 2160 + 7 * 420 + 120, 4440, 480);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(14);
    arial.setBold(true);
    lblEqn->setFont(arial);

    chtReg = new StatChart(this, QStringLiteral("chtReg"), QRect(4320, 2160, 4575, 4800), QRect(0, 0, 9000, 7000),
                           [this] { printWindow(); });
    place(chtReg->checkBox(), 5400, 570, 1800, 300);
    chtReg->setBackgroundColour(QColor(0, 0, 96));
    for (auto axis : {rt::ChartControl::Axis::X, rt::ChartControl::Axis::Y})
        chtReg->setAxisLabels(axis, 8, Qt::white);
    rt::ChartControl::SeriesStyle points;
    points.colour = QColor(255, 96, 96);
    points.line = Qt::NoPen;
    points.marker = rt::ChartControl::Marker::Circle;
    points.markerSize = rt::twipsToPixels(125) / 2.0;
    chtReg->setSeriesStyle(0, points);
    chtReg->setSeriesPen(1, QColor(96, 255, 96), 2);

    QList<QWidget*> order{txtX, txtY, cmdFX, cmdFY, chtReg->checkBox()};
    for (QPushButton* command : commands) order << command;
    order << lstX << lstY << lstPred << lstResid;
    setTabChain(order);
    // Must come last, as it uses the buttons, labels, lists and chart made above. It also gives
    // the forecast buttons their disabled starting state.
    ClearResults();
}

// The member line keeps its old value here; disabling the buttons is what stops a forecast from
// using it. The point lists are not touched.
void frmStat2v::ClearResults()
{
    clearSums();
    lblR->clear();
    lblEqn->clear();
    lstPred->clear();
    lstResid->clear();
    cmdFX->setEnabled(false);
    cmdFY->setEnabled(false);
    chtReg->clearResult();
}

void frmStat2v::cmdCalc_Click()
{
    if (!enoughPoints()) return;
    try {
        // Fills the members, not locals, because writeChart reads them. It takes the first and
        // last X as the ends of the axis, so the points must be ordered by X.
        readSorted(X, Y);
        lstPred->clear();
        lstResid->clear();
        const std::optional<LineFit> fit = fitTypedLine(X, Y);
        if (!fit) {
            rt::dialogs().msgBox(QStringLiteral("Horizontal line, No Slope"), rt::vbInformation, QStringLiteral("Info"));
            return;
        }
        // Stored before the loop, which computes the predictions and residuals from this member.
        line = *fit;
        // The rows are collected first and added together, so an error part way leaves both lists
        // empty instead of half filled.
        QStringList predicted, residuals;
        for (int i = 0; i < X.size(); ++i) {
            predicted << rt::str(predictedY(line, X[i], 3));
            residuals << rt::str(residual(line, X[i], Y[i], 3));
        }
        lstPred->addItems(predicted);
        lstResid->addItems(residuals);
        writeSums(*fit, -1);
        lblR->setText(correlationText(fit->r));
        lblEqn->setText(linearEquation(line));
        cmdFX->setEnabled(true);
        cmdFY->setEnabled(true);
        // Comes after lblEqn is set, because the chart takes its X axis title from that label.
        writeChart();
        chtReg->showResult();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// The predicted y is worked out afresh from the means and the slope, not read back from the text
// in lstPred. With means 2 and 5 and slope 1.5, x = 4 gives 5 + 1.5 * (4 - 2) = 8.
void frmStat2v::writeChart()
{
    // One row per point: x, y, x, predicted y.
    QVector<QVector<double>> dblRegChart;
    for (int i = 0; i < X.size(); ++i)
        dblRegChart.append({X[i], Y[i], X[i], line.sums.meanY + line.m * (X[i] - line.sums.meanX)});
    chtReg->setData(dblRegChart);
    // The points sit inside the plot, not on its frame.
    double low = Y.first(), high = Y.first();
    // Y follows the order of X, so its extremes have to be searched for, and the line can reach
    // beyond the points. For (0, 0), (1, 0), (2, 3) the slope is 1.5 and the line starts at 1 -
    // 1.5 = -0.5, below the lowest point.
    for (const auto& row : dblRegChart)
        for (double v : {row[1], row[3]}) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    chtReg->setPaddedRange(rt::ChartControl::Axis::X, X.first(), X.last());
    chtReg->setPaddedRange(rt::ChartControl::Axis::Y, low, high);
    chtReg->setAxisTitle(rt::ChartControl::Axis::X, lblEqn->text());
    // value(0) yields null when there is no horizontal axis, and the cast yields null for another
    // axis type; in both cases the title keeps its colour.
    if (auto* axis = qobject_cast<QValueAxis*>(chtReg->chart()->axes(Qt::Horizontal).value(0)))
        axis->setTitleBrush(QColor(255, 255, 0));
}

std::optional<double> frmStat2v::askKnown(const QString& prompt, const QString& title)
{
    const std::optional<QString> answer = rt::dialogs().inputBox(prompt, title, QString());
    // Cancelling and a non-numeric answer look the same to the callers, which then return without
    // a message.
    if (!answer || !rt::isNumeric(*answer)) return std::nullopt;
    return rt::toDouble(*answer);
}

void frmStat2v::cmdFX_Click()
{
    const std::optional<double> y = askKnown(QStringLiteral("What is the known value for 'Y'"), QStringLiteral("Forecast X"));
    if (!y) return;
    // Finding X means dividing by the slope, so 0 has to be dealt with before predictedX is
    // called.
    if (line.m == 0) {
        // A horizontal line meets every y but its own nowhere, and its own everywhere.
        rt::dialogs().msgBox(QStringLiteral("The slope is 0, so no single value of X gives this Y"), rt::vbInformation,
                             QStringLiteral("Forecast X"));
        return;
    }
    try {
        showMoreInfo(QStringLiteral("For the known value,  Y = ") + rt::str(*y) + QStringLiteral("\r\n\r\n")
                     + QStringLiteral("The forecasted value,  X = ") + rt::str(predictedX(line, *y, 4)));
    } catch (const rt::RuntimeError&) {
        // Forecasts fail silently.
    }
}

void frmStat2v::cmdFY_Click()
{
    const std::optional<double> x = askKnown(QStringLiteral("What is the known value for 'X'"), QStringLiteral("Forecast Y"));
    if (!x) return;
    // No slope check is needed in this direction: a horizontal line gives the same Y for whatever
    // X is entered.
    try {
        showMoreInfo(QStringLiteral("For the known value,  X = ") + rt::str(*x) + QStringLiteral("\r\n\r\n")
                     + QStringLiteral("The forecasted value,  Y = ") + rt::str(predictedY(line, *x, 4)));
    } catch (const rt::RuntimeError&) {
    }
}
