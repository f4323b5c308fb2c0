#include "tools/arithmetic/frmRegMth.h"

#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/OperationButtons.h"
#include "tools/arithmetic/RegMthCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("RegMth");
const QString kKey = QStringLiteral("Decimal");

// The stored mode: "True", "False", or a number (non-zero means decimal); anything else is the
// default, decimal.
bool decimalFromSetting(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    return rt::isNumeric(t) ? rt::toDouble(t) != 0 : true;
}

} // namespace

frmRegMth::frmRegMth() : ModuleWindow(22, QStringLiteral("Arithmatic With Whole Numbers and Decimals"))
{
    setObjectName(QStringLiteral("frmRegMth"));
    setWindowTitle(QStringLiteral("   Regular Arithmatic"));
    setDesignSize(7500, 4080);
    rt::setBackColor(this, 0xC0C000);
    buildControls();

    isLoaded = false;
    const bool decimal = decimalFromSetting(rt::GetSetting(kSection, kKey, QStringLiteral("1")));
    optDiv[decimal ? 0 : 1]->setChecked(true);
    isLoaded = true;
}

void frmRegMth::buildControls()
{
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
            // The four lower-case letters run their operation at once and are never typed.
            const int op = QStringLiteral("asmd").indexOf(QChar(key));
            if (op >= 0) cmdOper_Click(op);
            NumOnly(key);
        });
        box->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
        rt::setBackColor(box, 0xFFFFC0);
        place(box, lefts[i], 660, 1800, 480);
        nameBy(box, heading);
        connect(box, &QLineEdit::textChanged, this, &frmRegMth::clearResults);
        txtN[i] = box;
    }

    for (int i = 0; i < 4; ++i) {
        QPushButton* button = addButton(QStringLiteral("cmdOper_%1").arg(i), QString());
        arith::styleOperationButton(button, i);
        place(button, 2220 + (i % 2) * 1560, 180 + (i / 2) * 720, 1500, 660);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
        cmdOper[i] = button;
    }
    setDefaultButton(cmdOper[0]);

    const QString captions[] = {QStringLiteral("De&cimal"), QStringLiteral("&Remainder")};
    for (int i = 0; i < 2; ++i) {
        optDiv[i] = arith::addOption(this, QStringLiteral("optDiv_%1").arg(i), captions[i], [this, i] { optDiv_Click(i); });
        rt::setBackColor(optDiv[i], 0xC0C000);
        place(optDiv[i], 2400 + i * 1560, 1680, 1440, 300);
    }

    arith::addRule(this, QStringLiteral("Line3"), 0, 7500, 2160, 2, 0x800000);
    lblExp = addLabel(QStringLiteral("lblExp"), QString());
    lblExp->setFont(QFont(QStringLiteral("Arial"), 11));
    lblExp->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblExp, 0xC00000);
    place(lblExp, 120, 2280, 7260, 330);
    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(QFont(QStringLiteral("Arial"), 28));
    lblAns->setAlignment(Qt::AlignCenter);
    place(lblAns, 120, 2640, 7260, 720);

    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("Rese&t"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdReset, 240, 3480, 1200, 450);
    place(cmdPrint, 6060, 3480, 1200, 450);
    for (QPushButton* b : {cmdReset, cmdPrint}) rt::setBackColor(b, 0xFFFF00);
    connect(cmdReset, &QPushButton::clicked, this, &frmRegMth::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    QWidget* order[] = {txtN[0], txtN[1], cmdOper[0], cmdOper[1], cmdOper[2], cmdOper[3], cmdReset, cmdPrint,
                        optDiv[0], optDiv[1]};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmRegMth::NumOnly(int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.' && keyAscii != 8 && keyAscii != 'e' && keyAscii != 'E' && keyAscii != '-')
        keyAscii = 0;
}

void frmRegMth::clearResults()
{
    lblAns->clear();
    lblExp->clear();
}

void frmRegMth::cmdOper_Click(int index)
{
    try {
        const arith::RegMthResult r =
            arith::calculateRegMth(index, txtN[0]->text(), txtN[1]->text(), optDiv[0]->isChecked());
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            if (r.focus >= 0) txtN[r.focus]->setFocus();
            return;
        }
        lblExp->setText(r.expression);
        lblAns->setText(r.answer);
        if (r.colourAnswer) rt::setForeColor(lblAns, arith::operations().at(index).colour);
        txtN[0]->setFocus();
    } catch (const rt::RuntimeError& error) {
        if (error.number() == rt::ErrOverflow)
            errorBox(QStringLiteral("Numbers are too large"));
        else
            reportError(error);
    }
}

void frmRegMth::optDiv_Click(int index)
{
    Q_UNUSED(index);
    clearResults();
    if (isLoaded) cmdOper[3]->setFocus();
}

void frmRegMth::cmdReset_Click()
{
    txtN[0]->clear();
    txtN[1]->clear();
    clearResults();
    txtN[0]->setFocus();
}

void frmRegMth::saveSettings()
{
    rt::SaveSetting(kSection, kKey, optDiv[0]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}
