/*
 * Builds a window that takes three signed coefficients, has factoring::factor work on them and
 * shows the returned text, centred and in the returned colour, in a read-only pane. Any change to
 * a box empties that pane, so factors on show belong to the coefficients above them. The report
 * and the Clear button work from the same boxes and pane, and no other copy of the result is kept.
 */
#include "tools/equations/frmTriNom.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/Fonts.h"
#include "shell/HandOff.h"
#include "shell/Module1.h"
#include "tools/equations/EquationInput.h"
#include "tools/equations/TriNomFactor.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr uint32_t kBackColour = 0x80C0FF;
constexpr uint32_t kButtonBack = 0xC0E0FF;
constexpr uint32_t kBoxBack = 0xC0FFFF;
constexpr uint32_t kGreen = 0x8000;
// Colour values carry blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x8000
// a half-bright green.
constexpr uint32_t kBlue = 0xFF0000;
constexpr int kBoxTop = 480;

QFont sansSerif(double points, bool bold) { return sizedFont(QStringLiteral("MS Sans Serif"), points, bold); }

} // namespace

frmTriNom::frmTriNom()
    : ModuleWindow(9, QStringLiteral("Factoring Binomials (ax^2 + bx), (ax^2 - c), and Trinomials (ax^2 + bx + c)"))
{
    setObjectName(QStringLiteral("frmTriNom"));
    setWindowTitle(QStringLiteral("   Factoring Binomials (ax^2 + bx), (ax^2 - c), and Trinomials (ax^2 + bx + c)"));
    setDesignSize(9750, 7965);
    rt::setBackColor(this, kBackColour);

    // The boxes are connected to a handler that uses txtOut, which is created further down. No box
    // text may change before that, because the pointer has no value yet.
    buildEquationRow();
    buildButtons();

    txtOut = new QTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setAccessibleName(QStringLiteral("Factors"));
    txtOut->setReadOnly(true);
    txtOut->setAcceptRichText(false);
    // setReadOnly sets the interaction flags itself, so this call has to follow it; otherwise
    // selecting text by keyboard would be lost.
    txtOut->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtOut->setFont(sansSerif(12, true));
    rt::setBackColor(txtOut, kButtonBack);
    place(txtOut, 435, 1860, 8880, 5355);

    setTabChain({txtIn[0], txtIn[1], txtIn[2], cmdFactor, txtOut, cmdClear, cmdPrint, cmdCubic});
}

void frmTriNom::buildEquationRow()
{
    const int boxLeft[] = {780, 3300, 5700};
    const char letters[] = "abc";
    for (int i = 0; i < 3; ++i) {
        // PlusTabs stands ahead of the filter, so "+" is dealt with before NumOnly sees the key.
        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        box->setFilter(&frmTriNom::NumOnly);
        box->setEditStateOnFocus(true);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(sansSerif(13.5, false));
        rt::setBackColor(box, kBoxBack);
        rt::setForeColor(box, kGreen);
        place(box, boxLeft[i], kBoxTop, 1215, 495);
        connect(box, &QLineEdit::textChanged, this, [this] { txtOut->clear(); });
        txtIn[size_t(i)] = box;

        QLabel* letter = addLabel(QStringLiteral("lblLetter_%1").arg(i), QString(QChar::fromLatin1(letters[i])));
        letter->setAlignment(Qt::AlignCenter);
        letter->setFont(sansSerif(18, false));
        rt::setForeColor(letter, kGreen);
        place(letter, boxLeft[i], 1020, 1215, 480);
        nameBy(box, QStringLiteral("Coefficient ") + letter->text());
    }
    // The fixed signs fill the gaps between the boxes: the first box spans 780 to 1995 and its X
    // starts at 2040, the second ends at 4515 and its X starts at 4560. The exponent sits 120
    // twips higher than the rest.
    struct Piece {
        const char *name, *text;
        int left, top, width;
        double points;
    } pieces[] = {
        {"lblX_0", "X", 2040, kBoxTop, 300, 13.5},   {"lblPower", "2", 2340, kBoxTop - 120, 240, 12},
        {"lblPlus_0", "+", 2700, kBoxTop, 360, 13.5}, {"lblX_1", "X", 4560, kBoxTop, 300, 13.5},
        {"lblPlus_1", "+", 5100, kBoxTop, 360, 13.5},
    };
    for (const Piece& p : pieces) {
        QLabel* label = addLabel(QString::fromLatin1(p.name), QString::fromLatin1(p.text));
        label->setFont(sansSerif(p.points, true));
        label->setAlignment(Qt::AlignCenter);
        rt::setForeColor(label, kBlue);
        place(label, p.left, p.top, p.width, 495);
    }
}

