/*
 * Solves A/B = C/D in three ways: reducing to lowest terms, converting to a given D, or dividing
 * by a factor the user enters. Each button handler checks the boxes, passes their texts to an
 * arith function and shows either its message or its result. Writing a box from code fires
 * txtN_Change just as typing does, and that handler empties whatever depends on the box. The order
 * of writes therefore matters: D first, then C, then the labels. DFact carries the factor from one
 * Manual prompt to the next.
 */
#include "tools/arithmetic/frmFract.h"

#include "platform/CheckedMath.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "shell/Module1.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/EquivalentFractions.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

frmFract::frmFract() : ModuleWindow(19, QStringLiteral("Work With Equivalent Fractions"))
{
    setObjectName(QStringLiteral("frmFract"));
    setWindowTitle(QStringLiteral("   Equivalent Fractions"));
    setDesignSize(5880, 4560);
    rt::setBackColor(this, 0xC0C000);
    buildControls();
    DFact = 2;
}

void frmFract::buildControls()
{
    QLabel* title = addLabel(QStringLiteral("Label3"), QStringLiteral("A/B = C/D"));
    title->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    rt::setForeColor(title, 0xC00000);
    place(title, 120, 60, 5640, 360);
    arith::addRule(this, QStringLiteral("Line4"), 0, 5880, 480, 2, 0x800000);

    const QString headings[] = {QStringLiteral("Known"), QStringLiteral("Unknown")};
    const QString headingNames[] = {QStringLiteral("lblKnown"), QStringLiteral("Label1")};
    const QString boxNames[] = {QStringLiteral("Numerator A"), QStringLiteral("Denominator B"),
                                QStringLiteral("Numerator C"), QStringLiteral("Denominator D")};
    for (int f = 0; f < 2; ++f) {
        const int left = f == 0 ? 600 : 3720;
        QLabel* heading = addLabel(headingNames[f], headings[f]);
        heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
        heading->setAlignment(Qt::AlignCenter);
        rt::setForeColor(heading, 0xC0);
        place(heading, left, 600, 1560, 300);
        arith::addRule(this, QStringLiteral("Line%1").arg(f + 1), left, left + 1560, 1470, 2, 0);
        for (int part = 0; part < 2; ++part) {
            // A, B, C and D become boxes 0, 1, 2 and 3; txtN_Change and the handlers rely on this
            // numbering.
            const int i = 2 * f + part;
            NumericBox* box = addNumericBox(QStringLiteral("txtN_%1").arg(i), {NumericBox::Filter});
            box->setFilter([i](int& key) {
                if (key == '.') key = 0;
                // The slash moves on from A and B alone; in C and D it goes straight to
                // DigitsOnly.
                if (key == '/' && i < 2) SendKeys(QStringLiteral("{TAB}"));
                DigitsOnly(key);
            });
            box->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
            box->setAlignment(Qt::AlignCenter);
            rt::setBackColor(box, 0xFFFFC0);
            place(box, left, part == 0 ? 960 : 1560, 1560, 420);
            nameBy(box, heading->text() + QLatin1Char(' ') + boxNames[i]);
            // QLineEdit emits textChanged for setText and clear as well as for typing, so results
            // written by the handlers pass through txtN_Change too.
            connect(box, &QLineEdit::textChanged, this, [this, i] { txtN_Change(i); });
            txtN[i] = box;
        }
    }

    QLabel* equals = addLabel(QStringLiteral("Label2"), QStringLiteral("="));
    equals->setFont(QFont(QStringLiteral("MS Sans Serif"), 24));
    equals->setAlignment(Qt::AlignCenter);
    place(equals, 2700, 1140, 480, 600);
    lblFacN = addLabel(QStringLiteral("lblFacN"), QString());
    lblFacD = addLabel(QStringLiteral("lblFacD"), QString());
    for (QLabel* l : {lblFacN, lblFacD}) l->setAlignment(Qt::AlignCenter);
    // The factor labels fill the gap between the columns: the left one ends at 600 + 1560 = 2160
    // and the right one starts at 3720, with the labels running from 2190 to 3690.
    place(lblFacN, 2190, 1020, 1500, 300);
    place(lblFacD, 2190, 1620, 1500, 300);

    // Makes a value label that starts hidden; the handlers show it once there is text for it.
    auto result = [this](const QString& name, const QString& tip, int left) {
        QLabel* value = addLabel(name, QString());
        value->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        value->setAlignment(Qt::AlignCenter);
        value->setToolTip(tip);
        rt::setBackColor(value, 0xFFFFC0);
        place(value, left, 2280, 2160, 420);
        value->hide();
        return value;
    };
    lblDec = result(QStringLiteral("lblDec"), QStringLiteral(" As a Decimal "), 600);
    lblMixed = result(QStringLiteral("lblMixed"), QStringLiteral(" As a Mixed Number "), 3120);
    lblD = addLabel(QStringLiteral("lblD"), QStringLiteral("As Decimal"));
    lblMN = addLabel(QStringLiteral("lblMN"), QStringLiteral("As Mixed Number"));
    for (QLabel* l : {lblD, lblMN}) {
        l->setAlignment(Qt::AlignCenter);
        l->hide();
    }
    place(lblD, 600, 2730, 2160, 300);
    place(lblMN, 3120, 2730, 2160, 300);
    arith::addRule(this, QStringLiteral("Line3"), 0, 5880, 3180, 2, 0x800000);

    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdReset->setToolTip(QStringLiteral(" Reset fields "));
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setToolTip(QStringLiteral(" Raise or lower to given denominator "));
    cmdCalc->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    cmdManual = addButton(QStringLiteral("cmdManual"), QStringLiteral("&Manual"));
    cmdManual->setToolTip(QStringLiteral(" Reduce with given factor "));
    cmdAuto = addButton(QStringLiteral("cmdAuto"), QStringLiteral("&Auto"));
    cmdAuto->setToolTip(QStringLiteral(" Reduce to lowest terms "));
    place(cmdPrint, 240, 3360, 1200, 420);
    place(cmdReset, 240, 3960, 1200, 420);
    place(cmdCalc, 1680, 3360, 2520, 1020);
    place(cmdManual, 4440, 3360, 1200, 420);
    place(cmdAuto, 4440, 3960, 1200, 420);
    for (QPushButton* b : {cmdPrint, cmdReset, cmdCalc, cmdManual, cmdAuto}) rt::setBackColor(b, 0xFFFF00);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmFract::cmdCalc_Click);
    connect(cmdManual, &QPushButton::clicked, this, &frmFract::cmdManual_Click);
    connect(cmdAuto, &QPushButton::clicked, this, &frmFract::cmdAuto_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmFract::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    // C is written by the calculations, so it comes after the buttons in the chain, while A, B and
    // D lead to Calculate.
    setTabChain({txtN[0], txtN[1], txtN[3], cmdCalc, cmdManual, cmdAuto, cmdReset, txtN[2], cmdPrint});
}

