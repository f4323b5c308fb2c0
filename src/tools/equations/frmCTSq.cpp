/*
 * Three coefficient boxes feed a worked solution: cmdFactor_Click reads them as exact rationals,
 * completeTheSquare returns a list of steps, and these are written into txtOut with their weight
 * and colour. A change to a box's text runs clearOutput, so steps on show belong to the numbers
 * beside them. The report takes the box texts and the steps as they stand and solves nothing
 * itself.
 */
#include "tools/equations/frmCTSq.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/ExactNumber.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "tools/equations/CompleteSquare.h"
#include "tools/equations/EquationInput.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Shared top of the boxes and the signs between them. The letters sit 240 above it, at 120, and
// the exponent is raised by 90, to 270.
constexpr int kRowTop = 360;

} // namespace

frmCTSq::frmCTSq() : ModuleWindow(67, QStringLiteral("Solving Quadratic Equations by Completing the Square"))
{
    setObjectName(QStringLiteral("frmCTSq"));
    setWindowTitle(QStringLiteral("   Solving Quadratic Equations by Completing the Square"));
    setDesignSize(8400, 6600);

    buildEquationRow();

    cmdFactor = addButton(QStringLiteral("cmdFactor"), QStringLiteral("&Complete the Square"));
    cmdFactor->setToolTip(QStringLiteral(" Solve by Completing the Square "));
    place(cmdFactor, 5400, 120, 2880, 420);
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    place(cmdClear, 5400, 600, 1380, 360);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print Report"));
    place(cmdPrint, 6900, 600, 1380, 360);
    setDefaultButton(cmdFactor);
    connect(cmdFactor, &QPushButton::clicked, this, &frmCTSq::cmdFactor_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmCTSq::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCTSq::cmdPrint_Click);

    // The boxes are already connected to clearOutput, which uses txtOut, so no box text may change
    // before this line has run.
    txtOut = new QTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setAccessibleName(QStringLiteral("Steps"));
    txtOut->setReadOnly(true);
    txtOut->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    place(txtOut, 120, 1080, 8160, 5400);

    setTabChain({txtIn[0], txtIn[1], txtIn[2], cmdFactor, cmdClear, cmdPrint, txtOut});
}

// Builds the row from left to right with gaps of 30: box a runs from 120 to 1080 and its X starts
// at 1110, box b ends at 2790 before the X at 2820, and box c ends at 4320 before the equals sign
// at 4350. Moving a box means moving the pieces after it.
void frmCTSq::buildEquationRow()
{
    const int boxLeft[] = {120, 1830, 3360};
    const char letters[] = "abc";
    for (int i = 0; i < 3; ++i) {
        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        box->setFilter(&frmCTSq::NumOnly);
        box->setEditStateOnFocus(true);
        place(box, boxLeft[i], kRowTop, 960, 360);
        // textChanged also fires for setText, so values filled in by cmdFactor_Click clear the old
        // steps just as typing does.
        connect(box, &QLineEdit::textChanged, this, &frmCTSq::clearOutput);
        QLabel* letter = addLabel(QStringLiteral("lblLetter_%1").arg(i), QString(QChar::fromLatin1(letters[i])));
        letter->setAlignment(Qt::AlignCenter);
        place(letter, boxLeft[i], kRowTop - 240, 960, 240);
        nameBy(box, letter);
        txtIn[size_t(i)] = box;
    }
    struct Piece {
        const char *name, *text;
        int left, top, width;
    } pieces[] = {
        {"lblX_0", "X ", 1110, kRowTop, 240},      {"lblPower", "2 ", 1350, kRowTop - 90, 210},
        {"lblPlus_0", "+ ", 1560, kRowTop, 240},   {"lblX_1", "X ", 2820, kRowTop, 240},
        {"lblPlus_1", "+ ", 3090, kRowTop, 240},   {"lblEquals", "=   0", 4350, kRowTop, 900},
    };
    for (const Piece& p : pieces) {
        QLabel* label = addLabel(QString::fromLatin1(p.name), QString::fromLatin1(p.text));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        place(label, p.left, p.top, p.width, 360);
    }
}

void frmCTSq::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFraction); }

void frmCTSq::clearOutput()
{
    txtOut->clear();
    // Each derivation starts in the box's normal colour and weight.
    txtOut->setCurrentCharFormat(QTextCharFormat());
}

void frmCTSq::cmdFactor_Click()
{
    // The numbers exactly as typed: "0.7" is seven tenths.
    mpq_class abc[3];
    try {
        // Defaults for empty a, b and c. They are written into the boxes, so the printed report
        // shows them too; three empty boxes become 1, 0, 0, which is x^2 = 0.
        const char* empty[] = {"1", "0", "0"};
        for (size_t i = 0; i < 3; ++i)
            if (txtIn[i]->text().isEmpty()) txtIn[i]->setText(QString::fromLatin1(empty[i]));
        for (size_t i = 0; i < 3; ++i) {
            rt::toDouble(txtIn[i]->text());  // refuses what is no number, Overflow beyond a double
            abc[i] = rt::exactNumber(txtIn[i]->text());
        }
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    // Completing the square divides by a, so a zero must be turned away before the derivation
    // starts.
    if (sgn(abc[0]) == 0) {
        rt::dialogs().msgBox(QStringLiteral("Coefficient A can not be zero"), rt::vbOKOnly, QStringLiteral("Zero value"));
        txtIn[0]->setFocus();
        return;
    }
    // Pressing the button again with unchanged boxes fires no textChanged; without this call the
    // same steps would be appended a second time.
    clearOutput();

    const equations::SquareDerivation derivation = equations::completeTheSquare(abc[0], abc[1], abc[2]);
    QTextCursor cursor(txtOut->document());
    cursor.movePosition(QTextCursor::End);
    for (const equations::SquareStep& step : derivation.steps) {
        // A fresh format for each step keeps bold or colour from running on into the next one. A
        // step marked neither Real nor Imaginary gets no foreground and shows in the normal text
        // colour.
        QTextCharFormat format;
        format.setFontWeight(step.emphasis ? QFont::Bold : QFont::Normal);
        if (step.colour == equations::SquareStep::Real) format.setForeground(rt::fromBgr(equations::kRealColour));
        if (step.colour == equations::SquareStep::Imaginary)
            format.setForeground(rt::fromBgr(equations::kImaginaryColour));
        cursor.insertText(step.text + QStringLiteral("\n\n"), format);
    }
    // An error comes back beside the steps, so those already derived are on screen before its
    // message appears.
    if (derivation.error) reportError(*derivation.error);
}

// The boxes are left empty here; the defaults come back at the next solve.
void frmCTSq::cmdClear_Click()
{
    for (NumericBox* box : txtIn) box->clear();
    clearOutput();
}

void frmCTSq::cmdPrint_Click()
{
    // Plain text drops the bold and the colours of the steps. If nothing has been solved since the
    // last change, the report receives an empty text for them.
    printReport(equations::coefficientReport(
                    QStringLiteral("The roots of the equation (ax^2 + bx + c = 0), by completing the square"),
                    {txtIn[0]->text(), txtIn[1]->text(), txtIn[2]->text()}, 1, txtOut->toPlainText()),
                12);
}
