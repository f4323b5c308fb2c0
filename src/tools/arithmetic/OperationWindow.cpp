/*
 * Lays out the shared face of an arithmetic window: four operation buttons, an expression line, an
 * answer line, Reset and Print. A derived class calls the add functions, names its boxes and does
 * the arithmetic in cmdOper_Click. addResultLines has to run before clearResults, colourAnswer or
 * a click on Reset, because the two labels are null until then.
 */
#include "tools/arithmetic/OperationWindow.h"

#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/OperationButtons.h"

#include <QLabel>
#include <QPushButton>

OperationWindow::OperationWindow(int moduleNumber, const QString& tagTitle) : ModuleWindow(moduleNumber, tagTitle)
{
    rt::setBackColor(this, 0xC0C000);
}

void OperationWindow::addOperationButtons(int left, int top)
{
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = addButton(QStringLiteral("cmdOper_%1").arg(i), QString());
        arith::styleOperationButton(button, i);
        // Column is i % 2 and row i / 2: button 3 lands at left + 1560, top + 720, with gaps of 60
        // between buttons.
        place(button, left + (i % 2) * 1560, top + (i / 2) * 720, 1500, 660);
        // i is captured by value, so each button keeps its own index after the loop moves on.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
        cmdOper[i] = button;
    }
    setDefaultButton(cmdOper[0]);
}

void OperationWindow::addResultLines(int width, int ruleTop, int expressionPoints, int answerPoints)
{
    arith::addRule(this, QStringLiteral("Line3"), 0, width, ruleTop, 2, 0x800000);
    lblExp = addLabel(QStringLiteral("lblExp"), QString());
    lblExp->setFont(QFont(QStringLiteral("Arial"), expressionPoints));
    lblExp->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblExp, 0xC00000);
    place(lblExp, 120, ruleTop + 120, width - 240, 330);
    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(QFont(QStringLiteral("Arial"), answerPoints));
    lblAns->setAlignment(Qt::AlignCenter);
    place(lblAns, 120, ruleTop + 480, width - 240, 720);
}

void OperationWindow::addResetAndPrint(const QString& resetCaption, int width, int top)
{
    cmdReset = addButton(QStringLiteral("cmdReset"), resetCaption);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdReset, 240, top, 1200, 450);
    // Leaves 240 at the right edge, the margin Reset has on the left.
    place(cmdPrint, width - 1440, top, 1200, 450);
    for (QPushButton* b : {cmdReset, cmdPrint}) rt::setBackColor(b, 0xFFFF00);
    connect(cmdReset, &QPushButton::clicked, this, &OperationWindow::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
}

void OperationWindow::clearResults()
{
    lblAns->clear();
    lblExp->clear();
}

void OperationWindow::colourAnswer(int index) { rt::setForeColor(lblAns, arith::operations().at(index).colour); }

void OperationWindow::cmdReset_Click()
{
    for (NumericBox* box : m_boxes) box->clear();
    clearResults();
    // front() on an empty vector is undefined, so a window that set no boxes skips the focus.
    if (!m_boxes.empty()) m_boxes.front()->setFocus();
}

void OperationWindow::reportTrapped(const rt::RuntimeError& error)
{
    if (error.number() == rt::ErrOverflow)
        errorBox(QStringLiteral("Numbers are too large"));
    else
        reportError(error);
}