// The captions lblD and lblMN are hidden but keep their fixed text, whereas the factor labels are
// emptied and stay visible.
void frmFract::hideResults()
{
    for (QLabel* l : {lblDec, lblD, lblMixed, lblMN}) l->hide();
    for (QLabel* l : {lblDec, lblMixed, lblFacN, lblFacD}) l->clear();
}

// Empties what depends on the changed box. A new A or B makes C, D and the factor stale; a new D
// makes C stale. A change to C does nothing, which lets the handlers write C last without wiping
// their own result.
void frmFract::txtN_Change(int index)
{
    if (index < 2) {
        txtN[2]->clear();
        txtN[3]->clear();
        hideResults();
        DFact = 2;
    } else if (index == 3) {
        txtN[2]->clear();
        hideResults();
        // DFact survives a D that is merely replaced. After a Manual division by 3, writeResult
        // puts in a new D and the next prompt offers 3 again; had D been reset here regardless, it
        // would offer 2.
        if (txtN[3]->text().isEmpty()) DFact = 2;
    }
}

namespace {

arith::FractionPair boxesOf(const std::array<NumericBox*, 4>& txtN)
{
    return {txtN[0]->text(), txtN[1]->text(), txtN[2]->text(), txtN[3]->text()};
}

} // namespace

