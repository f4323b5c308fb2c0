/*
 * Lets the user pick one of five calculations and type its inputs into five shared boxes, whose
 * meaning changes with the choice. Choosing an option relabels the boxes, records the choice in
 * m_calc and empties everything. Calculate then hands the raw box texts, in box order, to
 * finance::calculate and shows the outcome in lblOut. Editing a box or changing the payments per
 * year wipes the shown result, so it never stands beside inputs it was not made from. The choice
 * and the list position are saved as settings and restored by the constructor.
 */
#include "tools/dates_finance/frmFinance.h"

#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "shell/Fonts.h"
#include "shell/LabelClick.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using finance::Calc;

namespace {

// Colours hold red in the low byte and blue in the high one, so 0xFF is red and 0xC00000 a dark
// blue.
constexpr uint32_t kDarkBlue = 0xC00000;
constexpr uint32_t kRed = 0xFF;

// The order must match the values of finance::Calc: a position here is cast to Calc and back, and
// also picks the row of kDescriptions and kCaptions.
const char* const kOptions[] = {"PMT", "FV", "NPer", "APR", "PV"};
const char* const kDescriptions[] = {
    "calculates the amount to pay per period", "calculates the future value", "calculates the total number of payments",
    "calculates the annual percentage rate", "calculates the principal value",
};
// Captions under the five boxes, per calculation.
const char* const kCaptions[5][5] = {
    {"APR", "# Years", "Principal Val", "Future Val", "Type (0,1)"},
    {"APR", "# Years", "Payment Val", "Principal Val", "Type (0,1)"},
    {"APR", "Payment Val", "Principal Val", "Future Val", "Type (0,1)"},
    {"# Years", "Payment Val", "Principal Val", "Future Val", "Type (0,1)"},
    {"APR", "# Years", "Payment Val", "Future Val", "Type (0,1)"},
};
// The text is what gets calculated with, but the position is what gets saved, so reordering this
// list would change the meaning of a stored setting.
const char* const kPaymentsPerYear[] = {"12", "6", "4", "3", "2", "1"};

QFont boldFont(double points) { return sizedFont(QStringLiteral("MS Sans Serif"), points, true); }

} // namespace

