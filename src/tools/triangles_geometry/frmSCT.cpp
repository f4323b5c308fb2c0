/*
 * Reads one input box and shows its radians line, three trigonometric functions and three
 * inverses, as worked out by sctCalculate. Changes to the text, whether typed or made by the sign
 * and conversion buttons, arrive at txtInput_Change, which puts the captions back so that old
 * results do not stay beside a new input. An error in Calculate leads on to cmdDD_Click, which
 * tries to turn the text into decimal degrees for the next attempt. Further results wait behind
 * lblMore, hidden until a calculation asks for it.
 */
#include "tools/triangles_geometry/frmSCT.h"

#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "tools/triangles_geometry/Dms.h"
#include "tools/triangles_geometry/TrigFunctions.h"

#include <QLabel>
#include <QPushButton>

using namespace sct;

frmSCT::frmSCT() : ModuleWindow(5, QStringLiteral("Trigonometric Functions"))
{
    setObjectName(QStringLiteral("frmSCT"));
    setWindowTitle(QStringLiteral("   Trigonometric Functions"));
    setDesignSize(7560, 4920);
    // This window stands half the free height down, not a third.
    setCentringHeightDivisor(2);

    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Value"));
    txtInput = addNumericBox(QStringLiteral("txtInput"), {NumericBox::Filter});
    txtInput->setFilter(&frmSCT::KeyFilterSCT);
    txtInput->setEditStateOnFocus(true);
    nameBy(txtInput, Label1);
    place(Label1, 240, 300, 720, 315);
    place(txtInput, 960, 240, 2760, 375);

    const QString signs[3] = {QStringLiteral("&D"), QStringLiteral("&M"), QStringLiteral("&S")};
    const QString tips[3] = {QStringLiteral(" add deg symb ") + kDegreeSign + QLatin1Char(' '),
                             QStringLiteral(" add min symb ' "), QStringLiteral(" add sec symb \" ")};
    for (int i = 0; i < 3; ++i) {
        cmdD[i] = addButton(QStringLiteral("cmdD_%1").arg(i), signs[i]);
        cmdD[i]->setToolTip(tips[i]);
        // The third button starts at 3840 + 2 * 480 = 4800 and ends at 5250, short of the DMS
        // button at 5400.
        place(cmdD[i], 3840 + i * 480, 240, 450, 375);
        connect(cmdD[i], &QPushButton::clicked, this, [this, i] { cmdD_Click(i); });
    }
    cmdDMS = addButton(QStringLiteral("cmdDMS"), QStringLiteral("DMS"));
    cmdDMS->setToolTip(QStringLiteral(" -> Deg/Min/Sec Should be a decimal number"));
    cmdDD = addButton(QStringLiteral("cmdDD"), QStringLiteral("DD"));
    cmdDD->setToolTip(QStringLiteral(" -> Decimal Deg  Should be in form of x") + kDegreeSign
                      + QStringLiteral(" y' z\" "));
    place(cmdDMS, 5400, 240, 900, 375);
    place(cmdDD, 6420, 240, 900, 375);

    lblRads = addLabel(QStringLiteral("lblRads"), kSctRadiansCaption);
    place(lblRads, 240, 780, 7080, 315);

    // Functions above the More Info label, inverses below it.
    const int tops[6] = {1260, 1620, 1980, 2880, 3240, 3600};
    for (int i = 0; i < 6; ++i) {
        lblValue[i] = addLabel(QStringLiteral("lblValue_%1").arg(i), kSctCaptions[i]);
        rt::setBackColor(lblValue[i], 0xC0FFC0u);
        // Also 0xBBGGRR: dark green for the functions in rows 0 to 2, dark red for the inverses in
        // rows 3 to 5.
        rt::setForeColor(lblValue[i], i < 3 ? 0x4000u : 0xC0u);
        place(lblValue[i], 240, tops[i], 7080, 315);
    }

    lblMore = addLabel(QStringLiteral("lblMore"), QStringLiteral("Click for more results"));
    lblMore->setToolTip(QStringLiteral(" Click to see other results "));
    lblMore->setAlignment(Qt::AlignCenter);
    QFont link = lblMore->font();
    link.setUnderline(true);
    lblMore->setFont(link);
    onLabelClick(lblMore, [this] { lblMore_Click(); }, LabelTabStop::Yes);
    // It can stay in the tab chain while hidden, because Qt skips hidden widgets when moving the
    // focus.
    lblMore->hide();
    place(lblMore, 240, 2400, 7080, 315);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("C&lear"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdCalc, 240, 4200, 1500, 420);
    place(cmdClear, 1920, 4200, 1500, 420);
    place(cmdPrint, 5820, 4200, 1500, 420);
    setDefaultButton(cmdCalc);

    setTabChain({txtInput, cmdD[0], cmdD[1], cmdD[2], cmdDMS, cmdDD, cmdCalc, cmdClear, cmdPrint, lblMore});

    // textChanged also fires when code sets a different text, so the sign, DMS and DD buttons
    // reset the results through this connection.
    connect(txtInput, &QLineEdit::textChanged, this, &frmSCT::txtInput_Change);
    connect(cmdCalc, &QPushButton::clicked, this, &frmSCT::cmdCalc_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmSCT::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSCT::printWindow);
    connect(cmdDMS, &QPushButton::clicked, this, &frmSCT::cmdDMS_Click);
    connect(cmdDD, &QPushButton::clicked, this, &frmSCT::cmdDD_Click);
}

