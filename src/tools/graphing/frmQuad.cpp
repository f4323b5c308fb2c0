/*
 * Graphs y = ax^2 + bx + c around its vertex and reports the vertex, the x-intercepts and the
 * vertex form. A graph press reads each coefficient both as a double, which the curve is drawn
 * from, and as an exact fraction, which the intercepts use. The inequality test works on the
 * fractions of the last press. Coefficients can also be entered through the vertex form, which
 * fills the boxes and leaves the drawing to the next press.
 */
#include "tools/graphing/frmQuad.h"

#include "platform/Dialogs.h"
#include "platform/ExactFraction.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "tools/graphing/GraphChart.h"
#include "tools/graphing/GraphInput.h"
#include "tools/graphing/Parabola.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <vector>

frmQuad::frmQuad()
    : CurveGraphWindow(32, QStringLiteral("Graph a Parabolic Function"), QStringLiteral("frmQuad"),
                       QStringLiteral("   Graphing Quadratic Eqns (y=ax^2+bx+c)"))
{
    setDesignSize(kWidth, 7500);

    lblYeq = addLabel(QStringLiteral("lblYeq"), QStringLiteral("Y = "));
    onLabelClick(lblYeq, [this] { showOwnMoreInfo(); }, LabelTabStop::Yes);
    place(lblYeq, 120, kLabelTop, 480, 300);
    addCoefficientBoxes({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}, {600, 2160, 3720});
    struct Fixed {
        const char* name;
        const char* text;
        int left, top;
    } fixed[] = {
        {"Label2", "X", 1530, kLabelTop}, {"Label8", "2", 1710, kLabelTop - 150}, {"Label7", "+", 1920, kLabelTop},
        {"Label9", "X", 3090, kLabelTop}, {"Label6", "+", 3450, kLabelTop},
    };
    for (const auto& f : fixed) place(addLabel(QString::fromLatin1(f.name), QString::fromLatin1(f.text)), f.left, f.top, 200, 300);
    // Label8 is the exponent, placed 150 higher than its neighbours and set at three quarters of
    // the font size. It is looked up by object name, so a new name in the table has to be repeated
    // here or findChild returns null.
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.75);
    findChild<QLabel*>(QStringLiteral("Label8"))->setFont(small);

    cmdVert = addButton(QStringLiteral("cmdVert"), QStringLiteral("&y=a(x+h)^2+k"));
    cmdVert->setToolTip(QStringLiteral(" Convert from Vertex form "));
    connect(cmdVert, &QPushButton::clicked, this, &frmQuad::cmdVert_Click);
    cmdInEq = addButton(QStringLiteral("cmdInEq"), QStringLiteral("&Inequality"));
    cmdInEq->setToolTip(QStringLiteral(" Work with Inequality "));
    connect(cmdInEq, &QPushButton::clicked, this, &frmQuad::cmdInEq_Click);
    addButtonsAndChart(QStringLiteral("IMG56"), 4920, {cmdVert, cmdInEq}, 5400);
    // The label comes after the Print button in the tab order, so the vertex form can be reached
    // from the keyboard.
    setTabOrder(cmdPrint, lblYeq);

    lblXInt = addLabel(QStringLiteral("lblXInt"), QString());
    place(lblXInt, 240, 6900, 3600, 300);
    lblVertex = addLabel(QStringLiteral("lblVertex"), QString());
    place(lblVertex, 3960, 6900, 3000, 300);

    // The window opens showing y = x^2.
    cmdGraph_Click();
}

// Clears everything derived from the former coefficients, including the vertex form. The stored
// coefficients stay as the last press read them.
void frmQuad::inputChanged()
{
    Chart->hide();
    lblXInt->clear();
    lblVertex->clear();
    setMoreInfo(QString());
}

