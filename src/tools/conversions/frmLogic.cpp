/*
 * Applies AND, OR, NOT or XOR to numbers entered in decimal or binary and shows the expression and
 * the answer. NType, "D" or "B", is the shared state: the base options set it, the key filter and
 * the calculation follow it, and it is saved as the setting. The constructor builds both boxes,
 * the buttons and the result labels before it checks the stored base option, because that option's
 * handler touches them. Editing a box or changing the base empties the result, so an answer always
 * belongs to the numbers on display.
 */
#include "tools/conversions/frmLogic.h"

#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "shell/Choice.h"
#include "tools/conversions/ConversionWidgets.h"
#include "tools/conversions/LogicCalc.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Logic");
constexpr uint32_t kDarkBlue = 0xC00000;
constexpr uint32_t kNavy = 0x800000;

} // namespace

frmLogic::frmLogic() : ModuleWindow(43, QStringLiteral("Logic Operations Decimal/Binary"))
{
    setObjectName(QStringLiteral("frmLogic"));
    setWindowTitle(QStringLiteral("   Logic Operations"));
    setDesignSize(9000, 4680);
    rt::setBackColor(this, 0xC0C000);

    QFont caption(QStringLiteral("MS Sans Serif"), 12);
    caption.setBold(true);
    // Box and caption share an index, which optBase_Click relies on when it renames them.
    for (int i = 0; i < 2; ++i) {
        lblNumber[size_t(i)] = addLabel(QStringLiteral("Label%1").arg(i + 1), QStringLiteral("Number %1").arg(i + 1));
        lblNumber[size_t(i)]->setFont(caption);
        lblNumber[size_t(i)]->setAlignment(Qt::AlignCenter);
        rt::setForeColor(lblNumber[size_t(i)], kDarkBlue);
        place(lblNumber[size_t(i)], 240 + i * 4440, 120, 4080, 330);
        NumericBox* box = addNumericBox(QStringLiteral("txtN_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        box->setFilter([this](int& key) { NumOnly(key); });
        box->setFont(QFont(QStringLiteral("MS Sans Serif"), 18));
        rt::setBackColor(box, 0xFFFFC0);
        rt::setForeColor(box, QColor(Qt::black));
        place(box, 240 + i * 4440, 480, 4080, 540);
        connect(box, &QLineEdit::textChanged, this, &frmLogic::clearResults);
        txtN[size_t(i)] = box;
    }

    // The position of a caption is the operation: cmdOper_Click casts the index straight to
    // conversions::LogicOp, so the two orders must agree.
    const char* operations[] = {"&AND", "&OR", "&NOT", "&XOR"};
    // In 0xBBGGRR order these are red, yellow, green and blue; only the blue button, index 3, gets
    // white text.
    const uint32_t colours[] = {0xFF, 0xFFFF, 0xFF00, 0xFF0000};
    QFont bold(QStringLiteral("MS Sans Serif"), 13);
    bold.setPointSizeF(13.5);
    bold.setBold(true);
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = addButton(QStringLiteral("cmdOper_%1").arg(i), QString::fromLatin1(operations[i]));
        b->setFont(bold);
        rt::setBackColor(b, colours[i]);
        rt::setForeColor(b, i == 3 ? QColor(Qt::white) : QColor(Qt::black));
        place(b, 240 + i * 2160, 1200, 1980, 540);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
        cmdOper[size_t(i)] = b;
    }
    setDefaultButton(cmdOper[0]);

    const char* bases[] = {"&Decimal", "&Binary"};
    for (int i = 0; i < 2; ++i) {
        optBase[size_t(i)] = new QRadioButton(QString::fromLatin1(bases[i]), this);
        optBase[size_t(i)]->setObjectName(QStringLiteral("optBase_%1").arg(i));
        rt::setForeColor(optBase[size_t(i)], kNavy);
        place(optBase[size_t(i)], 2400 + i * 2280, 1920, 1980, 330);
        choice::onChosen(optBase[size_t(i)], this, [this, i] { optBase_Click(i); });
    }
    conversions::exclusiveSet(this, {optBase[0], optBase[1]});
    conversions::addRule(this, QStringLiteral("Line3"), kNavy, 120, 2400, 8760, false, 2);

    lblExp = addLabel(QStringLiteral("lblExp"), QString());
    lblExp->setFont(QFont(QStringLiteral("Arial"), 12));
    lblExp->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblExp, kDarkBlue);
    place(lblExp, 120, 2520, 8760, 420);
    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(QFont(QStringLiteral("Arial"), 28));
    lblAns->setAlignment(Qt::AlignCenter);
    place(lblAns, 120, 3000, 8760, 900);

    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdReset, 240, 4080, 1500, 420);
    place(cmdPrint, 7260, 4080, 1500, 420);
    for (QPushButton* b : {cmdReset, cmdPrint}) rt::setBackColor(b, 0xFFFF00);
    connect(cmdReset, &QPushButton::clicked, this, &frmLogic::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    setTabChain({txtN[0], txtN[1], cmdOper[0], cmdOper[1], cmdOper[2], cmdOper[3], optBase[0], optBase[1], cmdReset, cmdPrint});

    // Exactly "D" selects decimal, which is also the default when nothing is stored; other text
    // selects binary.
    const int index = rt::GetSetting(kSection, QStringLiteral("NType"), QStringLiteral("D")) == u"D" ? 0 : 1;
    // Choosing the option runs its handler.
    optBase[size_t(index)]->setChecked(true);
}

