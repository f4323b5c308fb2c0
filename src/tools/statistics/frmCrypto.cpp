/*
 * Enciphers and deciphers text with a key of two numbers, a multiplier and an addend, over an
 * alphabet of 41 characters. Both buttons go through run: readInput checks the text and the key
 * boxes and stores the numbers in intMD and intAS, then stats::encode or stats::decode fills
 * txtOut. Editing the input or a key empties txtOut, so a result does not outlast the values it
 * came from. A key box left empty takes the focus back. The constructor loads the last key from
 * the settings and saveSettings stores it.
 */
#include "tools/statistics/frmCrypto.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Module1.h"
#include "tools/statistics/Cipher.h"
#include "tools/statistics/FilteredTextEdit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace {

// The constructor and saveSettings both use this section, with the names MD and AS; changing one
// side alone would lose the stored key.
const QString kSection = QStringLiteral("Crypto");

// A whole number from the box inside [low, high], or nothing.
std::optional<int16_t> readKey(const QString& text, int low, int high)
{
    // A text that does not convert and a number outside the range end the same way, as nothing, so
    // the caller needs one message for both. With the range 1 to 40, "40" gives 40 and "41" gives
    // nothing.
    try {
        const int16_t value = rt::toInt16(text);
        if (value >= low && value <= high) return value;
    } catch (const rt::RuntimeError&) {
    }
    return std::nullopt;
}

} // namespace

