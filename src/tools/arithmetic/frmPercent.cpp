/*
 * Answers four kinds of percentage question, each laid out as a sentence around two boxes. PerType
 * holds the letter of the active kind; optSF_Click sets it, enables that kind's boxes and greys
 * the rest, and activeKind turns it back into an index. Boxes 2k and 2k + 1 belong to kind k
 * throughout, and cmdCalc_Click sends that pair to solvePercent. The kind and the currency switch
 * are read from the settings at construction and written back by saveSettings.
 */
#include "tools/arithmetic/frmPercent.h"

#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Choice.h"
#include "shell/LabelClick.h"
#include "tools/arithmetic/Controls.h"
#include "tools/arithmetic/PercentCalc.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Percent");
constexpr uint32_t kActiveText = 0xC00000;
constexpr uint32_t kIdleBox = 0xC0C0C0;
constexpr uint32_t kActiveBox = 0xFFFFC0;

// The position and size are in the same design units that place takes.
struct Word {
    const char* text;
    int left, top, width, height;
};
// Each kind's three words; a placeholder (empty text) only completes the array.
const Word kWords[4][3] = {
    {{"What is", 240, 405, 1395, 360}, {"percent of", 3450, 405, 2205, 360}, {"?", 7545, 405, 150, 360}},
    {{"is", 1995, 945, 1185, 360}, {"percent of what ?", 5070, 945, 2625, 360}, {"", 585, 4845, 45, 195}},
    {{"is what percent of", 1920, 1515, 3765, 360}, {"?", 7545, 1515, 150, 360}, {"", 855, 4845, 45, 195}},
    {{"What is %  Inc / Dec from", 240, 2115, 3105, 360}, {"to", 5160, 2115, 495, 360}, {"?", 7545, 2115, 150, 360}},
};
const char* const kArrays[4] = {"lblPart", "lblwhole", "lblPer", "lblPerInc"};
// Two boxes per kind, in kind order: entries 4 and 5, both at height 1500, belong to kind 2. The
// tips below follow the same order.
const int kBoxPos[8][2] = {{1740, 390}, {5775, 390}, {240, 930}, {3315, 930},
                           {240, 1500}, {5775, 1500}, {3450, 2100}, {5775, 2100}};
const char* const kBoxTips[8] = {" Percent ", " Whole ", " Part ", " Percent ",
                                 " Part ", " Whole ", " Original Value ", " New Value  "};
const char* const kOptions[4] = {"&Part", "&Whole", "Per&cent", "% &Inc / Dec"};

} // namespace

frmPercent::frmPercent() : ModuleWindow(24, QStringLiteral("Solve Percentage Problems"))
{
    setObjectName(QStringLiteral("frmPercent"));
    setWindowTitle(QStringLiteral("   Percents"));
    setDesignSize(8025, 5625);
    rt::setBackColor(this, 0xC0C000);
    buildSentences();
    buildButtons();

    // While this is false the click handlers leave the focus alone, so restoring the settings does
    // not move it around a window still being built.
    blnLoaded = false;
    // A stored letter that percentKind does not know comes back negative, and kind 0 is used
    // instead.
    const int kind = arith::percentKind(rt::GetSetting(kSection, QStringLiteral("PerType"), QStringLiteral("P")));
    // The direct call puts PerType, colours and enabled boxes in place without relying on a signal
    // from the option. Running it twice for the same kind does no harm, as it sets the same state
    // again.
    optSF_Click(kind < 0 ? 0 : kind);
    optSF[kind < 0 ? 0 : kind]->setChecked(true);
    chkCurr->setChecked(rt::GetSetting(kSection, QStringLiteral("Currency"), QStringLiteral("0")).trimmed() == u"1");
    blnLoaded = true;
}

void frmPercent::buildSentences()
{
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 3; ++i) {
            const Word& w = kWords[k][i];
            QLabel* label = addLabel(QStringLiteral("%1_%2").arg(QLatin1String(kArrays[k])).arg(i), QLatin1String(w.text));
            label->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
            place(label, w.left, w.top, w.width, w.height);
            // Every word of a sentence acts as a click target for its kind, so a greyed sentence
            // can be picked without going to the options below.
            onLabelClick(label, [this, k] { choice::choose(optSF[k], [this, k] { optSF_Click(k); }); });
            sentence[k][i] = label;
        }
    }
    sentence[3][0]->setToolTip(QStringLiteral(" + for increase, - for decrease "));

    for (int i = 0; i < 8; ++i) {
        NumericBox* box = addNumericBox(QStringLiteral("txtN_%1").arg(i),
                                        {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Digits});
        box->setFont(QFont(QStringLiteral("Arial"), 12));
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(QLatin1String(kBoxTips[i]));
        nameBy(box, QString::fromLatin1(kBoxTips[i]));
        place(box, kBoxPos[i][0], kBoxPos[i][1], 1600, 390);
        // An edit makes the shown answer stale. The handler uses lblAns, which is created further
        // down, so no box text may be set before that.
        connect(box, &QLineEdit::textChanged, this, [this] { lblAns->clear(); });
        txtN[i] = box;
    }

    arith::addRule(this, QStringLiteral("Line1"), 15, 8025, 2820, 2, 0x40C0);
    arith::addRule(this, QStringLiteral("Line2"), 0, 8010, 3930, 2, 0x40C0);
    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(QFont(QStringLiteral("Arial"), 36));
    lblAns->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblAns, 0xFFFF);
    place(lblAns, 570, 2940, 6885, 885);
}

