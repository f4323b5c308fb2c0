/*
 * Builds a window that applies one of four operations to two numbers and shows the expression and
 * its answer. Operation buttons and the letter keys a, s, m and d use the same operation index,
 * and cmdOper_Click passes it to the calculation with both texts and the division mode. Editing a
 * number or changing the mode clears the results. The mode is restored at the end of construction,
 * once the controls it affects exist.
 */
#include "tools/arithmetic/frmRegMth.h"

#include "platform/ControlColours.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Module1.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/RegMthCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("RegMth");
const QString kKey = QStringLiteral("Decimal");
constexpr int kWidth = 7500;

// The stored mode: "True", "False", or a number (non-zero means decimal); anything else is the
// default, decimal.
bool decimalFromSetting(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    // The default "1" comes through here and gives decimal, while "0" gives remainder. The numeric
    // test comes first so that other text is never converted.
    return rt::isNumeric(t) ? rt::toDouble(t) != 0 : true;
}

} // namespace

frmRegMth::frmRegMth() : OperationWindow(22, QStringLiteral("Arithmatic With Whole Numbers and Decimals"))
{
    setObjectName(QStringLiteral("frmRegMth"));
    setWindowTitle(QStringLiteral("   Regular Arithmatic"));
    setDesignSize(kWidth, 4080);

    const QString headings[] = {QStringLiteral("Number 1"), QStringLiteral("Number 2")};
    const int lefts[] = {240, 5460};
    for (int i = 0; i < 2; ++i) {
        QLabel* heading = addLabel(QStringLiteral("Label%1").arg(i + 1), headings[i]);
        heading->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        heading->setAlignment(Qt::AlignCenter);
        rt::setForeColor(heading, 0xC00000);
        place(heading, lefts[i], 240, 1800, 360);
        NumericBox* box = addNumericBox(QStringLiteral("txtN_%1").arg(i), {NumericBox::PlusTabs, NumericBox::UpperE,
                                                                           NumericBox::StarTypesE,
                                                                           NumericBox::OneDecPoint, NumericBox::Filter});
        box->setFilter([this](int& key) {
            // The four lower-case letters run their operation at once and are never typed (nor
            // pasted: a paste runs no command).
            const int op = QStringLiteral("asmd").indexOf(QChar(key));
            // The letter's position in "asmd" is the operation index, so "a" gives 0 and "d" gives
            // 3; other keys, capitals included, give -1 and only pass through the filter.
            if (op >= 0 && !KeyFilteredBox::pasting()) cmdOper_Click(op);
            NumOnly(key);
        });
        box->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
        rt::setBackColor(box, 0xFFFFC0);
        place(box, lefts[i], 660, 1800, 480);
        nameBy(box, heading);
        connect(box, &QLineEdit::textChanged, this, &frmRegMth::clearResults);
        txtN[i] = box;
    }
    setResetBoxes({txtN[0], txtN[1]});
    addOperationButtons(2220, 180);

    const QString captions[] = {QStringLiteral("De&cimal"), QStringLiteral("&Remainder")};
    for (int i = 0; i < 2; ++i) {
        optDiv[i] = arith::addOption(this, QStringLiteral("optDiv_%1").arg(i), captions[i], [this, i] { optDiv_Click(i); });
        rt::setBackColor(optDiv[i], 0xC0C000);
        // The options start at 2400 and 3960. Each is 1440 wide, which leaves a gap of 120 and
        // ends at 5400, just short of the second box at 5460.
        place(optDiv[i], 2400 + i * 1560, 1680, 1440, 300);
    }
    addResultLines(kWidth, 2160, 11, 28);
    addResetAndPrint(QStringLiteral("Rese&t"), kWidth, 3480);

    // The chain reads cmdOper, cmdReset and cmdPrint, so it has to follow the calls that add those
    // buttons.
    setTabChain({txtN[0], txtN[1], cmdOper[0], cmdOper[1], cmdOper[2], cmdOper[3], cmdReset, cmdPrint,
                    optDiv[0], optDiv[1]});

    // While this is false, optDiv_Click leaves the focus alone, so restoring the stored mode does
    // not pull it to a button of a window still being built.
    isLoaded = false;
    const bool decimal = decimalFromSetting(rt::GetSetting(kSection, kKey, QStringLiteral("1")));
    optDiv[decimal ? 0 : 1]->setChecked(true);
    isLoaded = true;
}

void frmRegMth::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }

void frmRegMth::cmdOper_Click(int index)
{
    try {
        const arith::RegMthResult r =
            arith::calculateRegMth(index, txtN[0]->text(), txtN[1]->text(), optDiv[0]->isChecked());
        // A refused calculation returns before the labels are written, and a focus of zero or more
        // names the box to correct.
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            if (r.focus >= 0) txtN[r.focus]->setFocus();
            return;
        }
        lblExp->setText(r.expression);
        lblAns->setText(r.answer);
        if (r.colourAnswer) colourAnswer(index);
        // Back to the first box, ready for the next calculation.
        txtN[0]->setFocus();
    } catch (const rt::RuntimeError& error) {
        reportTrapped(error);
    }
}

// The index is not needed, because cmdOper_Click reads the mode from optDiv[0] when it calculates.
// After a change by the user the focus goes to operation 3, division, the one the mode is about.
void frmRegMth::optDiv_Click(int)
{
    clearResults();
    if (isLoaded) cmdOper[3]->setFocus();
}

void frmRegMth::saveSettings()
{
    // "True" stands for decimal, matching what decimalFromSetting accepts.
    rt::SaveSetting(kSection, kKey, optDiv[0]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}
