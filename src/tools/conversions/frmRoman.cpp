/*
 * Turns a whole number into a Roman numeral or reads one back, depending on strDir. Choosing a
 * direction sets strDir, relabels the two boxes and empties them; the input box's key filter and
 * the Convert button then read strDir to pick their rules. An edit of the input clears the output,
 * so a result stands beside the entry it came from. The direction is saved as ATR or RTA and
 * restored when the window is built.
 */
#include "tools/conversions/frmRoman.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Choice.h"
#include "tools/conversions/ConversionWidgets.h"
#include "tools/conversions/Pictures.h"
#include "tools/conversions/RomanNumerals.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Roman");
const QString kKey = QStringLiteral("Direction");
const QString kArabicTip = QStringLiteral(" Enter '0 - 9' Only ");
const QString kRomanTip = QStringLiteral(" Enter 'M, D, L, C, X, V, I' Only ");
constexpr uint32_t kYellow = 0xFFFF;
constexpr uint32_t kBoxBack = 0xC0FFFF;
constexpr uint32_t kButtonBack = 0xC0C000;
constexpr int kWidth = 9000;

} // namespace

frmRoman::frmRoman() : ModuleWindow(13, QStringLiteral("Convert between Arabic and Roman numerals"))
{
    setObjectName(QStringLiteral("frmRoman"));
    setWindowTitle(QStringLiteral("   Convert between Arabic and Roman Numerals"));
    setDesignSize(kWidth, 4140);
    rt::setBackColor(this, 0x800080);

    const QSize bannerSize(rt::twipsToPixels(kWidth), rt::twipsToPixels(900));
    auto banner = [&](const QString& name, int top) {
        QLabel* image = addLabel(name, QString());
        image->setPixmap(conversions::scrollBanner(bannerSize));
        place(image, 0, top, kWidth, 900);
        return image;
    };
    banner(QStringLiteral("Image2"), 0);
    banner(QStringLiteral("Image1"), 3240);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Convert"));
    place(cmdCalc, 3750, 225, 1500, 450);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdPrint, 3750, 3465, 1500, 450);
    // The buttons lie on the banners, the upper one at 225 to 675 within a banner of 0 to 900, so
    // they must stay above the images to be seen and clicked.
    for (QPushButton* b : {cmdCalc, cmdPrint}) {
        rt::setBackColor(b, kButtonBack);
        b->raise();
    }
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmRoman::cmdCalc_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    QFont serif(QStringLiteral("MS Serif"), 18);
    auto side = [&](const QString& name, const QString& text, int top) {
        QLabel* l = addLabel(name, text);
        QFont bold = serif;
        bold.setBold(true);
        l->setFont(bold);
        rt::setForeColor(l, kYellow);
        rt::setBackColor(l, 0xC0);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(l, 360, top, 2160, 540);
        return l;
    };
    auto box = [&](const QString& name, int top) {
        NumericBox* b = addNumericBox(name, {NumericBox::Filter});
        b->setFont(serif);
        rt::setBackColor(b, kBoxBack);
        rt::setForeColor(b, QColor(Qt::black));
        place(b, 2640, top, 4560, 540);
        return b;
    };
    auto inOut = [&](const QString& name, const QString& text, int top) {
        QLabel* l = addLabel(name, text);
        QFont font(QStringLiteral("MS Serif"), 13);
        font.setPointSizeF(13.5);
        font.setBold(true);
        l->setFont(font);
        rt::setForeColor(l, kYellow);
        place(l, 7320, top, 900, 540);
    };
    lblOld = side(QStringLiteral("lblOld"), QStringLiteral("Arabic"), 1080);
    txtIn = box(QStringLiteral("txtIn"), 1080);
    txtIn->setFilter([this](int& key) { filterKey(key); });
    inOut(QStringLiteral("Label1"), QStringLiteral("IN"), 1080);
    lblNew = side(QStringLiteral("lblNew"), QStringLiteral("Roman"), 2460);
    txtOut = box(QStringLiteral("txtOut"), 2460);
    // The output box is filled by code, so it has no key steps. Click focus keeps Tab from
    // stopping here while the text can still be selected and copied.
    txtOut->setPipeline({});
    txtOut->setReadOnly(true);
    txtOut->setFocusPolicy(Qt::ClickFocus);
    inOut(QStringLiteral("Label2"), QStringLiteral("OUT"), 2460);
    // optDir_Click relies on this too: it clears txtIn alone, and the change signal empties
    // txtOut.
    connect(txtIn, &QLineEdit::textChanged, txtOut, &QLineEdit::clear);

    const char* captions[] = {"Arabic > &Roman", " Roman > &Arabic"};
    for (int i = 0; i < 2; ++i) {
        optDir[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optDir[size_t(i)]->setObjectName(QStringLiteral("optDir_%1").arg(i));
        rt::setBackColor(optDir[size_t(i)], 0x80FF);
        rt::setForeColor(optDir[size_t(i)], QColor(Qt::black));
        place(optDir[size_t(i)], 2640 + i * 2340, 1800, 2220, 360);
        choice::onChosen(optDir[size_t(i)], this, [this, i] { optDir_Click(i); });
    }
    conversions::exclusiveSet(this, {optDir[0], optDir[1]});
    setTabChain({txtIn, optDir[0], optDir[1]});

    // While this is false optDir_Click leaves the focus alone, as the window is still being built.
    blnIsLoaded = false;
    // Anything stored but "RTA" reads as the default direction.
    const bool roman = rt::GetSetting(kSection, kKey, QStringLiteral("ATR")) == u"RTA";
    // Choosing the option runs its handler.
    optDir[roman ? 1 : 0]->setChecked(true);
    blnIsLoaded = true;
}

