/*
 * Graphs two straight lines on one chart and tells where they cross. The lines come from slope and
 * intercept boxes or from A, B and C boxes. Either way the readers reduce them to slopes and
 * intercepts kept twice, as doubles for drawing and as exact fractions for the crossing. A graph
 * press reads the form that strEqType names, sizes the axes, works out the points and the crossing
 * text, and then draws. The constructor has to create the boxes before it loads a layout and makes
 * the first press.
 */
#include "tools/graphing/frmGraph2.h"

#include "platform/CheckedMath.h"
#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "shell/Module1.h"
#include "tools/graphing/GraphInput.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

using boxes::exactFraction;

frmGraph2::frmGraph2()
    : LineGraphWindow(31, QStringLiteral("Graph of 2 Straight Lines and calculate where they cross"),
                      QStringLiteral("Graph2"), GraphChart::SecondLine)
{
    setObjectName(QStringLiteral("frmGraph2"));
    setWindowTitle(QStringLiteral("   Graphing 2 linear equations"));
    setDesignSize(7320, 7860);

    buildCommon(QStringLiteral("&Type"), QStringLiteral("graph2"));
    // Both frames take the same rectangle, since a press works with one form of equation at a
    // time.
    place(fraSI, 120, 60, 4560, 1740);
    place(fraSTD, 120, 60, 4560, 1740);
    place(cmdGraph, 4800, 480, 900, 900);
    place(cmdType, 5820, 120, 1380, 360);
    place(cmdReset, 5820, 600, 1380, 360);
    place(cmdPrint, 5820, 1080, 1380, 360);
    buildFrames();

    place(Chart, 120, 1920, 7080, 5400);
    lblLeg1 = addLabel(QStringLiteral("lblLeg1"), QStringLiteral(" Y1 "));
    place(lblLeg1, 120, 7440, 600, 300);
    lblAngle = addLabel(QStringLiteral("lblAngle"), QStringLiteral("Point at which lines cross"));
    lblAngle->setAlignment(Qt::AlignCenter);
    place(lblAngle, 840, 7440, 5640, 300);
    lblLeg2 = addLabel(QStringLiteral("lblLeg2"), QStringLiteral(" Y2 "));
    place(lblLeg2, 6600, 7440, 600, 300);

    setTabChain({txtMN, txtBN, txtMN2, txtBN2, txtA, txtB, txtC, txtA2, txtB2, txtC2, cmdGraph, cmdType,
                    cmdReset, cmdPrint});
    // The legends get their own colours after applyColours, so that these settings are the ones
    // that last.
    applyColours();
    for (QLabel* legend : {lblLeg1, lblLeg2}) {
        rt::setBackColor(legend, 0xC0E0FF);
        legend->setAlignment(Qt::AlignCenter);
    }
    rt::setForeColor(lblLeg1, 0xC0);
    rt::setForeColor(lblLeg2, 0xC00000);

    // The window starts with the standard form layout and draws at once. The boxes, labels and
    // chart must exist by now, because the press reads the boxes and writes to the labels.
    loadLayout(QStringLiteral("STD"));
    cmdGraph_Click();
}

void frmGraph2::buildFrames()
{
    addFrameLabel(fraSI, QStringLiteral("Label3"), QStringLiteral("slope (m)"), 660, 300, 1000);
    addFrameLabel(fraSI, QStringLiteral("Label4"), QStringLiteral("y int (b)"), 2400, 300, 1000);
    // m and b are references to the pointer members, so the loop sets txtMN and the others even
    // though the rows are const. Until then those members hold no valid pointer.
    const struct {
        NumericBox*& m;
        NumericBox*& b;
        const char *mName, *bName, *mText, *yName, *yText, *xName, *xText;
        int top;
        const char* line;
    } siRows[] = {
        {txtMN, txtBN, "txtMN", "txtBN", "1", "Label1", "Y1  = ", "Label2", " X1     + ", 600, "1"},
        {txtMN2, txtBN2, "txtMN2", "txtBN2", "-1", "Label11", "Y2  = ", "Label10", " X2     + ", 1080, "2"},
    };
    for (const auto& r : siRows) {
        addFrameLabel(fraSI, QString::fromLatin1(r.yName), QString::fromLatin1(r.yText), 120, r.top + 60, 600);
        r.m = addBox(fraSI, QString::fromLatin1(r.mName), QString::fromLatin1(r.mText), 720, r.top);
        addFrameLabel(fraSI, QString::fromLatin1(r.xName), QString::fromLatin1(r.xText), 1600, r.top + 60, 800);
        r.b = addBox(fraSI, QString::fromLatin1(r.bName), QStringLiteral("0"), 2460, r.top);
        const QString line = QString::fromLatin1(r.line);
        nameBy(r.m, QStringLiteral("slope (m) of line ") + line);
        nameBy(r.b, QStringLiteral("y int (b) of line ") + line);
    }

    addFrameLabel(fraSTD, QStringLiteral("Label6"), QStringLiteral("A"), 120, 300, 840)->setAlignment(Qt::AlignCenter);
    addFrameLabel(fraSTD, QStringLiteral("Label5"), QStringLiteral("B"), 1680, 300, 840)->setAlignment(Qt::AlignCenter);
    addFrameLabel(fraSTD, QStringLiteral("Label9"), QStringLiteral("C"), 3240, 300, 840)->setAlignment(Qt::AlignCenter);
    const struct {
        NumericBox*& a;
        NumericBox*& b;
        NumericBox*& c;
        const char *suffix, *aText, *xName, *xText, *yName, *yText;
        int top;
    } stdRows[] = {
        {txtA, txtB, txtC, "", "1", "Label7", " X1  + ", "Label8", "Y1  = ", 600},
        {txtA2, txtB2, txtC2, "2", "-1", "Label12", " X2  + ", "Label13", "Y2  = ", 1080},
    };
    for (const auto& r : stdRows) {
        const QString suffix = QString::fromLatin1(r.suffix);
        r.a = addBox(fraSTD, QStringLiteral("txtA") + suffix, QString::fromLatin1(r.aText), 120, r.top);
        addFrameLabel(fraSTD, QString::fromLatin1(r.xName), QString::fromLatin1(r.xText), 1000, r.top + 60, 660);
        r.b = addBox(fraSTD, QStringLiteral("txtB") + suffix, QStringLiteral("1"), 1680, r.top);
        addFrameLabel(fraSTD, QString::fromLatin1(r.yName), QString::fromLatin1(r.yText), 2560, r.top + 60, 660);
        r.c = addBox(fraSTD, QStringLiteral("txtC") + suffix, QStringLiteral("0"), 3240, r.top);
        const QString line = QStringLiteral(" of line ") + (suffix.isEmpty() ? QStringLiteral("1") : suffix);
        nameBy(r.a, QStringLiteral("A") + line);
        nameBy(r.b, QStringLiteral("B") + line);
        nameBy(r.c, QStringLiteral("C") + line);
    }
}

