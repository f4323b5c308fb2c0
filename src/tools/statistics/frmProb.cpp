/*
 * Takes two whole numbers n and r and prints their factorial or their permutations and
 * combinations as text. The constructor builds the fixed layout and connects the buttons; key
 * presses go through a filter, and any change to either number empties the output so that it
 * cannot show results for other input. A calculation checks the entries first, then hands them to
 * the stats functions, which return finished text. Conversion and arithmetic failures arrive as
 * rt::RuntimeError and are reported in one place.
 */
#include "tools/statistics/frmProb.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/Fonts.h"
#include "tools/statistics/ProbCalc.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

frmProb::frmProb() : ModuleWindow(40, QStringLiteral("Calculate nPr and nCr and n!"))
{
    setObjectName(QStringLiteral("frmProb"));
    setWindowTitle(QStringLiteral("   Probability"));
    setDesignSize(6480, 4320);
    rt::setBackColor(this, 0xC0FFC0u);

    QLabel* heading = addLabel(QStringLiteral("Label1"), QStringLiteral("nPr, nCr, n!"));
    heading->setToolTip(QStringLiteral(" Permutations, Combinations, Factorial "));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(sizedFont(heading->font(), 18, true));
    place(heading, 120, 120, 6240, 480);

    // Both boxes are built alike and differ in name, tip and left edge. The lambda touches txtOut,
    // which is created further down, so no text may be put into a box before then.
    auto box = [this](const QString& name, const QString& tip, int left) {
        NumericBox* b = addNumericBox(name, {NumericBox::Filter});
        b->setFilter(&frmProb::KeyFilter);
        b->setEditStateOnFocus(true);
        b->setToolTip(tip);
        b->setAlignment(Qt::AlignCenter);
        rt::setBackColor(b, 0x80FF80u);
        place(b, left, 780, 1200, 420);
        connect(b, &QLineEdit::textChanged, this, [this] { txtOut->clear(); });
        return b;
    };
    txtN = box(QStringLiteral("txtN"), QStringLiteral(" Total number of items "), 600);
    txtR = box(QStringLiteral("txtR"), QStringLiteral(" Number in the selection "), 4680);
    // The captions stand between the two boxes, so the row reads: box, =, n, then r, =, box. The
    // left box ends at 600 + 1200 = 1800, just before the first caption at 1860.
    const struct {
        const char* name;
        const char* text;
        int left;
    } captions[] = {{"Label2", "=", 1860}, {"Label4", "n", 2160}, {"Label5", "r", 4080}, {"Label3", "=", 4380}};
    const QFont captionFont = sizedFont(heading->font(), 14, true);
    for (const auto& c : captions) {
        QLabel* l = addLabel(QString::fromLatin1(c.name), QString::fromLatin1(c.text));
        l->setFont(captionFont);
        rt::setForeColor(l, 0xC00000u);
        l->setAlignment(Qt::AlignCenter);
        place(l, c.left, 780, 240, 420);
    }
    rt::setForeColor(heading, 0xC00000u);
    nameBy(txtN, QStringLiteral("n"));
    nameBy(txtR, QStringLiteral("r"));

    txtOut = new QPlainTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    txtOut->setAccessibleName(QStringLiteral("Results"));
    txtOut->setFont(sizedFont(txtOut->font(), 12));
    rt::setBackColor(txtOut, 0x80FF80u);
    place(txtOut, 120, 1440, 6240, 2100);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdDef = addButton(QStringLiteral("cmdDef"), QStringLiteral("&Definitions"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Reset"));
    place(cmdCalc, 120, 3720, 2160, 420);
    place(cmdDef, 2400, 3720, 1260, 420);
    place(cmdPrint, 3780, 3720, 1260, 420);
    place(cmdClear, 5100, 3720, 1260, 420);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmProb::cmdCalc_Click);
    connect(cmdDef, &QPushButton::clicked, this, &frmProb::cmdDef_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    connect(cmdClear, &QPushButton::clicked, this, &frmProb::cmdClear_Click);

    setTabChain({txtN, txtR, cmdCalc, cmdDef, cmdPrint, cmdClear, txtOut});
}

void frmProb::KeyFilter(int& keyAscii)
{
    if (keyAscii == '.') keyAscii = 0;
    // The plus is not zeroed here: it sends a Tab and is then still passed through DigitsOnly like
    // other keys.
    if (keyAscii == '+') SendKeys(QStringLiteral("{TAB}"));
    DigitsOnly(keyAscii);
}

void frmProb::cmdCalc_Click()
{
    // Returns nothing, so a check can show its message and leave the handler in one statement. The
    // focus goes back to txtN.
    auto refuse = [this](const QString& message) {
        rt::dialogs().msgBox(message, rt::vbInformation, QStringLiteral("Error"));
        txtN->setFocus();
    };
    try {
        const bool noN = txtN->text().isEmpty();
        const bool noR = txtR->text().isEmpty();
        // Both empty must be tested before n alone, otherwise the message about r would appear
        // when no r was typed.
        if (noN && noR) return refuse(QStringLiteral("You need to enter at least a value for 'n'"));
        if (noN) return refuse(QStringLiteral("If you enter value for 'r' then you need value for 'n' also"));
        const int16_t n = rt::toInt16(txtN->text());
        // Pasted negative numbers are refused: a factorial of a negative number is undefined.
        if (n < 0) return refuse(QStringLiteral("n can not be less than zero"));
        // An empty r is a valid request for n! alone; r = 0 is not the same thing and goes on to
        // the permutations.
        if (noR) {
            // The stats text may separate lines with CR LF; the text box gets plain LF.
            txtOut->setPlainText(QString(stats::factorialText(n)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            return;
        }
        const int16_t r = rt::toInt16(txtR->text());
        if (r < 0) return refuse(QStringLiteral("r can not be less than zero"));
        // A selection cannot be larger than the set: n = 5 with r = 7 stops here, while r = 5
        // passes.
        if (r > n) return refuse(QStringLiteral("r can not be larger than n"));
        txtOut->setPlainText(QString(stats::permutationsText(n, r)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } catch (const rt::RuntimeError& error) {
        // Catches errors from the number conversions as well as from the stats functions; txtOut
        // is set only after these have succeeded.
        reportError(error);
    }
}

void frmProb::cmdDef_Click() { showMoreInfo(stats::probabilityDefinitions(), 12); }

void frmProb::cmdClear_Click()
{
    txtN->clear();
    txtR->clear();
    txtOut->clear();
}