// Sets key to 0 to refuse it. Backspace, 8, is let through before the direction rules, which would
// otherwise refuse it as neither a digit nor a numeral letter.
void frmRoman::filterKey(int& key) const
{
    if (key == '.') {
        key = 0;
        return;
    }
    if (key == 8) return;
    if (strDir == u"ATR") {
        if (key < 47 || key > 58) key = 0;
        return;
    }
    static const QString letters = QStringLiteral("MDCLXVI");
    // Lower-case numeral letters are raised to capitals: x is 120 and becomes 88, X. A letter such
    // as b is left as it is here and refused by the next line.
    if (key >= 'a' && key <= 'z' && letters.contains(QChar(key - 32))) key -= 32;
    if (!letters.contains(QChar(key))) key = 0;
}

void frmRoman::optDir_Click(int index)
{
    const bool arabic = index == 0;
    strDir = arabic ? QStringLiteral("ATR") : QStringLiteral("RTA");
    lblOld->setText(arabic ? QStringLiteral("Arabic") : QStringLiteral("Roman"));
    lblNew->setText(arabic ? QStringLiteral("Roman") : QStringLiteral("Arabic"));
    // The old entry is dropped because text typed for one direction is no valid input for the
    // other.
    txtIn->clear();
    txtIn->setToolTip(arabic ? kArabicTip : kRomanTip);
    nameBy(txtIn, lblOld);
    nameBy(txtOut, lblNew);
    if (blnIsLoaded) txtIn->setFocus();
}

void frmRoman::cmdCalc_Click()
{
    const QString text = txtIn->text();
    try {
        if (strDir == u"ATR") {
            // 10239 goes on to toInt32, while 10240 stops here with the entry left in the box for
            // correction.
            if (rt::wholeVal(text) >= 10240) {
                errorBox(QStringLiteral("Number must be less than 10,240"));
                txtIn->setFocus();
                return;
            }
            if (text.isEmpty()) {
                errorBox(QStringLiteral("You need to enter an Arabic Numerial first!"));
                txtIn->setFocus();
                return;
            }
            txtOut->setText(conversions::ConvertToRomanNumerals(rt::toInt32(text)));
            return;
        }
        if (text.isEmpty()) {
            errorBox(QStringLiteral("You need to enter a Roman Numerial first!"));
            txtIn->setFocus();
            return;
        }
        const int32_t value = conversions::ConvertFromRomanNumerals(text);
        // -1 is the parser's sign for a text that is no valid numeral, so it must not reach the
        // output as a number.
        if (value == -1) {
            txtOut->clear();
            rt::dialogs().msgBox(QStringLiteral("You have entered an invalid Roman numeral"), rt::vbOKOnly);
            txtIn->setFocus();
            return;
        }
        txtOut->setText(QString::number(value));
    } catch (const rt::RuntimeError& error) {
        // A type mismatch means the text could not be read as a number, so the user is sent back
        // to the box; other errors get the general report.
        if (error.number() == rt::ErrTypeMismatch) {
            errorBox(QStringLiteral("You have entered an invalid number"));
            txtIn->setFocus();
        } else {
            reportError(error);
        }
    }
}

bool frmRoman::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the frame process the state change itself and skips just the base
    // class's reaction to it. Other events still take the normal route.
    if (watched == frame() && event->type() == QEvent::WindowStateChange) return false;
    return ModuleWindow::eventFilter(watched, event);
}

void frmRoman::saveSettings() { rt::SaveSetting(kSection, kKey, strDir); }
