/*
 * Factors a cubic with whole-number coefficients: cmdZeros_Click checks and converts the four
 * boxes, factorCubic does the arithmetic, and its three ready texts go to the result lines. The
 * whole result is also kept in m_last, from which cmdQuad_Click later takes the quotient for the
 * quadratic tool. The other buttons reset, print or switch windows.
 */
#include "tools/equations/frmCubic.h"

#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/HandOff.h"
#include "shell/Module1.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr uint32_t kResultText = 0x8000;

} // namespace

frmCubic::frmCubic() : CubicWindow(9, QStringLiteral("Factoring Cubic Polynomials  (ax^3 + bx^2 + cx + d)"))
{
    setObjectName(QStringLiteral("frmCubic"));
    setWindowTitle(QStringLiteral("   Cubic Equations  (ax^3 + bx^2 + cx + d)"));
    setDesignSize(6480, 3360);

    // The lambda looks up the result labels when it runs, so it can be handed over before they are
    // created, but it must not be called until the three lines below exist.
    buildEquationRow({NumericBox::PlusTabs, NumericBox::Filter}, &frmCubic::NumOnly, false, [this] { clearResults(); });
    lblZeros = addResultLine(QStringLiteral("lblZeros"), 0, kResultText);
    lblOut = addResultLine(QStringLiteral("lblOut"), 1, kResultText);
    lblInfo = addResultLine(QStringLiteral("lblInfo"), 2, kResultText);

    buildButtons();
    setTabChain({txtIn[0], txtIn[1], txtIn[2], txtIn[3], cmdZeros, cmdReset, cmdPrint, cmdQuad, cmdTri});
}

// The buttons come back as a list and are told apart by position alone. An entry added or moved in
// the braces needs the same change in the indexes below.
void frmCubic::buildButtons()
{
    const QList<QPushButton*> buttons = addCubicButtons(
        {
            {"cmdReset", "&Reset", " Reset Data ", 120, 2760, 1200, 420, [this] { cmdReset_Click(); }},
            {"cmdTri", "&T", " Switch to Trinomial ", 1440, 2760, 600, 420, [this] { cmdTri_Click(); }},
            {"cmdZeros", "&Zeros / Factor", " Determine Zeros and Factor ", 2160, 2700, 2160, 540,
             [this] { cmdZeros_Click(); }},
            {"cmdQuad", "&Q", " Open Quadratic Form ", 4440, 2760, 600, 420, [this] { cmdQuad_Click(); }},
            {"cmdPrint", "&Print", " Print Form ", 5160, 2760, 1200, 420, [this] { printWindow(); }},
        },
        2);
    cmdReset = buttons[0];
    cmdTri = buttons[1];
    cmdZeros = buttons[2];
    cmdQuad = buttons[3];
    cmdPrint = buttons[4];
    setDefaultButton(cmdZeros);
}

void frmCubic::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSigned); }

void frmCubic::clearResults()
{
    for (QLabel* line : {lblZeros, lblOut, lblInfo}) line->clear();
}

void frmCubic::cmdZeros_Click()
{
    // Coefficients are 16-bit, from -32768 to 32767; 40000, for example, has no place here.
    int16_t v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (txtIn[i]->text().isEmpty()) {
            rt::dialogs().msgBox(QStringLiteral("Must have values for all coefficients"), rt::vbExclamation,
                                 QStringLiteral("No values"));
            txtIn[i]->setFocus();
            return;
        }
    }
    // Emptied before the conversions, so a zero a or a thrown error leaves no older quotient for
    // the hand-off.
    m_last = {};
    try {
        // The four boxes are converted before a is tested, so a number in d that can't be
        // converted is reported ahead of a zero in a.
        for (size_t i = 0; i < 4; ++i) v[i] = rt::toInt16(txtIn[i]->text());
        if (v[0] == 0) {
            errorBox(QStringLiteral("Coefficient a can not be zero"));
            txtIn[0]->setFocus();
            return;
        }
        const factoring::CubicFactoring result = factoring::factorCubic(v[0], v[1], v[2], v[3]);
        lblZeros->setText(result.zeros);
        lblOut->setText(result.factor);
        lblInfo->setText(result.info);
        // Stored last, once factoring has succeeded and the texts are shown.
        m_last = result;
    } catch (const rt::RuntimeError& error) {
        // An overflow from the conversions or from the factoring gets the same plain message;
        // other errors keep their own.
        if (error.number() == rt::ErrOverflow) errorBox(QStringLiteral("Numbers are too large"));
        else reportError(error);
    }
}

void frmCubic::cmdReset_Click()
{
    for (NumericBox* box : txtIn) box->clear();
    clearResults();
    txtIn[0]->setFocus();
}

void frmCubic::cmdTri_Click()
{
    VariantSwitch(this, QStringLiteral("frmTriNom"), -855, QStringLiteral("TriNom"), QStringLiteral("T"));
}

// Opens the quadratic tool, with coefficients only when exactly one zero was found. For instance
// x^3 - 1 has the zero 1 and leaves x^2 + x + 1, so 1, 1 and 1 are handed over. With no zero or
// several, the list of values stays empty.
void frmCubic::cmdQuad_Click()
{
    HandOff handOff{QStringLiteral("frmRoots"), false, HandOffPlacement::None, {}};
    if (m_last.zerosFound.size() == 1) {
        const auto& q = m_last.quotient;
        handOff.values = {{QStringLiteral("txtcoeffa"), rt::str(int(q[0]))},
                          {QStringLiteral("txtcoeffb"), rt::str(int(q[1]))},
                          {QStringLiteral("txtconstc"), rt::str(int(q[2]))}};
    }
    ToolHandOff(this, handOff);
}
