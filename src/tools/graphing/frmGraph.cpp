/*
 * Reads a line in either form, reduces it to slope and intercept, and draws it with its intercepts
 * and angle. cmdGraph_Click is the centre: it keeps the line as doubles for the axes and plotted
 * points, and as an exact line for the labels and the inequality test. The constructor builds the
 * controls, restores the layout and then draws once, so the window opens with a graph. Clearing
 * the results hides the output but keeps the stored line, which cmdInEq_Click goes on using until
 * the next graph press.
 */
#include "tools/graphing/frmGraph.h"

#include "platform/CheckedMath.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "shell/Module1.h"
#include "tools/graphing/GraphInput.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

using boxes::exactFraction;

frmGraph::frmGraph()
    : LineGraphWindow(30, QStringLiteral("Graph of a Straight Line Given the Slope and y-Intercept"),
                      QStringLiteral("Graph"), GraphChart::TestPoint)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(QStringLiteral("   Graphing linear equations"));
    setDesignSize(7320, 7500);

    // TYPE written downwards on the tall button, T its access key.
    buildCommon(QStringLiteral("&T\nY\nP\nE"), QStringLiteral("IMG55"));
    place(cmdType, 120, 120, 420, 1320);
    place(fraSI, 660, 60, 4260, 1380);
    place(fraSTD, 660, 60, 4260, 1380);
    place(cmdGraph, 5040, 300, 900, 900);
    // Needs the frames made by buildCommon. The result labels don't exist yet at this point, so
    // nothing in here may trigger clearResults.
    buildFrames();

    cmdInEq = addButton(QStringLiteral("cmdInEq"), QStringLiteral("&Inequality"));
    cmdInEq->setToolTip(QStringLiteral(" Work with Inequalities "));
    connect(cmdInEq, &QPushButton::clicked, this, &frmGraph::cmdInEq_Click);
    place(cmdReset, 6060, 120, 1140, 360);
    place(cmdPrint, 6060, 540, 1140, 360);
    place(cmdInEq, 6060, 960, 1140, 360);

    place(Chart, 120, 1560, 7080, 5400);
    lblXInt = addLabel(QStringLiteral("lblXInt"), QStringLiteral("intercepts"));
    place(lblXInt, 120, 7080, 1800, 300);
    lblAngle = addLabel(QStringLiteral("lblAngle"), QStringLiteral("Angle rel to x-axis"));
    lblAngle->setAlignment(Qt::AlignCenter);
    place(lblAngle, 1920, 7080, 3420, 300);
    lblYInt = addLabel(QStringLiteral("lblYInt"), QStringLiteral("intercepts"));
    lblYInt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(lblYInt, 5340, 7080, 1860, 300);

    setTabChain({txtMN, txtBN, txtA, txtB, txtC, cmdGraph, cmdType, cmdReset, cmdPrint, cmdInEq});
    applyColours();

    // A hand-off from the equation window fills txtMN and txtBN, so the slope-intercept layout is
    // the one that fits its values.
    loadLayout(QStringLiteral("SI"));
    // Comes last because drawing writes to the chart and all three result labels. With the design
    // texts it gives y = x in one layout, and x + y = 0, so slope -1, in the other.
    cmdGraph_Click();
}

