/*
 * Builds a window with four number boxes, A to D, that either states the ratio A:B or solves the
 * proportion A:B = C:D. strType holds the mode, "R" or "P"; choosing an option sets it, shows or
 * hides the C and D side and empties the boxes. Calculate checks the box texts, passes them to the
 * arith functions and writes the result line, which a later edit of a box empties again. The
 * controls must be built before the stored mode is restored, because the option buttons are
 * created with them.
 */
#include "tools/arithmetic/frmRaP.h"

#include "platform/ControlColours.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "shell/Module1.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/RatioCalc.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("RAP");
const QString kKey = QStringLiteral("Type");
// Colours keep red in the lowest byte and blue in the highest, so 0x0000FF is pure red and
// 0xC00000 is a dark blue.
constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 0x0000FF;

} // namespace

frmRaP::frmRaP() : ModuleWindow(65, QStringLiteral("Ratio and Proportion"))
{
    setObjectName(QStringLiteral("frmRaP"));
    setWindowTitle(QStringLiteral("   Ratio and Proportion"));
    setDesignSize(5910, 4635);
    rt::setBackColor(this, 0xC0C000);
    buildControls();

    // Only "R" and "P" are ever written; anything else is read as the default.
    strType = rt::GetSetting(kSection, kKey, QStringLiteral("P")) == u"R" ? QStringLiteral("R") : QStringLiteral("P");
    // The index reads strType, so the stored mode has to be settled first: "R" checks option 0,
    // "P" option 1.
    optType[strType == u"R" ? 0 : 1]->setChecked(true);
}

void frmRaP::buildControls()
{
    lblType = addLabel(QStringLiteral("lblType"), QStringLiteral("Proportion   (A:B = C:D)"));
    lblType->setFont(QFont(QStringLiteral("MS Sans Serif"), 13, QFont::Bold));
    rt::setForeColor(lblType, 0xC00000);
    place(lblType, 750, 90, 4410, 360);
    arith::addRule(this, QStringLiteral("Line4"), 0, 5900, 560, 2, 0x404000);

    auto heading = [this](const QString& name, const QString& text, int left, int top) {
        QLabel* label = addLabel(name, text);
        label->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        rt::setForeColor(label, 0xC0);
        place(label, left, top, 1500, 330);
        return label;
    };
    heading(QStringLiteral("lblKnown"), QStringLiteral("Known"), 1147, 720);
    QLabel* lblUnknown = heading(QStringLiteral("lblUnknown"), QStringLiteral("Unknown"), 3838, 705);

    auto letter = [this](const QString& name, const QString& text, int left, int top) {
        QLabel* label = addLabel(name, text);
        label->setFont(QFont(QStringLiteral("Arial"), 10));
        rt::setForeColor(label, 0x800000);
        place(label, left, top, 300, 300);
        return label;
    };
    lblA = letter(QStringLiteral("lblA"), QStringLiteral("A"), 135, 1178);
    lblB = letter(QStringLiteral("lblB"), QStringLiteral("B"), 135, 1898);
    lblC = letter(QStringLiteral("lblC"), QStringLiteral("C"), 5500, 1163);
    lblD = letter(QStringLiteral("lblD"), QStringLiteral("D"), 5500, 1898);

    // Index 0 to 3 means A, B, C, D in the positions, the captions and txtN alike. A stands above
    // B and C above D, so each side reads as a fraction.
    const int boxLeft[] = {552, 552, 3400, 3400};
    const int boxTop[] = {1080, 1800, 1065, 1800};
    QLabel* captions[] = {lblA, lblB, lblC, lblD};
    for (int i = 0; i < 4; ++i) {
        NumericBox* box = addNumericBox(QStringLiteral("txtN_%1").arg(i), {NumericBox::UpperE, NumericBox::StarTypesE,
                                                                           NumericBox::PlusTabs, NumericBox::OneDecPoint,
                                                                           NumericBox::Filter});
        box->setFilter([](int& key) {
            // "/" moves on, so that 3/4 typed into A puts 3 into A and 4 into B.
            if (key == '/') SendKeys(QStringLiteral("{TAB}"));
            // The slash goes through the filter too, and as it is not among the kept characters it
            // does not end up in the box.
            NumOnly(key);
        });
        boxes::setPastesLeaveNumbers(box);
        box->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
        box->setAlignment(Qt::AlignCenter);
        rt::setBackColor(box, 0xFFFFC0);
        rt::setForeColor(box, kBlack);
        place(box, boxLeft[i], boxTop[i], 2000, 480);
        nameBy(box, captions[i]);
        // lblOut is created further down. The lambda reads the member when it fires, so no box
        // text may change before that label exists.
        connect(box, &QLineEdit::textChanged, this, [this] { lblOut->clear(); });
        txtN[i] = box;
    }
    QWidget* linRatio = arith::addRule(this, QStringLiteral("linRatio"), 495, 2595, 1665, 3, 0);
    Q_UNUSED(linRatio);
    QWidget* LinProp = arith::addRule(this, QStringLiteral("LinProp"), 3343, 5443, 1665, 3, 0);
    QLabel* lblEql = addLabel(QStringLiteral("lblEql"), QStringLiteral("="));
    lblEql->setFont(QFont(QStringLiteral("MS Sans Serif"), 24));
    place(lblEql, 2824, 1395, 400, 560);
    // showLayout calls each of the seven entries without a null test, so the list must fill the
    // whole array; a control dropped here needs the array size in the header changed as well.
    proportionOnly = {lblUnknown, txtN[2], txtN[3], LinProp, lblEql, lblC, lblD};

    lblOut = addLabel(QStringLiteral("lblOut"), QString());
    lblOut->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
    lblOut->setAlignment(Qt::AlignCenter);
    lblOut->setToolTip(QStringLiteral(" As a Decimal "));
    rt::setBackColor(lblOut, 0xFFFF80);
    rt::setForeColor(lblOut, 0xC00000);
    place(lblOut, 105, 2550, 5700, 360);
    arith::addRule(this, QStringLiteral("Line3"), 0, 5900, 3180, 2, 0x404000);

    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print "));
    place(cmdPrint, 258, 3540, 800, 360);
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdReset->setToolTip(QStringLiteral(" Reset fields "));
    place(cmdReset, 258, 3975, 800, 360);
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
    cmdCalc->setToolTip(QStringLiteral(" Calculate "));
    place(cmdCalc, 1379, 3540, 2500, 795);
    for (QPushButton* b : {cmdPrint, cmdReset, cmdCalc}) rt::setBackColor(b, 0xFFFF00);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmRaP::cmdCalc_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmRaP::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    auto* frmType = new QGroupBox(QStringLiteral("Type"), this);
    frmType->setObjectName(QStringLiteral("frmType"));
    rt::setBackColor(frmType, 0xC0C000);
    rt::setForeColor(frmType, 0x400000);
    place(frmType, 4200, 3390, 1500, 1035);
    const QString captionsOpt[] = {QStringLiteral("Ratio"), QStringLiteral("Proportion")};
    for (int i = 0; i < 2; ++i) {
        optType[i] = arith::addOption(frmType, QStringLiteral("optType_%1").arg(i), captionsOpt[i],
                                      [this, i] { optType_Click(i); });
        // Tops are 270 and 555. With a height of 285 the second row starts where the first ends
        // and finishes at 840, within the frame's 1035.
        place(optType[i], 150, 270 + 285 * i, 1250, 285);
    }

    setTabChain({txtN[0], txtN[1], txtN[3], txtN[2], cmdPrint, optType[0], optType[1], cmdReset, cmdCalc});
}

