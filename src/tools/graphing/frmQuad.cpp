#include "tools/graphing/frmQuad.h"

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/ToolbarIcons.h"
#include "shell/frmMoreInfo.h"
#include "tools/graphing/GraphChart.h"
#include "tools/graphing/GraphInput.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

namespace {
const QString kBoxTip = QStringLiteral(" Enter a number or fraction ");
}

frmQuad::frmQuad() : ModuleWindow(32, QStringLiteral("Graph a Parabolic Function"))
{
    setObjectName(QStringLiteral("frmQuad"));
    setWindowTitle(QStringLiteral("   Graphing Quadratic Eqns (y=ax^2+bx+c)"));
    setDesignSize(7200, 7500);

    buildEquationRow();
    buildButtons();

    Chart = new GraphChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    place(Chart, 120, 1380, 6960, 5400);

    lblXInt = addLabel(QStringLiteral("lblXInt"), QString());
    place(lblXInt, 240, 6900, 3600, 300);
    lblVertex = addLabel(QStringLiteral("lblVertex"), QString());
    place(lblVertex, 3960, 6900, 3000, 300);

    setTabOrder(txtAN, txtBN);
    setTabOrder(txtBN, txtCN);
    setTabOrder(txtCN, cmdGraph);
    setTabOrder(cmdGraph, cmdVert);
    setTabOrder(cmdVert, cmdInEq);
    setTabOrder(cmdInEq, cmdReset);
    setTabOrder(cmdReset, cmdPrint);

    // The window opens showing y = x^2.
    cmdGraph_Click();
}

void frmQuad::buildEquationRow()
{
    lblYeq = addLabel(QStringLiteral("lblYeq"), QStringLiteral("Y = "));
    lblYeq->installEventFilter(this);
    place(lblYeq, 120, 420, 480, 300);

    struct Coefficient {
        NumericBox*& box;
        const char* name;
        const char* text;
        const char* letter;
        const char* letterName;
        const char* letterTip;
        int left;
    } coefficients[] = {
        {txtAN, "txtAN", "1", "a", "Label3", " coefficient a ", 600},
        {txtBN, "txtBN", "0", "b", "Label4", " coefficient b ", 2160},
        {txtCN, "txtCN", "0", "c", "Label5", "coefficient c ", 3720},
    };
    for (const auto& c : coefficients) {
        c.box = addNumericBox(QString::fromLatin1(c.name), graphing::fractionPipeline());
        c.box->setFilter(&graphing::NumOnly);
        c.box->setText(QString::fromLatin1(c.text));
        c.box->setToolTip(kBoxTip);
        place(c.box, c.left, 360, 900, 360);
        QLabel* letter = addLabel(QString::fromLatin1(c.letterName), QString::fromLatin1(c.letter));
        letter->setToolTip(QString::fromLatin1(c.letterTip));
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        place(letter, c.left, 90, 900, 260);
        nameBy(c.box, QStringLiteral("coefficient ") + QString::fromLatin1(c.letter));
        connect(c.box, &QLineEdit::textChanged, this, &frmQuad::inputChanged);
    }

    struct Fixed {
        const char* name;
        const char* text;
        int left, top;
    } fixed[] = {
        {"Label2", "X", 1530, 420}, {"Label8", "2", 1740, 300}, {"Label7", "+", 1920, 420},
        {"Label9", "X", 3090, 420}, {"Label6", "+", 3450, 420},
    };
    for (const auto& f : fixed) {
        QLabel* label = addLabel(QString::fromLatin1(f.name), QString::fromLatin1(f.text));
        place(label, f.left, f.top, 200, 300);
    }
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.75);
    findChild<QLabel*>(QStringLiteral("Label8"))->setFont(small);
}