void frmGraph::buildFrames()
{
    addFrameLabel(fraSI, QStringLiteral("Label1"), QStringLiteral("Y  = "), 120, 480, 600);
    txtMN = addBox(fraSI, QStringLiteral("txtMN"), QStringLiteral("1"), 720, 420);
    addFrameLabel(fraSI, QStringLiteral("Label2"), QStringLiteral(" X    + "), 1620, 480, 780);
    txtBN = addBox(fraSI, QStringLiteral("txtBN"), QStringLiteral("0"), 2460, 420);
    nameBy(txtMN, addFrameLabel(fraSI, QStringLiteral("Label3"), QStringLiteral("slope (m)"), 660, 840, 1000));
    nameBy(txtBN, addFrameLabel(fraSI, QStringLiteral("Label4"), QStringLiteral("y int (b)"), 2400, 840, 1000));

    txtA = addBox(fraSTD, QStringLiteral("txtA"), QStringLiteral("1"), 120, 420);
    addFrameLabel(fraSTD, QStringLiteral("Label7"), QStringLiteral(" X  + "), 1000, 480, 600);
    txtB = addBox(fraSTD, QStringLiteral("txtB"), QStringLiteral("1"), 1620, 420);
    addFrameLabel(fraSTD, QStringLiteral("Label8"), QStringLiteral("Y  = "), 2500, 480, 600);
    txtC = addBox(fraSTD, QStringLiteral("txtC"), QStringLiteral("0"), 3120, 420);
    // Pairs each coefficient box with the letter beneath it; left repeats the box's own position
    // so that the centred letter lines up.
    const struct {
        NumericBox* box;
        const char* name;
        const char* letter;
        int left;
    } letters[] = {{txtA, "Label6", "A", 120}, {txtB, "Label5", "B", 1620}, {txtC, "Label9", "C", 3120}};
    for (const auto& l : letters) {
        QLabel* label = addFrameLabel(fraSTD, QString::fromLatin1(l.name), QString::fromLatin1(l.letter), l.left, 840, 840);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        nameBy(l.box, label);
    }
}

QList<std::pair<NumericBox*, QString>> frmGraph::designTexts() const
{
    // Covers the boxes of both layouts, hidden ones included. The texts repeat those given in
    // buildFrames and must change together with them, or Reset would bring back other values than
    // the window opens with.
    return {{txtMN, QStringLiteral("1")}, {txtBN, QStringLiteral("0")}, {txtA, QStringLiteral("1")},
            {txtB, QStringLiteral("1")},  {txtC, QStringLiteral("0")}};
}

void frmGraph::clearResults()
{
    Chart->hide();
    lblXInt->clear();
    lblYInt->clear();
    lblAngle->clear();
}

void frmGraph::cmdGraph_Click()
{
    try {
        // After a message of FractVal nothing is drawn: the box holds no value to draw.
        if (strEqType == u"SI") {
            if (!readFraction(txtMN->text(), dblM)) return;
            if (!readFraction(txtBN->text(), dblB)) return;
            // Taken from the same two boxes after both reads succeed, so fractions such as 1/3
            // stay exact here while dblM holds only the nearest double.
            exactLine = {exactFraction(txtMN), exactFraction(txtBN)};
        } else {
            double a = 0, b = 0, c = 0;
            if (!readFraction(txtA->text(), a) || !readFraction(txtB->text(), b) || !readFraction(txtC->text(), c))
                return;
            // Has to come before the divisions below, which both use B as the divisor.
            if (!checkB(b, txtB)) return;
            // Solves Ax + By = C for y, giving slope -A/B and intercept C/B. For 2x + 4y = 8 that
            // is -2 / 4 = -0.5 and 8 / 4 = 2.
            dblM = rt::div(-a, b);
            dblB = rt::div(c, b);
            exactLine = graphing::standardFormLine(exactFraction(txtA), exactFraction(txtB), exactFraction(txtC));
        }
        // The size of the range depends on the magnitude of the intercept alone, so 12 and -12 get
        // the same n; the signed value goes to LineGraphAxes afterwards.
        const std::optional<int> n = ladder(std::fabs(dblB));
        if (!n) return;
        const graphing::AxisRange axes = graphing::LineGraphAxes(*n, dblB);
        const graphing::Line line{dblM, dblB};
        // The points and the label texts are both worked out before anything is shown, so a
        // run-time error in either leaves the chart and labels as they were.
        const graphing::ChartGrid grid = graphing::lineGraphData(line, axes);
        const graphing::LineLabels labels = graphing::lineLabels(exactLine);
        Chart->draw(grid, axes);
        lblXInt->setText(labels.xInt);
        lblYInt->setText(labels.yInt);
        lblAngle->setText(labels.angle);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmGraph::cmdInEq_Click()
{
    // The function below captures this copy by value, so the test doesn't depend on the member or
    // on this window's pointer. With m = 1/2 and b = 1, an x of 4 gives exactly 3, so a point on
    // the line compares as equal without a rounding error.
    const graphing::ExactLine line = exactLine;
    // The explicit return type evaluates the expression here; a deduced one would return a
    // lazy expression pointing into this call's temporaries.
    Chart->inequalityTest([line](const mpq_class& x) -> mpq_class { return line.m * x + line.b; });
}
