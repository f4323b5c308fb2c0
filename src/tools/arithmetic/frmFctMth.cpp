/*
 * Turns two typed fractions or mixed numbers into an expression and a lowest-terms answer. The
 * constructor lays out six boxes and wires their edits to clearResults, so an answer does not
 * outlive the entries behind it. An operation button runs cmdOper_Click, which passes the box
 * texts to setUpFractions and shows either the message or the expression and result that come
 * back. Errors raised on the way end in reportTrapped.
 */
#include "tools/arithmetic/frmFctMth.h"

#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/FractionMath.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kWidth = 7260;
}

frmFctMth::frmFctMth() : OperationWindow(21, QStringLiteral("Arithmatic with Fractions"))
{
    setObjectName(QStringLiteral("frmFctMth"));
    setWindowTitle(QStringLiteral("   Fraction Math"));
    setDesignSize(kWidth, 3840);

    const int lefts[] = {240, 5340};
    const QString captions[] = {QStringLiteral("Whole"), QStringLiteral("Numerator"), QStringLiteral("Denominator")};
    for (int f = 0; f < 2; ++f) {
        QLabel* heading = addLabel(QStringLiteral("Label%1").arg(f + 1), QStringLiteral("Fraction %1").arg(f + 1));
        heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
        heading->setAlignment(Qt::AlignCenter);
        rt::setForeColor(heading, 0xC00000);
        place(heading, lefts[f], 120, 1680, 300);
        for (int part = 0; part < 3; ++part) {
            // Boxes 0 to 2 are the whole, numerator and denominator of fraction 1, and 3 to 5
            // those of fraction 2, so f = 1, part = 1 gives 4. cmdOper_Click reads them by these
            // numbers.
            const int i = 3 * f + part;
            NumericBox* box = addNumericBox(QStringLiteral("txtN_%1").arg(i), {NumericBox::Filter});
            box->setFilter([](int& key) {
                if (key == '.') key = 0;
                // "/" and "+" move on, so 2 1/2 is typed as 2+1/2.
                if (key == '/' || key == '+') SendKeys(QStringLiteral("{TAB}"));
                DigitsOnly(key);
            });
            box->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
            box->setAlignment(part == 0 ? Qt::AlignRight : Qt::AlignCenter);
            rt::setBackColor(box, 0xFFFFC0);
            // The numerator ends at 480 + 420 = 900 and the denominator starts at 1020, leaving
            // room for the rule at 960; the whole number at 720 sits beside it.
            if (part == 0)
                place(box, lefts[f], 720, 660, 420);
            else
                place(box, lefts[f] + 780, part == 1 ? 480 : 1020, 900, 420);
            nameBy(box, heading->text() + QLatin1Char(' ') + captions[part]);
            connect(box, &QLineEdit::textChanged, this, &frmFctMth::clearResults);
            txtN[i] = box;
        }
        arith::addRule(this, QStringLiteral("Line%1").arg(f + 1), lefts[f] + 780, lefts[f] + 1680, 960, 2, 0);
    }
    setResetBoxes({txtN.begin(), txtN.end()});
    addOperationButtons(2100, 300);
    addResultLines(kWidth, 1800, 10, 25);
    addResetAndPrint(QStringLiteral("&Reset"), kWidth, 3240);

    std::vector<QWidget*> order(txtN.begin(), txtN.end());
    order.insert(order.end(), cmdOper.begin(), cmdOper.end());
    order.push_back(cmdReset);
    order.push_back(cmdPrint);
    setTabChain(order);
}

void frmFctMth::cmdOper_Click(int index)
{
    try {
        const arith::FractionProblem problem = arith::setUpFractions(
            index, {txtN[0]->text(), txtN[1]->text(), txtN[2]->text()}, {txtN[3]->text(), txtN[4]->text(), txtN[5]->text()});
        if (!problem.message.isEmpty()) {
            errorBox(problem.message);
            return;
        }
        // The expression goes up before the denominator is tested, so after a zero denominator it
        // stays on show while the answer is emptied.
        lblExp->setText(problem.expression);
        colourAnswer(index);
        if (problem.den == 0) {
            errorBox(QStringLiteral("Denominator can't be zero"));
            strAns.clear();
            lblAns->clear();
            return;
        }
        // strAns holds the text without the "- " prefix; the sign comes from problem.negative and
        // is added for the label alone.
        strAns = arith::properText(problem.num, problem.den);
        lblAns->setText(problem.negative ? QStringLiteral("- ") + strAns : strAns);
    } catch (const rt::RuntimeError& error) {
        reportTrapped(error);
    }
}