// Setting a changed D runs txtN_Change(3), which empties C and hides the labels, so C and the
// decimal have to follow it. With 6/8 reduced to 3/4, the 4 goes in first and the 3 second. The
// mixed number and factor are left to the caller.
void frmFract::writeResult(const arith::EquivalentResult& r)
{
    txtN[3]->setText(QString::number(r.d));
    txtN[2]->setText(QString::number(r.c));
    lblDec->setText(r.decimal);
    lblDec->show();
    lblD->show();
}

void frmFract::expectWholeNumbers() const
{
    // A box that holds more than a whole number is refused by its name before anything is read.
    boxes::expectWholeNumbers({txtN[0], txtN[1], txtN[2], txtN[3]});
}

void frmFract::cmdAuto_Click()
{
    try {
        expectWholeNumbers();
        const arith::EquivalentResult r = arith::lowestTerms(boxesOf(txtN));
        // A refusal returns before any box or label is touched, so the entries stay as typed.
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            return;
        }
        // This must come before the mixed number and factor are set, because the change of D
        // clears those labels.
        writeResult(r);
        lblMixed->setText(r.mixed);
        // An empty mixed text means there is none to show, so the value and its caption are hidden
        // together.
        lblMixed->setVisible(!r.mixed.isEmpty());
        lblMN->setVisible(!r.mixed.isEmpty());
        lblFacN->setText(r.factor);
        lblFacD->setText(r.factor);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmFract::cmdCalc_Click()
{
    try {
        expectWholeNumbers();
        const arith::EquivalentResult r = arith::toDenominator(boxesOf(txtN));
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            return;
        }
        // D is already there: only C and the decimal are written.
        txtN[2]->setText(QString::number(r.c));
        lblDec->setText(r.decimal);
        lblDec->show();
        lblD->show();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Divides by a factor the user enters, one step per click. The refusal check comes before the
// prompt, so nobody is asked for a factor that could not be used.
void frmFract::cmdManual_Click()
{
    try {
        expectWholeNumbers();
        const QString refusal = arith::manualRefusal(boxesOf(txtN));
        if (!refusal.isEmpty()) {
            errorBox(refusal);
            return;
        }
        const std::optional<QString> answer = rt::dialogs().inputBox(
            QStringLiteral("Enter factor to divide by"), QStringLiteral("Enter Factor"), QString::number(DFact));
        // A cancelled or empty prompt changes nothing.
        if (!answer || answer->isEmpty()) return;
        // The entry is rounded down before it is narrowed, so 2.9 becomes 2. DFact is stored
        // before the division is tried, and a factor that works is offered again next time.
        DFact = rt::toInt16(std::floor(rt::toDouble(*answer)));
        const arith::EquivalentResult r = arith::divideByFactor(boxesOf(txtN), DFact);
        if (!r.message.isEmpty()) {
            if (r.plainBox)
                rt::dialogs().msgBox(r.message, rt::vbOKOnly, QString());
            else
                errorBox(r.message);
            // A factor that was refused is stepped on, so after a failed 2 the prompt offers 3.
            // The sum is made as a double, so 32767 + 1 reaches toInt16 as 32768.
            DFact = rt::toInt16(static_cast<double>(DFact) + 1);
            return;
        }
        writeResult(r);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmFract::cmdReset_Click()
{
    for (NumericBox* box : txtN) box->clear();
    // Boxes that were already empty emit no change, so the results are hidden here as well and not
    // left to txtN_Change.
    hideResults();
    txtN[0]->setFocus();
    DFact = 2;
}
