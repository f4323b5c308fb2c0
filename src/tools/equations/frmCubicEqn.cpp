#include "tools/equations/frmCubicEqn.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/HandOff.h"
#include "tools/equations/CubicCalc.h"
#include "tools/equations/EquationInput.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr uint32_t kBackColour = 0xC0E0FF;
constexpr uint32_t kBoxBack = 0xC0FFFF;
constexpr uint32_t kBoxText = 0xC0;
constexpr uint32_t kResultText = 0x8000;
constexpr uint32_t kZerosText = 0x808000;
constexpr uint32_t kEquationText = 0xC00000;
constexpr uint32_t kLetterText = 0x4000;
constexpr uint32_t kButtonBack = 0x80C0FF;
constexpr int kRowTop = 480;

} // namespace

frmCubicEqn::frmCubicEqn()
    : ModuleWindow(8, QStringLiteral("Solving Cubic Polynomials  (ax^3 + bx^2 + cx + d = 0)"))
{
    setObjectName(QStringLiteral("frmCubicEqn"));
    setWindowTitle(QStringLiteral("   Cubic Equations  (ax^3 + bx^2 + cx + d = 0)"));
    setDesignSize(6480, 3720);
    rt::setBackColor(this, kBackColour);

    buildEquationRow();

    QLabel** lines[] = {&lblZeros, &lblX1, &lblX2, &lblX3};
    const char* names[] = {"lblZeros", "lblX1", "lblX2", "lblX3"};
    for (int i = 0; i < 4; ++i) {
        QLabel* line = addLabel(QString::fromLatin1(names[i]), QString());
        line->setAlignment(Qt::AlignCenter);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = line->font();
        bold.setBold(true);
        line->setFont(bold);
        rt::setBackColor(line, kBoxBack);
        rt::setForeColor(line, i == 0 ? kZerosText : kResultText);
        place(line, 120, 1560 + i * 360, 6240, 300);
        *lines[i] = line;
    }

    buildButtons();
    QWidget* order[] = {txtIn[0], txtIn[1], txtIn[2], txtIn[3], cmdSolve, cmdReset, cmdPrint, cmdQuad};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmCubicEqn::buildEquationRow()
{
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    QFont small = font();
    small.setBold(true);
    auto sign = [&](const QString& name, const QString& text, int left, int width, bool exponent) {
        QLabel* label = addLabel(name, text);
        label->setFont(exponent ? small : big);
        label->setAlignment(Qt::AlignCenter);
        rt::setForeColor(label, kEquationText);
        place(label, left, exponent ? kRowTop - 120 : kRowTop, width, exponent ? 240 : 390);
    };
    const int boxLeft[] = {120, 1740, 3360, 4800};
    const char letters[] = "abcd";
    for (int i = 0; i < 4; ++i) {
        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i),
                                        {NumericBox::UpperE, NumericBox::StarTypesE, NumericBox::PlusTabs,
                                         NumericBox::Filter, NumericBox::OneDecPoint});
        box->setFilter(&frmCubicEqn::NumOnly);
        box->setEditStateOnFocus(true);
        box->setAlignment(Qt::AlignCenter);
        rt::setBackColor(box, kBoxBack);
        rt::setForeColor(box, kBoxText);
        place(box, boxLeft[i], kRowTop, 840, 390);
        connect(box, &QLineEdit::textChanged, this, &frmCubicEqn::clearResults);
        txtIn[size_t(i)] = box;

        QLabel* letter = addLabel(QStringLiteral("lblLetter_%1").arg(i), QString(QChar::fromLatin1(letters[i])));
        letter->setAlignment(Qt::AlignCenter);
        rt::setForeColor(letter, kLetterText);
        place(letter, boxLeft[i], kRowTop + 420, 840, 240);
        nameBy(box, QStringLiteral("Coefficient ") + letter->text());
    }
    sign(QStringLiteral("lblX_0"), QStringLiteral("x"), 990, 300, false);
    sign(QStringLiteral("lblPower_0"), QStringLiteral("3"), 1290, 150, true);
    sign(QStringLiteral("lblPlus_0"), QStringLiteral("+"), 1470, 240, false);
    sign(QStringLiteral("lblX_1"), QStringLiteral("x"), 2610, 300, false);
    sign(QStringLiteral("lblPower_1"), QStringLiteral("2"), 2910, 150, true);
    sign(QStringLiteral("lblPlus_1"), QStringLiteral("+"), 3090, 240, false);
    sign(QStringLiteral("lblX_2"), QStringLiteral("x"), 4230, 300, false);
    sign(QStringLiteral("lblPlus_2"), QStringLiteral("+"), 4530, 240, false);
    sign(QStringLiteral("lblEquals"), QStringLiteral("= 0"), 5670, 690, false);
}

void frmCubicEqn::buildButtons()
{
    struct Def {
        QPushButton*& button;
        const char *name, *caption, *tooltip;
        int left, top, width, height;
    } defs[] = {
        {cmdReset, "cmdReset", "&Reset", " Reset Data ", 120, 3120, 1200, 420},
        {cmdQuad, "cmdQuad", "&Q", " Switch to Quadratic Form ", 1440, 3120, 600, 420},
        {cmdSolve, "cmdSolve", "&Solve", " Determine Zeros and Factor ", 2160, 3060, 2160, 540},
        {cmdPrint, "cmdPrint", "&Print", " Print Form ", 4440, 3120, 1200, 420},
    };
    for (const Def& d : defs) {
        d.button = addButton(QString::fromLatin1(d.name), QString::fromLatin1(d.caption));
        d.button->setToolTip(QString::fromLatin1(d.tooltip));
        rt::setBackColor(d.button, kButtonBack);
        place(d.button, d.left, d.top, d.width, d.height);
    }
    QFont bold = cmdSolve->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    cmdSolve->setFont(bold);
    setDefaultButton(cmdSolve);
    connect(cmdSolve, &QPushButton::clicked, this, &frmCubicEqn::cmdSolve_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmCubicEqn::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    connect(cmdQuad, &QPushButton::clicked, this, &frmCubicEqn::cmdQuad_Click);
}

void frmCubicEqn::NumOnly(int& keyAscii) { equations::keepOnly(keyAscii, equations::kSignedExponent); }

void frmCubicEqn::clearResults()
{
    for (QLabel* line : {lblZeros, lblX1, lblX2, lblX3}) line->clear();
}

void frmCubicEqn::cmdSolve_Click()
{
    try {
        // An empty box counts as 1, the constant too, and shows it.
        for (NumericBox* box : txtIn)
            if (box->text().isEmpty()) box->setText(QStringLiteral("1"));
        double v[4];
        for (size_t i = 0; i < 4; ++i) v[i] = rt::toDouble(txtIn[i]->text());
        if (v[0] == 0) {
            rt::dialogs().msgBox(QStringLiteral("Coefficient 'a' can not be zero"), rt::vbExclamation,
                                 QStringLiteral("Zero a"));
            txtIn[0]->setText(QStringLiteral("1"));
            txtIn[0]->setFocus();
            return;
        }
        const equations::CubicTexts texts = equations::cubicTexts(equations::cubicRoots(v[0], v[1], v[2], v[3]));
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