void frmRaP::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }

// Switches the window between the two modes without touching strType or the boxes; optType_Click
// does that. In ratio mode tip returns an empty string, which removes the unit hints. In
// proportion mode the hints pair A with C and B with D, the terms in the same place on each side.
void frmRaP::showLayout(bool proportion)
{
    for (QWidget* control : proportionOnly) control->setVisible(proportion);
    lblType->setText(proportion ? QStringLiteral("Proportion   (A:B = C:D)") : QStringLiteral("Ratio   (A:B)"));
    auto tip = [proportion](const char* other) {
        return proportion ? QStringLiteral(" Should have same units as '%1' ").arg(QLatin1String(other)) : QString();
    };
    lblA->setToolTip(tip("C"));
    lblB->setToolTip(tip("D"));
    lblC->setToolTip(tip("A"));
    lblD->setToolTip(tip("B"));
}

void frmRaP::optType_Click(int index)
{
    strType = index == 0 ? QStringLiteral("R") : QStringLiteral("P");
    showLayout(index == 1);
    // C and D must not keep text while hidden, because cmdCalc_Click checks all four boxes even in
    // ratio mode.
    for (NumericBox* box : txtN) box->clear();
    lblOut->clear();
}

// Empties the boxes but keeps the chosen mode, so the layout stays as it is, and leaves the cursor
// in A for the next problem.
void frmRaP::cmdReset_Click()
{
    for (NumericBox* box : txtN) {
        box->clear();
        // A solved term was written in red; a number typed there later should look like ordinary
        // input.
        rt::setForeColor(box, kBlack);
    }
    lblOut->clear();
    txtN[0]->setFocus();
}

// Ratio mode uses only A and B and returns early; proportion mode passes all four texts on, since
// an empty one marks the term to find. An rt::RuntimeError thrown by the checks or the calculation
// is reported instead of leaving the slot.
void frmRaP::cmdCalc_Click()
{
    try {
        // A box that holds more than a number ("-" alone, "1E") is refused by its name.
        boxes::expectNumbers({txtN[0], txtN[1], txtN[2], txtN[3]});
        if (strType == u"R") {
            if (txtN[0]->text().isEmpty() || txtN[1]->text().isEmpty()) {
                errorBox(QStringLiteral("You must have values for both 'A' and 'B' for known"));
                return;
            }
            lblOut->setText(arith::ratioLine(rt::toDouble(txtN[0]->text()), rt::toDouble(txtN[1]->text())));
            return;
        }
        // The red of an earlier answer is removed before solving, so it is gone even when this
        // attempt ends in a message.
        rt::setForeColor(txtN[2], kBlack);
        rt::setForeColor(txtN[3], kBlack);
        const arith::ProportionResult r =
            arith::solveProportion({txtN[0]->text(), txtN[1]->text(), txtN[2]->text(), txtN[3]->text()});
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            // A negative focus means the message belongs to no single box, and the cursor stays
            // where it is.
            if (r.focus >= 0) txtN[r.focus]->setFocus();
            return;
        }
        // Writing the box empties the result line, so the line comes after it.
        txtN[r.unknown]->setText(r.value);
        // r.unknown indexes txtN. With 3, 4 and 6 in A, B and C the missing D is 8, so index 3 is
        // filled and turns red. The value is then ordinary text, which the next Calculate reads
        // like a typed one.
        rt::setForeColor(txtN[r.unknown], kRed);
        lblOut->setText(r.line);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Stores the one-letter mode that the constructor reads back.
void frmRaP::saveSettings() { rt::SaveSetting(kSection, kKey, strType); }
