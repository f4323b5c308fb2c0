/*
 * Turns a decimal typed in parts into a fraction. Three option buttons choose the kind:
 * non-repeating, repeating, or repeating after a fixed start. optType_Click records the kind and
 * shows the boxes it needs, cmdCalc_Click passes the kind and the three texts to
 * arith::decimalToFraction and shows the answer, and a change in a box or of kind resets the
 * result lines. The kind is saved as a two-letter code and restored by the constructor.
 */
#include "tools/arithmetic/frmDec.h"

#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Module1.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/DecimalFraction.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Dec");
const QString kKey = QStringLiteral("Type");
const QString kNoResult = QStringLiteral("A b/c");
// The position here is the option's index and links the code to the captions and tips in
// buildControls. The codes are what goes into the settings, so changing one makes a saved choice
// fall back to index 0.
const char* const kKinds[] = {"NR", "XX", "XY"};

} // namespace

frmDec::frmDec() : ModuleWindow(20, QStringLiteral("Convert a Decimal to a Fraction"))
{
    setObjectName(QStringLiteral("frmDec"));
    setWindowTitle(QStringLiteral("   Convert to Fraction"));
    setDesignSize(5400, 4320);
    rt::setBackColor(this, 0xC0C000);
    buildControls();

    const QString stored = rt::GetSetting(kSection, kKey, QStringLiteral("NR"));
    // Keeps optType_Click, which setChecked below sets off, from moving the focus during
    // construction.
    blnLoaded = false;
    // Only the three kinds are ever written; anything else is read as the default.
    int index = 0;
    for (int k = 0; k < 3; ++k)
        if (stored == QLatin1String(kKinds[k])) index = k;
    // Checking the option runs optType_Click, which sets DecType and arranges the boxes; the
    // window relies on that call for its first layout.
    optType[index]->setChecked(true);
    lblFract->setText(kNoResult);
    lblDec->clear();
    blnLoaded = true;
}

void frmDec::buildControls()
{
    auto box = [this](const QString& name, const QString& tip, Qt::Alignment align) {
        NumericBox* b = addNumericBox(name, {NumericBox::Filter});
        b->setFilter([](int& key) {
            if (key == '.') key = 0;
            // Plus acts as Tab. The key goes on to DigitsOnly as well, since there is no return.
            if (key == '+') SendKeys(QStringLiteral("{TAB}"));
            DigitsOnly(key);
        });
        b->setText(QStringLiteral("0"));
        b->setToolTip(tip);
        b->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
        b->setAlignment(align | Qt::AlignVCenter);
        rt::setBackColor(b, 0xFFFFC0);
        nameBy(b, tip);
        // Connected after the first setText, because clearResult writes to lblFract and lblDec,
        // which are made later.
        connect(b, &QLineEdit::textChanged, this, &frmDec::clearResult);
        return b;
    };
    txtInt = box(QStringLiteral("txtInt"), QStringLiteral(" Integer Part "), Qt::AlignRight);
    place(txtInt, 240, 600, 1800, 480);
    QLabel* point = addLabel(QStringLiteral("Label1"), QStringLiteral("."));
    point->setFont(QFont(QStringLiteral("MS Sans Serif"), 18, QFont::Bold));
    place(point, 2055, 600, 135, 480);
    txtNR = box(QStringLiteral("txtNR"), QStringLiteral(" Non Repeating Part "), Qt::AlignRight);
    place(txtNR, 2190, 600, 510, 480);
    txtDec = box(QStringLiteral("txtDec"), QStringLiteral(" Repeating Part "), Qt::AlignLeft);
    // Shares its place with txtNR for now; optType_Click moves it aside or hides txtNR.
    place(txtDec, 2190, 600, 2400, 480);

    lblNR = addLabel(QStringLiteral("lblNR"), QStringLiteral("NRU"));
    lblNR->setToolTip(QStringLiteral(" Non Repeating Unit "));
    lblNR->setAlignment(Qt::AlignCenter);
    place(lblNR, 2115, 300, 660, 270);
    lblRep = addLabel(QStringLiteral("lblRep"), QStringLiteral("Repeating Unit"));
    lblRep->setAlignment(Qt::AlignCenter);
    place(lblRep, 2190, 300, 1500, 270);

    lblDec = addLabel(QStringLiteral("lblDec"), QString());
    lblDec->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    lblDec->setAlignment(Qt::AlignCenter);
    place(lblDec, 120, 1260, 5160, 360);
    lblFract = addLabel(QStringLiteral("lblFract"), kNoResult);
    lblFract->setFont(QFont(QStringLiteral("Arial"), 26, QFont::Bold));
    lblFract->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblFract, 0xFFFF);
    place(lblFract, 120, 1680, 5160, 720);
    arith::addRule(this, QStringLiteral("Line1"), 0, 5400, 2520, 2, 0x800000);

    auto* frame = new QGroupBox(QStringLiteral("Type of Decimal"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 240, 2640, 2880, 1440);
    const char* captions[] = {"Non repeating", "Repeating (XXX...)", "Repeating (XYY...)"};
    const char* tips[] = {" Non Repeating Decimal ", " Like x..xyxy..xyzxyz.. ", " Like abb..abcc..abcdd.. "};
    for (int k = 0; k < 3; ++k) {
        optType[k] = arith::addOption(frame, QStringLiteral("optType_%1").arg(k), QLatin1String(captions[k]),
                                      [this, k] { optType_Click(k); });
        optType[k]->setToolTip(QLatin1String(tips[k]));
        place(optType[k], 180, 300 + 360 * k, 2580, 330);
    }

    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdReset, 3360, 2700, 1800, 380);
    place(cmdCalc, 3360, 3180, 1800, 560);
    place(cmdPrint, 3360, 3840, 1800, 380);
    for (QPushButton* b : {cmdReset, cmdCalc, cmdPrint}) rt::setBackColor(b, 0xFFFF00);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmDec::cmdCalc_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmDec::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    setTabChain({txtInt, txtNR, txtDec, cmdCalc, cmdReset, optType[0], optType[1], optType[2], cmdPrint});
}