frmFinance::frmFinance() : ModuleWindow(33, QStringLiteral("Various Financial Calculations"))
{
    setObjectName(QStringLiteral("frmFinance"));
    setWindowTitle(QStringLiteral("   Financial Calculations"));
    setDesignSize(7875, 5535);
    rt::setBackColor(this, 0xFFC0C0);

    for (int i = 0; i < 5; ++i) {
        optVal[i] = new QRadioButton(QString::fromLatin1(kOptions[i]), this);
        optVal[i]->setObjectName(QStringLiteral("optVal_%1").arg(i));
        optVal[i]->setFont(boldFont(9.75));
        place(optVal[i], 1200, 240 + 315 * i, 1000, 315);
        lblType[i] = addLabel(QStringLiteral("lblType_%1").arg(i), QString::fromLatin1(kDescriptions[i]));
        // The descriptions must fit beside the options in the fonts this system has.
        lblType[i]->setFont(boldFont(10.5));
        place(lblType[i], 2300, 240 + 315 * i, 5400, 315);
        onLabelClick(lblType[i], [this, i] { lblType_Click(i); });
    }

    const char* heads[] = {"Label6", "Label7", "Label8", "Label9", "Label10"};
    // Columns are 1260 apart and 1215 wide, leaving a gap of 45; the last starts at 1320 + 1260 *
    // 4 = 6360 and ends at 7575, inside the design width of 7875. The first three boxes are those
    // cmdCalc_Click insists on.
    for (int k = 0; k < 5; ++k) {
        QLabel* head = addLabel(QString::fromLatin1(heads[k]), k < 3 ? QStringLiteral("Required") : QStringLiteral("Optiional"));
        head->setAlignment(Qt::AlignCenter);
        rt::setForeColor(head, k < 3 ? kRed : 0xFF0000);
        place(head, 1320 + 1260 * k, 1980, 1215, 255);

        txtVal[k] = addNumericBox(QStringLiteral("txtVal_%1").arg(k),
                                  {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        txtVal[k]->setFilter([k](int& key) { NumOnly(k, key); });
        txtVal[k]->setEditStateOnFocus(true);
        txtVal[k]->setAlignment(Qt::AlignCenter);
        txtVal[k]->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
        rt::setBackColor(txtVal[k], k < 3 ? 0xC0FFFF : 0xC0E0FF);
        place(txtVal[k], 1320 + 1260 * k, 2280, 1215, 360);
        connect(txtVal[k], &QLineEdit::textChanged, this, [this] { lblOut->clear(); });

        lblVal[k] = addLabel(QStringLiteral("lblVal_%1").arg(k), QString());
        lblVal[k]->setAlignment(Qt::AlignCenter);
        place(lblVal[k], 1320 + 1260 * k, 2700, 1215, 300);
    }
    txtVal[3]->setToolTip(QStringLiteral(" For a loan, leave empty "));
    txtVal[4]->setToolTip(QStringLiteral(" 0 = EOM, 1 = BOM "));
    lblVal[3]->setToolTip(QStringLiteral(" Leave at 0 for a loan "));
    lblVal[4]->setToolTip(QStringLiteral(" 0 = EOM, 1 = BOM "));

    cmbNP = new QComboBox(this);
    cmbNP->setObjectName(QStringLiteral("cmbNP"));
    place(cmbNP, 360, 2280, 855, 360);
    QLabel* label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Pmts / Year"));
    label1->setAlignment(Qt::AlignCenter);
    place(label1, 240, 2700, 1095, 300);
    nameBy(cmbNP, label1);

    lblOut = addLabel(QStringLiteral("lblOut"), QString());
    lblOut->setFont(boldFont(12));
    lblOut->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblOut, kDarkBlue);
    place(lblOut, 120, 3360, 7635, 1035);

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    place(line1, 0, 4490, 7875, 20);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("C&lear"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdCalc, 780, 4800, 1215, 495);
    place(cmdClear, 3330, 4800, 1215, 495);
    place(cmdPrint, 5820, 4800, 1215, 495);
    for (QPushButton* b : {cmdCalc, cmdClear, cmdPrint}) rt::setBackColor(b, 0xFF8080);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmFinance::cmdCalc_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmFinance::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    setTabChain({txtVal[0], txtVal[1], txtVal[2], txtVal[3], txtVal[4], cmbNP, cmdCalc, cmdClear, cmdPrint, optVal[0]});

    // A stored value the window never writes reads as the default.
    Calc calc = Calc::PMT;
    if (!finance::calcOf(rt::GetSetting(QStringLiteral("Finance"), QStringLiteral("Type"), QStringLiteral("PMT")), calc))
        calc = Calc::PMT;
    // The option is checked before its handler is connected, so the handler is called by hand
    // once. Without that call the captions under the boxes would stay blank. It must come after
    // lblOut is created, because it clears that label.
    optVal[int(calc)]->setChecked(true);
    optVal_Click(int(calc));
    for (int i = 0; i < 5; ++i) choice::onChosen(optVal[i], this, [this, i] { optVal_Click(i); });

    for (const char* item : kPaymentsPerYear) cmbNP->addItem(QString::fromLatin1(item));
    int position = 0;
    // The setting holds a list position, not a number of payments: a stored "2" selects "4".
    const QString stored = rt::GetSetting(QStringLiteral("Finance"), QStringLiteral("PPM"), QStringLiteral("0"));
    try {
        position = rt::toInt16(stored);
    } catch (const rt::RuntimeError&) {
        position = 0;
    }
    // The items must already be in the list, since count() sets the limit. With six items a stored
    // 7 or -1 falls back to position 0.
    cmbNP->setCurrentIndex(position >= 0 && position < cmbNP->count() ? position : 0);
    choice::onCurrentChanged(cmbNP, this, [this](int) { lblOut->clear(); });
}

// Drops a key by setting it to 0: '5' is dropped in box 4 but kept in box 1. Keys are judged
// singly, without the text around them, so the form of the whole number is left to the
// calculation.
void frmFinance::NumOnly(int index, int& keyAscii)
{
    const bool typeBox = index == 4;
    const bool keep = keyAscii == '.' || keyAscii == 8 || keyAscii == '-'
                      || (typeBox ? keyAscii == '0' || keyAscii == '1' : keyAscii >= '0' && keyAscii <= '9');
    if (!keep) keyAscii = 0;
}

// The inputs are cleared because the same box now stands for something else: the third is the
// principal under PMT but the payment under FV.
void frmFinance::optVal_Click(int index)
{
    for (int k = 0; k < 5; ++k) {
        lblVal[k]->setText(QString::fromLatin1(kCaptions[index][k]));
        nameBy(txtVal[k], lblVal[k]);
    }
    m_calc = Calc(index);
    ClearInputs();
    HighlightType(index);
}

void frmFinance::lblType_Click(int index)
{
    choice::choose(optVal[index], [this, index] { optVal_Click(index); });
}

void frmFinance::cmdClear_Click() { ClearInputs(); }

void frmFinance::ClearInputs()
{
    for (NumericBox* box : txtVal) box->clear();
    // Cleared directly rather than through textChanged, which a box that is already empty does not
    // emit.
    lblOut->clear();
}

void frmFinance::HighlightType(int index)
{
    // All five rows are repainted, so the previously chosen one needs no remembering.
    for (int i = 0; i < 5; ++i) {
        const uint32_t colour = i == index ? kRed : kDarkBlue;
        rt::setForeColor(optVal[i], colour);
        rt::setForeColor(lblType[i], colour);
    }
}

// Stops at the first empty required box and moves the focus there. The last two boxes may be empty
// and are passed on as empty texts.
void frmFinance::cmdCalc_Click()
{
    for (int k = 0; k < 3; ++k) {
        if (txtVal[k]->text().isEmpty()) {
            errorBox(QStringLiteral("Missing Required Data"));
            txtVal[k]->setFocus();
            return;
        }
    }
    try {
        const int16_t np = rt::toInt16(cmbNP->currentText());
        QStringList boxes;
        // The order of the texts follows the captions of the current calculation, so m_calc is
        // needed to tell what each one means.
        for (NumericBox* box : txtVal) boxes << box->text();
        const finance::Outcome outcome = finance::calculate(m_calc, boxes, np);
        // A wrong payment type comes back as a flag, not an exception, so the focus can go to the
        // type box; number errors take the catch below.
        if (outcome.badType) {
            errorBox(QStringLiteral("Must be a single digit, either 0 or 1"));
            txtVal[4]->setFocus();
            return;
        }
        lblOut->setText(outcome.text);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmFinance::saveSettings()
{
    // Written as the code that finance::calcOf reads back at the next opening; the typed amounts
    // are not kept.
    rt::SaveSetting(QStringLiteral("Finance"), QStringLiteral("Type"), finance::codeOf(m_calc));
    rt::SaveSetting(QStringLiteral("Finance"), QStringLiteral("PPM"), QString::number(cmbNP->currentIndex()));
}