void frmQuad::cmdGraph_Click()
{
    try {
        // A message from FractVal ends the press: nothing is drawn from a value the user did
        // not type.
        if (!readFraction(txtAN->text(), dblA)) return;
        if (!readFraction(txtBN->text(), dblB)) return;
        if (!readFraction(txtCN->text(), dblC)) return;
        exactA = boxes::exactFraction(txtAN);
        exactB = boxes::exactFraction(txtBN);
        exactC = boxes::exactFraction(txtCN);
        // Both forms of a are tested, because a nonzero fraction too small for a double becomes 0
        // in dblA and would draw a straight line. The box is set back to 1, but drawing waits for
        // another press.
        if (sgn(exactA) == 0 || dblA == 0) {
            errorBox(QStringLiteral("A Quadratic eqn can't have coefficient 'a' = 0"));
            txtAN->setText(QStringLiteral("1"));
            return;
        }

        const parabola::Entry a(dblA, exactA), b(dblB, exactB), c(dblC, exactC);
        const parabola::VertexForm form = parabola::vertexForm(a, b, c);
        lblYeq->setToolTip(QStringLiteral(" Click for Vertex form "));
        // The vertex form is set before the range check, so it remains available when the press
        // ends with "Out of Range".
        setMoreInfo(parabola::moreInfo(form));

        const parabola::Vertex vertex = parabola::vertex(a, b, c);
        // The height of the vertex picks the axes. For y = x^2 - 4x + 1 the vertex is (2, -3), so
        // 3 is passed on.
        const std::optional<int> n = graphing::AxisLadder(std::fabs(vertex.y));
        if (!n) {
            errorBox(QStringLiteral("Out of Range"));
            return;
        }
        const parabola::Axes axes = parabola::axes(vertex, *n);
        const parabola::Grid grid = parabola::curve(dblA, dblB, dblC, vertex.x, axes);
        // Worked out before the chart is drawn, so an error here leaves the chart and both labels
        // untouched.
        const QString intercepts = parabola::xIntercepts(exactA, exactB, exactC);
        Chart->draw(grid, axes, GraphChart::ShowLast);
        lblXInt->setText(intercepts);
        lblVertex->setText(QStringLiteral("Vertex =  ") + vertex.text);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Asks for a, h and k in turn and writes the matching a, b and c into the boxes. The order of the
// table matters, since values[0] to values[2] are passed on by position.
void frmQuad::cmdVert_Click()
{
    struct Ask {
        const char* prompt;
        const char* title;
    } asks[] = {
        {"Y = 'a' ( x + h )^2 + k. Enter value for 'a'", "a"},
        {"Y = a ( x + 'h' )^2 + k. Enter value for 'h'", "h"},
        {"Y = a ( x + h )^2 + 'k'. Enter value for 'k'", "k"},
    };
    try {
        std::vector<parabola::Entry> values;
        for (const Ask& ask : asks) {
            const QString answer =
                rt::dialogs()
                    .inputBox(QString::fromLatin1(ask.prompt), QString::fromLatin1(ask.title), QStringLiteral("1"))
                    .value_or(QString());
            // A cancelled box counts as 0; a refused fraction ends the entry with the boxes as
            // they were.
            double value = 0;
            if (!readFraction(answer, value)) return;
            values.emplace_back(value, rt::exactFraction(answer).value);
        }
        // With a = 2, h = 3 and k = 1, 2(x + 3)^2 + 1 expands to 2x^2 + 12x + 19. The boxes change
        // only here, after all three answers are accepted.
        const parabola::Coefficients q = parabola::fromVertexForm(values[0], values[1], values[2]);
        setCoefficientTexts(q.a, q.b, q.c);
        cmdGraph->setFocus();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmQuad::cmdInEq_Click()
{
    // The function holds its own copies, so a later graph press cannot change the coefficients
    // under a test that still uses it.
    const mpq_class a = exactA, b = exactB, c = exactC;
    // The return type is spelled out because gmpxx arithmetic yields expression objects that refer
    // to their operands; returning one would leave it pointing at temporaries that are gone. With
    // a = 1, b = -2, c = -3 and x = 4 the result is (4 - 2) * 4 - 3 = 5.
    Chart->inequalityTest([a, b, c](const mpq_class& x) -> mpq_class { return (a * x + b) * x + c; });
}

// inputChanged is called directly, so the results are cleared even when the boxes already held
// these texts.
void frmQuad::cmdReset_Click()
{
    setCoefficientTexts(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"));
    inputChanged();
}