void frmQuad::buildButtons()
{
    cmdGraph = addButton(QStringLiteral("cmdGraph"), QString());
    cmdGraph->setIcon(toolbarIcon(QStringLiteral("IMG56")));
    cmdGraph->setIconSize(QSize(32, 32));
    cmdGraph->setAccessibleName(QStringLiteral("Graph"));
    place(cmdGraph, 4920, 180, 720, 720);
    setDefaultButton(cmdGraph);
    connect(cmdGraph, &QPushButton::clicked, this, &frmQuad::cmdGraph_Click);

    cmdVert = addButton(QStringLiteral("cmdVert"), QStringLiteral("&y=a(x+h)^2+k"));
    cmdVert->setToolTip(QStringLiteral(" Convert from Vertex form "));
    cmdInEq = addButton(QStringLiteral("cmdInEq"), QStringLiteral("&Inequality"));
    cmdInEq->setToolTip(QStringLiteral(" Work with Inequality "));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdVert, 120, 900, 1800, 375);
    place(cmdInEq, 2040, 900, 1440, 375);
    place(cmdReset, 3600, 900, 1080, 375);
    place(cmdPrint, 4800, 900, 1080, 375);
    connect(cmdVert, &QPushButton::clicked, this, &frmQuad::cmdVert_Click);
    connect(cmdInEq, &QPushButton::clicked, this, &frmQuad::cmdInEq_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmQuad::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
}

void frmQuad::inputChanged()
{
    Chart->hide();
    lblXInt->clear();
    lblVertex->clear();
    strMoreInfo.clear();
}

void frmQuad::cmdGraph_Click()
{
    try {
        // A message from FractVal ends the press: nothing is drawn from a value the user did
        // not type.
        if (!graphing::readFraction(txtAN->text(), dblA)) return;
        if (!graphing::readFraction(txtBN->text(), dblB)) return;
        if (!graphing::readFraction(txtCN->text(), dblC)) return;
        if (dblA == 0) {
            errorBox(QStringLiteral("A Quadratic eqn can't have coefficient 'a' = 0"));
            txtAN->setText(QStringLiteral("1"));
            return;
        }

        const parabola::VertexForm form = parabola::vertexForm(dblA, dblB, dblC);
        lblYeq->setToolTip(QStringLiteral(" Click for Vertex form "));
        strMoreInfo = parabola::moreInfo(form);

        const parabola::Vertex vertex = parabola::vertex(dblA, dblB, dblC);
        const std::optional<int> n = graphing::AxisLadder(std::fabs(vertex.y));
        if (!n) {
            errorBox(QStringLiteral("Out of Range"));
            return;
        }
        const parabola::Axes axes = parabola::axes(vertex, *n);
        const parabola::Grid data = parabola::curve(dblA, dblB, dblC, vertex.x, axes);
        const QString intercepts = parabola::xIntercepts(dblA, dblB, dblC);
        Chart->draw(data, axes, GraphChart::ShowLast);
        lblXInt->setText(intercepts);
        lblVertex->setText(QStringLiteral("Vertex =  ") + vertex.text);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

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
        double values[3];
        for (int i = 0; i < 3; ++i) {
            const std::optional<QString> answer = rt::dialogs().inputBox(
                QString::fromLatin1(asks[i].prompt), QString::fromLatin1(asks[i].title), QStringLiteral("1"));
            // A cancelled box counts as 0; a refused fraction ends the entry with the boxes as
            // they were.
            values[i] = 0;
            if (!graphing::readFraction(answer.value_or(QString()), values[i])) return;
        }
        const parabola::Coefficients q = parabola::fromVertexForm(values[0], values[1], values[2]);
        txtAN->setText(q.a);
        txtBN->setText(q.b);
        txtCN->setText(q.c);
        cmdGraph->setFocus();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmQuad::cmdInEq_Click()
{
    const double a = dblA, b = dblB, c = dblC;
    Chart->inequalityTest([a, b, c](double x) { return parabola::valueAt(a, b, c, x); });
}

void frmQuad::cmdReset_Click()
{
    txtAN->setText(QStringLiteral("1"));
    txtBN->setText(QStringLiteral("0"));
    txtCN->setText(QStringLiteral("0"));
    inputChanged();
}

bool frmQuad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblYeq && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && lblYeq->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        frmMoreInfo::showInfo();
        return true;
    }
    return ModuleWindow::eventFilter(watched, event);
}
