/*
 * Finds the three roots of a cubic from decimal or exponent input. cmdSolve_Click turns the boxes
 * into exact rationals, cubicRoots computes the roots, and cubicTexts words them for the four
 * result lines. No result is stored between presses, so the labels alone hold the last answer.
 */
#include "tools/equations/frmCubicEqn.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/ExactNumber.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/HandOff.h"
#include "shell/Module1.h"
#include "tools/equations/CubicCalc.h"

#include <QLabel>
#include <QPushButton>
#include <array>

namespace {

constexpr uint32_t kResultText = 0x8000;
// The line of zeros has a value of its own, which sets it apart from the three root lines.
constexpr uint32_t kZerosText = 0x808000;

} // namespace

frmCubicEqn::frmCubicEqn()
    : CubicWindow(8, QStringLiteral("Solving Cubic Polynomials  (ax^3 + bx^2 + cx + d = 0)"))
{
    setObjectName(QStringLiteral("frmCubicEqn"));
    setWindowTitle(QStringLiteral("   Cubic Equations  (ax^3 + bx^2 + cx + d = 0)"));
    setDesignSize(6480, 3720);

    // These options go together with NumOnly, which lets through the decimal point and the
    // exponent letter. A fraction with a slash can't be typed here, so a third has to be entered
    // as a decimal.
    buildEquationRow({NumericBox::UpperE, NumericBox::StarTypesE, NumericBox::PlusTabs, NumericBox::Filter,
                      NumericBox::OneDecPoint},
                     &frmCubicEqn::NumOnly, true, [this] { clearResults(); });
    lblZeros = addResultLine(QStringLiteral("lblZeros"), 0, kZerosText);
    lblX1 = addResultLine(QStringLiteral("lblX1"), 1, kResultText);
    lblX2 = addResultLine(QStringLiteral("lblX2"), 2, kResultText);
    lblX3 = addResultLine(QStringLiteral("lblX3"), 3, kResultText);

    buildButtons();
    setTabChain({txtIn[0], txtIn[1], txtIn[2], txtIn[3], cmdSolve, cmdReset, cmdPrint, cmdQuad});
}

// The indexes below follow the order of the entries in the braces, not the tab order, where
// cmdSolve comes first among the buttons.
void frmCubicEqn::buildButtons()
{
    const QList<QPushButton*> buttons = addCubicButtons(
        {
            {"cmdReset", "&Reset", " Reset Data ", 120, 3120, 1200, 420, [this] { cmdReset_Click(); }},
            {"cmdQuad", "&Q", " Switch to Quadratic Form ", 1440, 3120, 600, 420, [this] { cmdQuad_Click(); }},
            {"cmdSolve", "&Solve", " Determine Zeros and Factor ", 2160, 3060, 2160, 540, [this] { cmdSolve_Click(); }},
            {"cmdPrint", "&Print", " Print Form ", 4440, 3120, 1200, 420, [this] { printWindow(); }},
        },
        2);
    cmdReset = buttons[0];
    cmdQuad = buttons[1];
    cmdSolve = buttons[2];
    cmdPrint = buttons[3];
    setDefaultButton(cmdSolve);
}

void frmCubicEqn::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }

void frmCubicEqn::clearResults()
{
    for (QLabel* line : {lblZeros, lblX1, lblX2, lblX3}) line->clear();
}

// Fills, reads, tests a, then solves, in that order. Four empty boxes give x^3 + x^2 + x + 1 = 0,
// which is (x + 1)(x^2 + 1) = 0, with the roots -1, i and -i.
void frmCubicEqn::cmdSolve_Click()
{
    try {
        // An empty box counts as 1, the constant too, and shows it.
        for (NumericBox* box : txtIn)
            if (box->text().isEmpty()) box->setText(QStringLiteral("1"));
        // The roots of the numbers exactly as typed: "0.1" is one tenth.
        std::array<mpq_class, 4> typed;
        // The whole row is read before a is tested, so an unreadable b, c or d is reported ahead
        // of a zero a.
        for (size_t i = 0; i < 4; ++i) typed[i] = rt::exactNumber(txtIn[i]->text());
        // The test is made on the double and not on typed[0]: whatever converts to 0 is refused.
        if (rt::toDouble(txtIn[0]->text()) == 0) {
            rt::dialogs().msgBox(QStringLiteral("Coefficient 'a' can not be zero"), rt::vbExclamation,
                                 QStringLiteral("Zero a"));
            // The refused zero is replaced by 1, but solving stops here; the user has to press the
            // button again.
            txtIn[0]->setText(QStringLiteral("1"));
            txtIn[0]->setFocus();
            return;
        }
        // Both calls finish before a label is touched, so an error never leaves a mixture of new
        // and old roots.
        const equations::CubicTexts texts = equations::cubicTexts(equations::cubicRoots(typed));
        lblZeros->setText(texts.zeros);
        lblX1->setText(texts.x1);
        lblX2->setText(texts.x2);
        lblX3->setText(texts.x3);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmCubicEqn::cmdReset_Click()
{
    for (NumericBox* box : txtIn) box->clear();
    clearResults();
    txtIn[0]->setFocus();
}

void frmCubicEqn::cmdQuad_Click()
{
    VariantSwitch(this, QStringLiteral("frmRoots"), 473, QStringLiteral("Cubic"), QStringLiteral("Q"));
}