void frmTriNom::buildButtons()
{
    cmdFactor = addButton(QStringLiteral("cmdFactor"), QStringLiteral("&Factor"));
    cmdFactor->setFont(sansSerif(13.5, true));
    place(cmdFactor, 7815, 240, 1500, 1200);
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    place(cmdClear, 435, 7400, 1500, 420);
    cmdCubic = addButton(QStringLiteral("cmdCubic"), QStringLiteral("C&ubic"));
    cmdCubic->setToolTip(QStringLiteral(" Switch to Cubic Form "));
    place(cmdCubic, 4125, 7400, 1500, 420);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print Report"));
    place(cmdPrint, 7815, 7400, 1500, 420);
    for (QPushButton* b : {cmdFactor, cmdClear, cmdCubic, cmdPrint}) rt::setBackColor(b, kButtonBack);
    setDefaultButton(cmdFactor);
    connect(cmdFactor, &QPushButton::clicked, this, &frmTriNom::cmdFactor_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmTriNom::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmTriNom::cmdPrint_Click);
    connect(cmdCubic, &QPushButton::clicked, this, &frmTriNom::cmdCubic_Click);
}

void frmTriNom::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSigned); }

// Colour and text come first and the centring last, because setPlainText rebuilds the document and
// would discard alignment set earlier. The replacement runs on a copy, as the caller's text is
// const. Merging the block format changes the alignment alone, and using a separate cursor leaves
// the pane's own selection untouched.
void frmTriNom::showResult(const QString& text, uint32_t colour)
{
    rt::setForeColor(txtOut, colour);
    QString plain = text;
    txtOut->setPlainText(plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTextCursor all(txtOut->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
}

void frmTriNom::cmdFactor_Click()
{
    try {
        // An empty box counts as 0 and shows it.
        for (NumericBox* box : txtIn)
            if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
        // The key filter checks single characters, not whole numbers: a lone "-" gets through, and
        // the conversion error it raises is reported by the catch below.
        const double a = rt::toDouble(txtIn[0]->text());
        const double b = rt::toDouble(txtIn[1]->text());
        const double c = rt::toDouble(txtIn[2]->text());
        if (a == 0) {
            rt::dialogs().msgBox(QStringLiteral("Coefficient A can not be zero"), rt::vbOKOnly, QStringLiteral("Zero value"));
            txtIn[0]->setFocus();
            return;
        }
        const factoring::FactorText result = factoring::factor(a, b, c);
        showResult(result.text, result.colour);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmTriNom::cmdClear_Click()
{
    for (NumericBox* box : txtIn) box->clear();
    txtOut->clear();
}

void frmTriNom::cmdPrint_Click()
{
    // toPlainText returns the lines joined by "\n", whatever line ends the factoring text came
    // with.
    printReport(equations::coefficientReport(QStringLiteral("The factors of the equation (ax^2 + bx + c = 0),"),
                                             {txtIn[0]->text(), txtIn[1]->text(), txtIn[2]->text()}, 2,
                                             txtOut->toPlainText()),
                12);
}

void frmTriNom::cmdCubic_Click()
{
    VariantSwitch(this, QStringLiteral("frmCubic"), 855, QStringLiteral("TriNom"), QStringLiteral("C"));
}