void frmPercent::buildButtons()
{
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setToolTip(QStringLiteral(" Calculate Answer "));
    chkCurr = addButton(QStringLiteral("chkCurr"), QStringLiteral("&$ Currency"));
    // A checkable button stays pressed, so it serves as the currency switch that cmdCalc_Click and
    // saveSettings read.
    chkCurr->setCheckable(true);
    chkCurr->setToolTip(QStringLiteral(" Use Currency Format "));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdReset->setToolTip(QStringLiteral(" Reset Current Field "));
    cmdRstAll = addButton(QStringLiteral("cmdRstAll"), QStringLiteral("Reset &All"));
    cmdRstAll->setToolTip(QStringLiteral(" Reset All Fields "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    const int lefts[] = {210, 1807, 3404, 5001, 6600};
    int i = 0;
    for (QPushButton* b : {cmdCalc, chkCurr, cmdReset, cmdRstAll, cmdPrint}) {
        rt::setBackColor(b, 0xFFFF00);
        place(b, lefts[i++], 4155, 1215, 495);
    }
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmPercent::cmdCalc_Click);
    choice::onCheckChanged(chkCurr, this, [this](bool) { chkCurr_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, &frmPercent::cmdReset_Click);
    connect(cmdRstAll, &QPushButton::clicked, this, &frmPercent::cmdRstAll_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    auto* frame = new QGroupBox(QStringLiteral("Solve for:"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 120, 4800, 7755, 660);
    const int optLefts[] = {900, 2540, 4180, 5820};
    for (int k = 0; k < 4; ++k) {
        optSF[k] = arith::addOption(frame, QStringLiteral("optSF_%1").arg(k), QLatin1String(kOptions[k]),
                                    [this, k] { optSF_Click(k); });
        // The last caption is the longest; the frame has room for it.
        place(optSF[k], optLefts[k], 240, k == 3 ? 1800 : 1305, 360);
    }

    // All eight boxes are in the chain, but Qt passes over disabled widgets when tabbing, so the
    // user meets just the active pair.
    std::vector<QWidget*> order(txtN.begin(), txtN.end());
    for (QWidget* w : {static_cast<QWidget*>(cmdCalc), static_cast<QWidget*>(chkCurr), static_cast<QWidget*>(cmdReset),
                       static_cast<QWidget*>(cmdRstAll), static_cast<QWidget*>(cmdPrint)})
        order.push_back(w);
    for (QRadioButton* o : optSF) order.push_back(o);
    setTabChain(order);
}

// Gives the index of the active kind, or a negative number when the letter in PerType is not a
// known one.
int frmPercent::activeKind() const { return arith::percentKind(PerType); }

// Makes one kind active. PerType is set first because cmdCalc_Click, called near the end, finds
// its kind through it. Texts in the other kinds' boxes are kept, only disabled.
void frmPercent::optSF_Click(int index)
{
    PerType = arith::percentLetter(index);
    for (int k = 0; k < 4; ++k) {
        // The other kinds' words read as greyed text does, yet stay there to be clicked.
        for (QLabel* label : sentence[k]) {
            if (k == index)
                rt::setForeColor(label, kActiveText);
            else
                rt::setGreyedForeColor(label);
        }
        // For k = 3 this covers boxes 6 and 7.
        for (int b = 2 * k; b < 2 * k + 2; ++b) {
            rt::setBackColor(txtN[b], k == index ? kActiveBox : kIdleBox);
            txtN[b]->setEnabled(k == index);
        }
    }
    // Returning to a kind whose two boxes are still filled brings its answer back at once; with
    // either one empty there is nothing to solve and the old answer is removed.
    if (!txtN[2 * index]->text().isEmpty() && !txtN[2 * index + 1]->text().isEmpty())
        cmdCalc_Click();
    else
        lblAns->clear();
    if (blnLoaded) txtN[2 * index]->setFocus();
}

void frmPercent::chkCurr_Click()
{
    // The answer was formatted under the previous setting. It is not recalculated here; the focus
    // moves to Calculate so that one key press does it.
    lblAns->clear();
    if (blnLoaded) cmdCalc->setFocus();
}

void frmPercent::cmdCalc_Click()
{
    const int kind = activeKind();
    if (kind < 0) return;
    try {
        const arith::PercentResult r =
            arith::solvePercent(kind, txtN[2 * kind]->text(), txtN[2 * kind + 1]->text(), chkCurr->isChecked());
        if (!r.message.isEmpty()) {
            errorBox(r.message);
            // r.focus is an index into all of txtN, not into the active pair, and a negative value
            // means that no box is singled out.
            if (r.focus >= 0) txtN[r.focus]->setFocus();
            return;
        }
        lblAns->setText(r.answer);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Clears the active pair and leaves the other kinds' entries alone. The answer is cleared
// explicitly because boxes that are already empty emit no change.
void frmPercent::cmdReset_Click()
{
    const int kind = activeKind();
    txtN[2 * kind]->clear();
    txtN[2 * kind + 1]->clear();
    txtN[2 * kind]->setFocus();
    lblAns->clear();
}

void frmPercent::cmdRstAll_Click()
{
    for (NumericBox* box : txtN) box->clear();
    lblAns->clear();
    // The active kind is not changed by the reset, so the focus goes to its first box.
    txtN[2 * activeKind()]->setFocus();
}

void frmPercent::saveSettings()
{
    // The kind is stored as its letter and the switch as "1" or "0", the forms the constructor
    // reads back.
    rt::SaveSetting(kSection, QStringLiteral("PerType"), PerType);
    rt::SaveSetting(kSection, QStringLiteral("Currency"), chkCurr->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}