void frmDec::clearResult()
{
    lblFract->setText(kNoResult);
    lblDec->clear();
}

void frmDec::optType_Click(int index)
{
    DecType = QLatin1String(kKinds[index]);
    txtNR->setVisible(index == 2);
    lblNR->setVisible(index == 2);
    lblRep->setVisible(index != 0);
    // 2700 is the right edge of txtNR, 2190 + 510; without that box the repeating part moves up to
    // the point.
    const int left = index == 2 ? 2700 : 2190;
    txtDec->move(rt::twipsToPixels(left), txtDec->y());
    // Centres the label over the box, so it must follow the move. In twips, a box of 2400 and a
    // label of 1500 give an offset of 450.
    lblRep->move(txtDec->x() + (txtDec->width() - lblRep->width()) / 2, lblRep->y());
    // For the third kind the entry starts with the non-repeating part, otherwise with txtDec.
    if (blnLoaded) (index == 2 ? txtNR : txtDec)->setFocus();
    clearResult();
}

void frmDec::cmdCalc_Click()
{
    try {
        const arith::DecimalFraction r =
            arith::decimalToFraction({DecType, txtInt->text(), txtNR->text(), txtDec->text()});
        // Refused input comes back as a message, not an exception. Returning here leaves the
        // stored parts and the result lines as they were.
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            return;
        }
        IntPart = r.intPart;
        Num = r.num;
        Den = r.den;
        lblDec->setText(r.decimal);
        lblFract->setText(r.fraction);
    } catch (const rt::RuntimeError& error) {
        if (error.number() == rt::ErrOverflow)
            errorBox(QStringLiteral("Too many digits"));
        else
            reportError(error);
    }
}

// The repeating box is left empty and focused, ready for typing, while the other two go back to 0.
// The kind is kept.
void frmDec::cmdReset_Click()
{
    txtInt->setText(QStringLiteral("0"));
    txtDec->clear();
    txtNR->setText(QStringLiteral("0"));
    clearResult();
    txtDec->setFocus();
}

// DecType is set from kKinds in optType_Click, so what is written is one of the three codes the
// constructor looks for.
void frmDec::saveSettings() { rt::SaveSetting(kSection, kKey, DecType); }