QList<std::pair<NumericBox*, QString>> frmGraph2::designTexts() const
{
    return {{txtMN, QStringLiteral("1")},   {txtBN, QStringLiteral("0")},  {txtA, QStringLiteral("1")},
            {txtB, QStringLiteral("1")},    {txtC, QStringLiteral("0")},   {txtMN2, QStringLiteral("-1")},
            {txtBN2, QStringLiteral("0")},  {txtA2, QStringLiteral("-1")}, {txtB2, QStringLiteral("1")},
            {txtC2, QStringLiteral("0")}};
}

// Takes away the chart, the crossing text and the legends together, so that no part of an old
// result stays behind. The legends come back in cmdGraph_Click when the slopes differ.
void frmGraph2::clearResults()
{
    Chart->hide();
    lblAngle->clear();
    lblLeg1->hide();
    lblLeg2->hide();
}

// The chained reads stop at the first refusal, in the order slope 1, slope 2, intercept 1,
// intercept 2. The exact lines are replaced only after all four boxes have been accepted.
bool frmGraph2::readSlopeIntercept()
{
    if (!(readFraction(txtMN->text(), dblM) && readFraction(txtMN2->text(), dblM2)
          && readFraction(txtBN->text(), dblB) && readFraction(txtBN2->text(), dblB2)))
        return false;
    exactFirst = {exactFraction(txtMN), exactFraction(txtBN)};
    exactSecond = {exactFraction(txtMN2), exactFraction(txtBN2)};
    return true;
}

// Turns A x + B y = C into slope -A / B and intercept C / B. With A = 2, B = 4 and C = 8 that is
// slope -0.5 and intercept 2.
bool frmGraph2::readStandardForm()
{
    double a = 0, b = 0, c = 0, a2 = 0, b2 = 0, c2 = 0;
    if (!readFraction(txtA->text(), a) || !readFraction(txtB->text(), b) || !readFraction(txtC->text(), c)) return false;
    if (!checkB(b, txtB)) return false;
    dblM = rt::div(-a, b);
    if (!readFraction(txtA2->text(), a2) || !readFraction(txtB2->text(), b2) || !readFraction(txtC2->text(), c2))
        return false;
    if (!checkB(b2, txtB2)) return false;
    dblM2 = rt::div(-a2, b2);
    dblB = rt::div(c, b);
    dblB2 = rt::div(c2, b2);
    // The exact lines are formed from the boxes and not from the quotients above, so with A = 1
    // and B = 3 the slope is not rounded before the crossing is decided.
    exactFirst = graphing::standardFormLine(exactFraction(txtA), exactFraction(txtB), exactFraction(txtC));
    exactSecond = graphing::standardFormLine(exactFraction(txtA2), exactFraction(txtB2), exactFraction(txtC2));
    return true;
}

void frmGraph2::cmdGraph_Click()
{
    try {
        // After a message of FractVal nothing is drawn: the box holds no value to draw.
        if (!(strEqType == u"SI" ? readSlopeIntercept() : readStandardForm())) return;
        // The intercept that is larger in size picks the axes: intercepts 2 and -7 pass on 7.
        // Without a value from ladder the press ends and nothing is drawn.
        const std::optional<int> n = ladder(std::max(std::fabs(dblB), std::fabs(dblB2)));
        if (!n) return;
        // Centred on line 1's intercept, so line 2's may lie out of view.
        const graphing::AxisRange axes = graphing::LineGraphAxes(*n, dblB);
        const graphing::Line first{dblM, dblB};
        const graphing::Line second{dblM2, dblB2};
        // The points and the crossing are worked out before anything is shown, so a RuntimeError
        // in either leaves the chart and the label as they were.
        const graphing::ChartGrid grid = graphing::twoLineGraphData(first, second, axes);
        const QString crossing = graphing::crossingText(graphing::crossing(exactFirst, exactSecond));
        Chart->draw(grid, axes);
        lblAngle->setText(crossing);
        // Equal slopes mean parallel or identical lines, and then the legends are not shown. The
        // exact slopes are compared, because two different fractions can round to the same double.
        if (exactFirst.m != exactSecond.m) {
            lblLeg1->show();
            lblLeg2->show();
        }
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}