// Refuses a key by setting it to 0, as the filter of both boxes. The digit limit is read from
// NType at each key press, so 7 passes in decimal and is dropped in binary without the filter
// being installed again.
void frmLogic::NumOnly(int& key) const
{
    if (key == '.' || key == 0) {
        key = 0;
        return;
    }
    // Code 8 is backspace and must get through although it is no digit.
    if (key == 8) return;
    const int highest = NType == u"B" ? '1' : '9';
    if (key < '0' || key > highest) key = 0;
}

void frmLogic::clearResults()
{
    lblAns->clear();
    lblExp->clear();
}

// Switching the base empties both boxes instead of converting them, since the same digits mean
// another number: 101 is five in binary. NType then changes for the filter and the next
// calculation.
void frmLogic::optBase_Click(int index)
{
    lblAns->clear();
    lblExp->clear();
    txtN[0]->clear();
    txtN[1]->clear();
    NType = index == 0 ? QStringLiteral("D") : QStringLiteral("B");
    const QString kind = index == 0 ? QStringLiteral("(Dec)") : QStringLiteral("(Bin)");
    for (int i = 0; i < 2; ++i) {
        // The caption becomes, for example, Number 2 (Bin), and the box is tied to its label again
        // after the text has changed.
        lblNumber[size_t(i)]->setText(QStringLiteral("Number %1 %2").arg(i + 1).arg(kind));
        nameBy(txtN[size_t(i)], lblNumber[size_t(i)]);
    }
}

void frmLogic::cmdOper_Click(int index)
{
    const auto op = conversions::LogicOp(index);
    // NOT works on the first number alone, so the second box may stay empty; the other operations
    // need both.
    if (op == conversions::LogicOp::Not) {
        if (txtN[0]->text().isEmpty()) {
            errorBox(QStringLiteral("Need First Number"));
            txtN[0]->setFocus();
            return;
        }
    } else if (txtN[0]->text().isEmpty() || txtN[1]->text().isEmpty()) {
        errorBox(QStringLiteral("Need Two Numbers"));
        return;
    }
    try {
        const bool binary = NType == u"B";
        // Each box the operation reads is read whole first, so that a refusal names its box.
        auto operand = [binary](const QString& text) { return conversions::logicOperand(binary, text); };
        // The values returned here are dropped. These calls only make a bad entry fail under the
        // name of its box; logicOperation then receives the texts themselves.
        boxes::read(txtN[0], operand);
        if (op != conversions::LogicOp::Not) boxes::read(txtN[1], operand);
        const conversions::LogicResult r = conversions::logicOperation(op, binary, txtN[0]->text(), txtN[1]->text());
        // Nothing is written to the labels until the calculation has succeeded, so an error leaves
        // no half-filled result.
        lblExp->setText(r.expression);
        lblAns->setText(r.answer);
        rt::setForeColor(lblAns, r.colour);
        // The result brings its own point sizes. The label's font is copied, resized and set
        // again, which keeps its family.
        QFont expFont = lblExp->font();
        expFont.setPointSize(r.expressionPoints);
        lblExp->setFont(expFont);
        QFont ansFont = lblAns->font();
        ansFont.setPointSize(r.answerPoints);
        lblAns->setFont(ansFont);
    } catch (const rt::RuntimeError& error) {
        // Overflow gets a message about the size of the numbers; other runtime errors go to
        // reportError.
        if (error.number() == rt::ErrOverflow) errorBox(QStringLiteral("Numbers are too large"));
        else reportError(error);
    }
}

void frmLogic::cmdReset_Click()
{
    txtN[0]->clear();
    txtN[1]->clear();
    clearResults();
    txtN[0]->setFocus();
}

// Stores the letter that the constructor compares with "D" when the window is next created.
void frmLogic::saveSettings() { rt::SaveSetting(kSection, QStringLiteral("NType"), NType); }