frmCrypto::frmCrypto() : ModuleWindow(39, QStringLiteral("Cryptography"))
{
    setObjectName(QStringLiteral("frmCrypto"));
    setWindowTitle(QStringLiteral("   Mod 41 Cryptography"));
    setDesignSize(8400, 5040);

    QLabel* alphabet = addLabel(QStringLiteral("lblAlpha"), stats::alphabetCaption());
    alphabet->setToolTip(QStringLiteral(" Characters ( 1 - 41 ) are in the following order "));
    alphabet->setAlignment(Qt::AlignCenter);
    QFont small = alphabet->font();
    small.setPointSize(8);
    // One line: the label's font shrinks to fit it rather than wrap the digits below.
    alphabet->setFont(small);
    place(alphabet, 60, 60, 8280, 420);

    // MS Serif where it is installed, else the serif face the other tools use.
    QFont serif;
    serif.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Times New Roman")});
    serif.setPointSize(18);
    // The caption takes 300 twips and the box the next 1860. The input block at 480 thus ends at
    // 2640, just above the output block at 2700, which ends at 4860 inside the design height of
    // 5040.
    auto textBox = [&](const QString& name, const QString& heading, int top, uint32_t back) {
        QLabel* caption = addLabel(name + QStringLiteral("Caption"), heading);
        place(caption, 120, top, 5400, 300);
        auto* box = new FilteredTextEdit(this);
        box->setObjectName(name);
        box->setFont(serif);
        rt::setForeColor(box, 0x800000u);
        rt::setBackColor(box, back);
        place(box, 120, top + 300, 5400, 1860);
        nameBy(box, caption);
        return box;
    };
    auto* in = textBox(QStringLiteral("txtIn"), QStringLiteral("INPUT"), 480, 0xC0FFFFu);
    // The key filter goes on the input box alone; the output box is made by the same helper
    // without one.
    in->setPipeline({KeyFilteredBox::Filter});
    in->setFilter(&frmCrypto::txtIn_KeyPress);
    in->setToolTip(QStringLiteral(" A-Z 0-9 , . : ? _ "));
    txtIn = in;
    txtOut = textBox(QStringLiteral("txtOut"), QStringLiteral("OUTPUT"), 2700, 0xC0FFC0u);

    QLabel* method = addLabel(QStringLiteral("lblMethod"), QStringLiteral("Encoding Method"));
    method->setAlignment(Qt::AlignCenter);
    place(method, 5760, 780, 2520, 300);
    auto keyBox = [&](const QString& name, const QString& caption, int top) {
        QLabel* label = addLabel(name + QStringLiteral("Caption"), caption);
        place(label, 5760, top + 30, 1440, 300);
        NumericBox* box = addNumericBox(name, {NumericBox::Filter});
        box->setFilter(&frmCrypto::KeyDigits);
        box->setEditStateOnFocus(false);
        box->setAlignment(Qt::AlignCenter);
        rt::setForeColor(box, 0x800000u);
        rt::setBackColor(box, 0xC0E0FFu);
        place(box, 7260, top, 1020, 360);
        nameBy(box, label);
        // This lets eventFilter see the box lose the focus, which is how an empty key is noticed.
        box->installEventFilter(this);
        return box;
    };
    txtMD = keyBox(QStringLiteral("txtMD"), QStringLiteral("Multiply by"), 1140);
    txtAS = keyBox(QStringLiteral("txtAS"), QStringLiteral("Then Add"), 1620);

    cmdEncode = addButton(QStringLiteral("cmdEncode"), QStringLiteral("&Encode"));
    cmdEncode->setToolTip(QStringLiteral(" Encrypt the text "));
    cmdDecode = addButton(QStringLiteral("cmdDecode"), QStringLiteral("&Decode"));
    cmdDecode->setToolTip(QStringLiteral(" Decrypt the text "));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    cmdClear->setToolTip(QStringLiteral(" click 1x for OUT , 2x for IN  "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print out results "));
    // The four buttons start at 2400, 2960, 3520 and 4080, so the last one ends at 4500.
    int top = 2400;
    for (QPushButton* b : {cmdEncode, cmdDecode, cmdClear, cmdPrint}) {
        place(b, 5760, top, 2520, 420);
        top += 560;
    }
    setDefaultButton(cmdEncode);
    connect(cmdEncode, &QPushButton::clicked, this, &frmCrypto::cmdEncode_Click);
    connect(cmdDecode, &QPushButton::clicked, this, &frmCrypto::cmdDecode_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmCrypto::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCrypto::cmdPrint_Click);

    setTabChain({txtIn, txtMD, txtAS, cmdEncode, cmdDecode, cmdClear, cmdPrint, txtOut});

    // The three boxes have no common text signal: the input is a QPlainTextEdit, the key boxes are
    // QLineEdits. The cast that succeeds or fails picks the right signal, and the static_cast
    // holds as long as this list has no third kind of widget.
    for (QWidget* box : {static_cast<QWidget*>(txtIn), static_cast<QWidget*>(txtMD), static_cast<QWidget*>(txtAS)}) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
            connect(edit, &QPlainTextEdit::textChanged, txtOut, &QPlainTextEdit::clear);
        else
            connect(static_cast<QLineEdit*>(box), &QLineEdit::textChanged, txtOut, &QPlainTextEdit::clear);
    }

    // Without stored values the key starts as 2 and 1. The range is not checked here but in
    // readInput at each run, so an unsuitable stored number is turned down when Encode or Decode
    // is pressed.
    txtMD->setText(rt::GetNumberSetting(kSection, QStringLiteral("MD"), QStringLiteral("2")));
    txtAS->setText(rt::GetNumberSetting(kSection, QStringLiteral("AS"), QStringLiteral("1")));
}

// Setting the key to 0 drops it, and another value replaces the character typed. Backspace and the
// full stop pass at once, a space becomes "_", and small letters become capitals: 'a' is 97, less
// 32 gives 65, 'A'.
void frmCrypto::txtIn_KeyPress(int& keyAscii)
{
    if (keyAscii == 8 || keyAscii == '.') return;
    if (keyAscii == ' ') {
        keyAscii = '_';
        return;
    }
    if (keyAscii >= 'a' && keyAscii <= 'z') {
        keyAscii -= 'a' - 'A';
        return;
    }
    // A QChar holds 16 bits, so larger codes are refused before the conversion; cut down to 16
    // bits, one could pass for a different character. symbolNumber gives 0 for a character outside
    // the alphabet.
    if (keyAscii > 0xFFFF || stats::symbolNumber(QChar(keyAscii)) == 0) keyAscii = 0;
}

// Digits and backspace pass. A minus sign or a decimal point cannot be typed, but the size of the
// number is left to readInput.
void frmCrypto::KeyDigits(int& keyAscii)
{
    if (keyAscii != 8 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

bool frmCrypto::readInput()
{
    if (txtIn->toPlainText().isEmpty()) {
        errorBox(QStringLiteral("You must enter at least 1 character"), QStringLiteral("Input Error"));
        txtIn->setFocus();
        return false;
    }
    // Each row ties a box to its limits, its message and the member that receives the number, so
    // one loop checks both keys in the same way.
    struct Key {
        NumericBox* box;
        int low, high;
        const char* range;
        int16_t* value;
    };
    // 41 is prime, so each multiplier from 1 to 40 has an inverse and the step can be undone: for
    // 2 it is 21, as 2 * 21 = 42 leaves 1 modulo 41.
    const Key keys[] = {
        {txtMD, stats::kMinMultiplier, stats::kMaxMultiplier, "The multiplier must be a whole number from 1 to 40", &intMD},
        {txtAS, stats::kMinAddend, stats::kMaxAddend, "The addend must be a whole number from 0 to 40", &intAS},
    };
    // The first key that fails ends the check with the focus in its box. The multiplier is stored
    // before the addend is looked at, so intMD may already be new when this returns false.
    for (const Key& key : keys) {
        if (key.box->text().isEmpty()) {
            errorBox(QStringLiteral("You must enter an integer"));
            key.box->setFocus();
            return false;
        }
        // A key outside the range has no inverse modulo 41 or overflows the arithmetic.
        const std::optional<int16_t> value = readKey(key.box->text(), key.low, key.high);
        if (!value) {
            errorBox(QString::fromLatin1(key.range));
            key.box->setFocus();
            return false;
        }
        *key.value = *value;
    }
    // The whole text is tested as well as the single keys; a result of 0 or more is the position
    // of a character the cipher has no number for.
    if (stats::firstInvalid(txtIn->toPlainText()) >= 0) {
        errorBox(QStringLiteral("Invalid Character. must be A-Z 0-9 ? : , . _ space only"), QStringLiteral("Invalid"));
        txtIn->setFocus();
        return false;
    }
    return true;
}

void frmCrypto::run(bool encoding)
{
    // Nothing is written when the check fails, so whatever txtOut holds stays. After it passes,
    // intMD and intAS hold the numbers just read from the boxes.
    if (!readInput()) return;
    const QString text = txtIn->toPlainText();
    txtOut->setPlainText(encoding ? stats::encode(text, intMD, intAS) : stats::decode(text, intMD, intAS));
}

void frmCrypto::cmdEncode_Click() { run(true); }

void frmCrypto::cmdDecode_Click() { run(false); }

void frmCrypto::cmdClear_Click()
{
    // The first click empties the output and moves to the multiplier, ready for another key; with
    // the output already empty, a click empties the input. The key boxes keep their numbers either
    // way.
    if (!txtOut->toPlainText().isEmpty()) {
        txtOut->clear();
        txtMD->setFocus();
    } else {
        txtIn->clear();
        txtIn->setFocus();
    }
}

void frmCrypto::cmdPrint_Click()
{
    const QString nothing = QStringLiteral("There is nothing to print");
    if (txtIn->toPlainText().isEmpty()) {
        errorBox(nothing, QStringLiteral("Input error"));
        txtIn->setFocus();
        return;
    }
    // The input is checked before the output, so with both empty the focus goes to the box that
    // has to be filled first.
    if (txtOut->toPlainText().isEmpty()) {
        errorBox(nothing, QStringLiteral("Input error"));
        txtOut->setFocus();
        return;
    }
    QStringList lines{QString(), QString(), QStringLiteral("Cryptography"), QString(), QString()};
    // The report takes the numbers last stored by readInput, not the present text of the key
    // boxes.
    lines << QStringLiteral("Using Encoding of:  Multiply by ") + rt::str(int(intMD)) + QStringLiteral(" then add ")
                 + rt::str(int(intAS));
    lines << QString() << QString() << QString() << QString() << QStringLiteral("Input String") << QString() << QString();
    lines << stats::reportLines(txtIn->toPlainText());
    lines << QString() << QString() << QString() << QStringLiteral("Output String") << QString() << QString();
    lines << stats::reportLines(txtOut->toPlainText());
    printReport(lines, 12);
}

// Takes the focus back to a key box that was left empty. Say both are empty and the user tabs from
// txtMD to txtAS: the flag goes up, the message shows, and setFocus makes txtAS lose the focus in
// turn; that second call returns at the first line.
void frmCrypto::keyBoxLeft(NumericBox* box)
{
    if (!box->text().isEmpty() || m_returningFocus) return;
    // While one box takes the focus back, the other's leaving is not reported, so two empty
    // boxes cannot pass the focus to and fro for ever.
    m_returningFocus = true;
    errorBox(box == txtMD ? QStringLiteral("Must have a value") : QStringLiteral("Must have value"));
    box->setFocus();
    m_returningFocus = false;
}

bool frmCrypto::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window is shown and after it is hidden, a loss of focus is ignored, so an empty
    // key does not hold up closing.
    if (event->type() == QEvent::FocusOut && (watched == txtMD || watched == txtAS) && isVisible()) {
        // Only a move to another control of this window counts as leaving the box (not a
        // message box, another window or closing).
        QWidget* now = QApplication::focusWidget();
        // Qt sets the new focus widget before it sends FocusOut, so this is where the focus is
        // going, or null when it leaves the application. The cast is valid because watched was
        // compared with the two key boxes above.
        if (now && now != watched && isAncestorOf(now)) keyBoxLeft(static_cast<NumericBox*>(watched));
    }
    return ModuleWindow::eventFilter(watched, event);
}

void frmCrypto::saveSettings()
{
    // The texts are stored as they stand in the boxes, whether or not they were ever used for a
    // run.
    rt::SaveNumberSetting(kSection, QStringLiteral("MD"), txtMD->text());
    rt::SaveNumberSetting(kSection, QStringLiteral("AS"), txtAS->text());
}