// Setting the code to 0 refuses the key. Digits and the listed marks pass, as does 8, which is
// Backspace; e is kept for exponents such as 1e3, while x is dropped. The degree sign is not in
// the list, and cmdD_Click appends it instead.
void frmSCT::KeyFilterSCT(int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    switch (keyAscii) {
    case '.': case 8: case ' ': case 'e': case 'E': case '-': case '"': case '\'':
        return;
    default:
        if (!digit) keyAscii = 0;
    }
}

void frmSCT::cmdCalc_Click()
{
    try {
        double x = 0;
        // A refused fraction has shown its message.
        if (!readFraction(txtInput->text(), x)) return;
        // These two stay when a later step fails.
        setMoreInfo(sctFirstLine(x));
        lblRads->setText(sctRadians(x));
        // Finishes before any of the six value labels changes, so an error thrown here leaves them
        // as they were.
        const SctResult result = sctCalculate(x);
        for (int i = 0; i < 6; ++i) lblValue[i]->setText(result.values[i]);
        setMoreInfo(result.moreInfo);
        lblMore->setVisible(result.showMore);
        if (result.focusInput) txtInput->setFocus();
    } catch (const rt::RuntimeError&) {
        errorBox(QStringLiteral("There is a problem with your entry!"));
        txtInput->setFocus();
        // A DMS text becomes its decimal value, ready for a second Calculate.
        cmdDD_Click();
    }
}

// Must not write to txtInput, as it runs from that box's own change signal.
void frmSCT::resetResults()
{
    for (int i = 0; i < 6; ++i) lblValue[i]->setText(kSctCaptions[i]);
    lblRads->setText(kSctRadiansCaption);
    setMoreInfo(QString());
    lblMore->hide();
}

void frmSCT::txtInput_Change() { resetResults(); }

void frmSCT::cmdClear_Click()
{
    txtInput->clear();
    // Needed besides clear(), which sends no textChanged when the box is already empty.
    resetResults();
    txtInput->setFocus();
}

// Builds an angle piece by piece: 30, D, 15, M, 20, S gives 30° 15' 20". The sign goes to the end
// of the text, wherever the caret was.
void frmSCT::cmdD_Click(int index)
{
    static const QString suffix[3] = {QString(kDegreeSign) + QLatin1Char(' '), QStringLiteral("' "),
                                      QStringLiteral("\"")};
    txtInput->setText(txtInput->text() + suffix[index]);
    txtInput->setFocus();
    // Has to follow setFocus, since the key is meant for the input box; End puts the caret after
    // the new sign, ready for the next number.
    SendKeys(QStringLiteral("{END}"));
}

void frmSCT::cmdDMS_Click()
{
    try {
        // The conversion runs before setText, so a text that is not a decimal number stays in the
        // box for correction.
        txtInput->setText(ToDMS(rt::toDouble(txtInput->text())));
    } catch (const rt::RuntimeError&) {
        errorBox(QStringLiteral("Wrong input for this function, should be decimal value"), QStringLiteral("DMS Error"));
        txtInput->setFocus();
    }
}

// Serves both the DD button and the error path of Calculate, so it catches its own errors and lets
// none of that kind out to the caller.
void frmSCT::cmdDD_Click()
{
    try {
        txtInput->setText(rt::str(ToDec(txtInput->text())));
    } catch (const rt::RuntimeError&) {
        errorBox(QStringLiteral("Wrong input for this function, should be in the form of x") + kDegreeSign
                     + QStringLiteral(" y' z\""),
                 QStringLiteral("DD Error"));
        txtInput->setFocus();
    }
}

void frmSCT::lblMore_Click() { showOwnMoreInfo(); }
