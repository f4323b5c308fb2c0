#include "tools/arithmetic/frmFctMth.h"

#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/FractionMath.h"
#include "tools/arithmetic/OperationButtons.h"

#include <QLabel>
#include <QPushButton>

frmFctMth::frmFctMth() : ModuleWindow(21, QStringLiteral("Arithmatic with Fractions"))
{
    setObjectName(QStringLiteral("frmFctMth"));
    setWindowTitle(QStringLiteral("   Fraction Math"));
    setDesignSize(7260, 3840);
    rt::setBackColor(this, 0xC0C000);

    const int lefts[] = {240, 5340};
    const QString captions[] = {QStringLiteral("Whole"), QStringLiteral("Numerator"), QStringLiteral("Denominator")};
    for (int f = 0; f < 2; ++f) {
        QLabel* heading = addLabel(QStringLiteral("Label%1").arg(f + 1), QStringLiteral("Fraction %1").arg(f + 1));
        heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
        heading->setAlignment(Qt::AlignCenter);
        rt::setForeColor(heading, 0xC00000);
        place(heading, lefts[f], 120, 1680, 300);
        for (int part = 0; part < 3; ++part) {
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

    for (int i = 0; i < 4; ++i) {
        QPushButton* button = addButton(QStringLiteral("cmdOper_%1").arg(i), QString());
        arith::styleOperationButton(button, i);
        place(button, 2100 + (i % 2) * 1560, 300 + (i / 2) * 720, 1500, 660);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
        cmdOper[i] = button;
    }
    setDefaultButton(cmdOper[0]);

    arith::addRule(this, QStringLiteral("Line3"), 0, 7260, 1800, 2, 0x800000);
    lblExp = addLabel(QStringLiteral("lblExp"), QString());
    lblExp->setFont(QFont(QStringLiteral("Arial"), 10));
    lblExp->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblExp, 0xC00000);
    place(lblExp, 120, 1920, 7020, 330);
    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(QFont(QStringLiteral("Arial"), 25));
    lblAns->setAlignment(Qt::AlignCenter);
    place(lblAns, 120, 2280, 7020, 720);

    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdReset, 240, 3240, 1200, 420);
    place(cmdPrint, 5820, 3240, 1200, 420);
    for (QPushButton* b : {cmdReset, cmdPrint}) rt::setBackColor(b, 0xFFFF00);
    connect(cmdReset, &QPushButton::clicked, this, &frmFctMth::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    std::vector<QWidget*> order(txtN.begin(), txtN.end());
    order.insert(order.end(), cmdOper.begin(), cmdOper.end());
    order.push_back(cmdReset);
    order.push_back(cmdPrint);
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmFctMth::clearResults()
{
    lblAns->clear();
    lblExp->clear();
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
        lblExp->setText(problem.expression);
        rt::setForeColor(lblAns, arith::operations().at(index).colour);
        if (problem.den == 0) {
            errorBox(QStringLiteral("Denominator can't be zero"));
            strAns.clear();
            lblAns->clear();
            return;
        }
        strAns = arith::properText(problem.num, problem.den);
        lblAns->setText(problem.negative ? QStringLiteral("- ") + strAns : strAns);
    } catch (const rt::RuntimeError& error) {
        if (error.number() == rt::ErrOverflow)
            errorBox(QStringLiteral("Numbers are too large"));
        else
            reportError(error);
    }
}

void frmFctMth::cmdReset_Click()
{
    for (NumericBox* box : txtN) box->clear();
    clearResults();
    txtN[0]->setFocus();
}
