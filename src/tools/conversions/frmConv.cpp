/*
 * Reads a whole number in the chosen base and shows it in binary, octal, decimal and hexadecimal.
 * The constructor builds the controls, then restores the stored base and grouping by checking
 * options, whose handlers do the rest of the setup. A change of text, base or grouping empties the
 * results, so whatever is shown belongs to the current input. Converting parses the text according
 * to Base, formats the one value four times and turns runtime errors into messages. The flag
 * blnIsLoaded keeps ClrRes from moving the focus while the constructor runs.
 */
#include "tools/conversions/frmConv.h"

#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "shell/Choice.h"
#include "tools/conversions/BinaryText.h"
#include "tools/conversions/ConversionWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Conv");
// Colours are written as 0xBBGGRR, with red in the lowest byte: 0x80 is a dark red and 0xC00000 a
// blue.
constexpr uint32_t kBack = 0x80;
constexpr uint32_t kHeadingText = 0xC0E0FF;
constexpr uint32_t kHeadingBack = 0xC0;
constexpr uint32_t kButtonBack = 0x8080FF;
constexpr uint32_t kDarkBlue = 0xC00000;
// The order matches the captions and tips in buildInput, which are read by the same index. The
// list also decides which labels ClrRes empties and which stored bases are accepted; a new entry
// needs its own cases in maxLengthFor, filterKey and cmdConv_Click as well.
constexpr int kBases[] = {2, 8, 10, 16};

// The longest entry per base, judged by the largest int32_t, 2147483647. It has 31 binary digits,
// so a full binary entry still fits. It also has 11 octal, 10 decimal and 8 hexadecimal digits,
// but there the length alone does not keep the value in range: FFFFFFFF has 8 digits and is too
// large.
int maxLengthFor(int base)
{
    switch (base) {
    case 2: return 31;
    case 8: return 11;
    case 16: return 8;
    default: return 10;
    }
}

} // namespace

frmConv::frmConv() : ModuleWindow(11, QStringLiteral("Convert a Number Between Bases"))
{
    setObjectName(QStringLiteral("frmConv"));
    setWindowTitle(QStringLiteral("   Base Conversions"));
    setDesignSize(6600, 3720);
    rt::setBackColor(this, kBack);

    // The controls must exist before an option is checked below, because the handlers use txtNum
    // and every entry of lblOut. That is a map, so looking up a label not yet built would insert a
    // null pointer and then call through it.
    buildInput();
    buildResults();
    buildButtons();
    conversions::addRule(this, QStringLiteral("Line1"), 0x8080FF, 0, 1110, 6600, false, 2);
    conversions::addRule(this, QStringLiteral("Line2"), 0x8080FF, 0, 2940, 6600, false, 2);
    setTabChain({txtNum, cmdConv, cmdReset, cmdPrint});

    // Load: the stored base (anything but 2, 8, 10 or 16 reads as 10) and grouping.
    blnIsLoaded = false;
    // The trimmed text must equal the plain decimal spelling of a base: "16" is accepted, while
    // "016" leaves Base at 10.
    const QString stored = rt::GetSetting(kSection, QStringLiteral("Base"), QStringLiteral("10")).trimmed();
    Base = 10;
    for (int base : kBases)
        if (stored == QString::number(base)) Base = uint8_t(base);
    // Choosing the option runs its handler.
    optBase[Base]->setChecked(true);
    // True stands for grouping by four, the option at index 0, and is also what a missing or
    // unreadable setting gives.
    const bool byFour = conversions::readFlag(rt::GetSetting(kSection, QStringLiteral("GBy"), QStringLiteral("1")), true);
    optGBy[byFour ? 0 : 1]->setChecked(true);
    blnIsLoaded = true;
}

void frmConv::buildInput()
{
    auto* frmBase = new QGroupBox(QStringLiteral("Base"), this);
    frmBase->setObjectName(QStringLiteral("frmBase"));
    frmBase->setToolTip(QStringLiteral(" Base of original number "));
    place(frmBase, 120, 60, 3120, 900);
    rt::setBackColor(frmBase, kHeadingBack);
    rt::setForeColor(frmBase, kHeadingText);
    const char* captions[] = {"&BIN", "&OCT", "&DEC", "&HEX"};
    const char* tips[] = {" Binary (base 2) ", " Octal (base 8) ", " Decimal (base 10) ", " Hexadecimal (base 16) "};
    for (int i = 0; i < 4; ++i) {
        const int base = kBases[i];
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), frmBase);
        option->setObjectName(QStringLiteral("optBase_%1").arg(base));
        option->setToolTip(QString::fromLatin1(tips[i]));
        rt::setBackColor(option, kButtonBack);
        rt::setForeColor(option, QColor(Qt::black));
        place(option, 90 + i * 750, 360, 720, 360);
        // The handler copies the base, not the button's position, so the third button passes 10
        // and the fourth 16.
        choice::onChosen(option, this, [this, base] { optBase_Click(base); });
        optBase[base] = option;
    }
    conversions::exclusiveSet(this, {optBase[2], optBase[8], optBase[10], optBase[16]});

    QLabel* label5 = addLabel(QStringLiteral("Label5"), QStringLiteral("&Number"));
    rt::setForeColor(label5, kHeadingText);
    rt::setBackColor(label5, kHeadingBack);
    label5->setAlignment(Qt::AlignCenter);
    place(label5, 3480, 90, 3000, 285);
    txtNum = addNumericBox(QStringLiteral("txtNum"), {NumericBox::Filter});
    txtNum->setFilter([this](int& key) { filterKey(key); });
    txtNum->setEditStateOnFocus(true);
    txtNum->setFont(QFont(QStringLiteral("Arial"), 24));
    rt::setForeColor(txtNum, kDarkBlue);
    rt::setBackColor(txtNum, kHeadingText);
    txtNum->setToolTip(QStringLiteral(" Number to Convert "));
    place(txtNum, 3480, 390, 3000, 600);
    nameBy(txtNum, label5);
    // Changes made by code count too, so clearing the box or pasting into it also empties the
    // results.
    connect(txtNum, &QLineEdit::textChanged, this, &frmConv::ClrRes);
    // Selecting the text after converting lets the next digit typed replace the old number.
    connect(txtNum, &NumericBox::enterPressed, this, [this] {
        cmdConv_Click();
        txtNum->selectAll();
    });
}

void frmConv::buildResults()
{
    // Labels are stored under their base, which is how ClrRes and cmdConv_Click find them; the
    // order of creation does not matter.
    auto result = [this](int base, int left, int top, int width) {
        QLabel* out = addLabel(QStringLiteral("lblOut_%1").arg(base), QString());
        out->setFrameShape(QFrame::Box);
        out->setAlignment(Qt::AlignCenter);
        out->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        rt::setBackColor(out, kHeadingText);
        rt::setForeColor(out, QColor(Qt::black));
        out->setTextInteractionFlags(Qt::TextSelectableByMouse);
        place(out, left, top, width, 420);
        lblOut[base] = out;
    };
    auto caption = [this](const QString& name, const QString& text, int left, int top, int width) {
        QLabel* l = addLabel(name, text);
        l->setAlignment(Qt::AlignCenter);
        rt::setForeColor(l, kHeadingText);
        place(l, left, top, width, 285);
        return l;
    };
    result(8, 120, 1260, 2040);
    result(10, 2280, 1260, 2040);
    result(16, 4440, 1260, 2040);
    caption(QStringLiteral("Label3"), QStringLiteral("Octal (base 8)"), 120, 1710, 2040);
    caption(QStringLiteral("Label1"), QStringLiteral("Decimal (base 10)"), 2280, 1710, 2040);
    // The longest caption reaches to the window's edge, still centred under its result, so it
    // keeps the size of the other two.
    caption(QStringLiteral("Label2"), QStringLiteral("Hexadecimal (base 16)"), 4320, 1710, 2280);
    result(2, 120, 2070, 6360);
    caption(QStringLiteral("Label4"), QStringLiteral("Binary (base 2)"), 2280, 2535, 2040);

    const char* captions[] = {"Group by 4 (hex)", "Group by 3 (oct)"};
    const char* tips[] = {" Pads and groups binary by 4 digits ", " Pads and groups binary by 3 digits "};
    const int lefts[] = {120, 4560};
    for (int i = 0; i < 2; ++i) {
        optGBy[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), this);
        optGBy[size_t(i)]->setObjectName(QStringLiteral("optGBy_%1").arg(i));
        optGBy[size_t(i)]->setToolTip(QString::fromLatin1(tips[i]));
        rt::setForeColor(optGBy[size_t(i)], kHeadingText);
        place(optGBy[size_t(i)], lefts[i], 2535, 1920, 285);
        // Changing the grouping does not regroup what is shown; it empties the results until the
        // next conversion.
        choice::onChosen(optGBy[size_t(i)], this, [this] { ClrRes(); });
    }
    conversions::exclusiveSet(this, {optGBy[0], optGBy[1]});
}

void frmConv::buildButtons()
{
    cmdConv = addButton(QStringLiteral("cmdConv"), QStringLiteral("&Convert"));
    cmdConv->setToolTip(QStringLiteral(" Perform the Conversion "));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdConv, 120, 3090, 3120, 480);
    place(cmdReset, 3960, 3090, 1200, 480);
    place(cmdPrint, 5280, 3090, 1200, 480);
    for (QPushButton* b : {cmdConv, cmdReset, cmdPrint}) rt::setBackColor(b, kButtonBack);
    connect(cmdConv, &QPushButton::clicked, this, &frmConv::cmdConv_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmConv::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
}

// Works on the key code in place: 0 marks a refused key, and a changed code replaces the typed
// one. It sees single keys only, so cmdConv_Click still has to check the text as a whole.
void frmConv::filterKey(int& key) const
{
    if (key == '.') {
        key = 0;
        return;
    }
    // Code 8 is backspace, which must pass in every base.
    if (key == 8) return;
    switch (Base) {
    case 2:
        if (key != '0' && key != '1') key = 0;
        break;
    case 8:
        if (key < '0' || key > '7') key = 0;
        break;
    case 16:
        // Lower-case digits become capitals, as the codes differ by 32: 'a' is 97 and 'A' is 65.
        // This has to come before the range test, which knows only capitals.
        if (key >= 'a' && key <= 'f') key -= 32;
        if (!((key >= '0' && key <= '9') || (key >= 'A' && key <= 'F'))) key = 0;
        break;
    default:
        if (key < '0' || key > '9') key = 0;
        break;
    }
}

// Four binary digits make one hexadecimal digit and three make one octal digit. Ten is 1010, a
// single group of four for A, or 001 and 010 for octal 12.
int frmConv::groupSize() const { return optGBy[0]->isChecked() ? 4 : 3; }

void frmConv::optBase_Click(int index)
{
    Base = uint8_t(index);
    // The old text goes because its digits may not exist in the new base, such as F in octal. It
    // goes before the new length limit is set, which would otherwise cut it short.
    txtNum->clear();
    txtNum->setMaxLength(maxLengthFor(index));
    // Clearing a box that is already empty emits no textChanged, so this call makes sure the focus
    // returns to the box in that case too.
    ClrRes();
}

void frmConv::ClrRes()
{
    for (int base : kBases) lblOut[base]->clear();
    // While the constructor runs this is skipped, so restoring the settings does not move the
    // focus.
    if (blnIsLoaded) txtNum->setFocus();
}

void frmConv::cmdReset_Click()
{
    txtNum->clear();
    ClrRes();
}

void frmConv::cmdConv_Click()
{
    const QString text = txtNum->text();
    if (text.isEmpty()) {
        errorBox(QStringLiteral("You must first choose a number and base"));
        txtNum->setFocus();
        return;
    }
    try {
        // The whole text is the number: one that is more than digits of the base is refused by
        // the box's name.
        const int32_t v = boxes::read(txtNum, [this](const QString& digits) {
            switch (Base) {
            case 2: return conversions::BinToLong(digits);
            // Octal and hexadecimal digits are read as one whole value, so FFFF is 65535 and not
            // the 16-bit -1 that an &H literal would give.
            case 8: return conversions::readRadix(digits.trimmed(), 8);
            case 16: return conversions::readRadix(digits.trimmed(), 16);
            default: return rt::toInt32(digits);
            }
        });
        // Only a pasted sign gets here; the bases are shown for whole numbers from 0 up.
        if (v < 0) rt::raise(rt::ErrInvalidCall);
        // The labels are written only once the value has been accepted. FF entered in base 16
        // gives v = 255, shown as octal 377, decimal 255 and FF again, the capitals coming from
        // toUpper because QString::number writes lower-case letters.
        lblOut[2]->setText(conversions::DecToBin(v, groupSize()));
        lblOut[8]->setText(QString::number(v, 8));
        lblOut[10]->setText(QString::number(v));
        lblOut[16]->setText(QString::number(v, 16).toUpper());
    } catch (const rt::RuntimeError& error) {
        // The limit in the message is 2^31, one more than the largest int32_t. Other errors go to
        // reportError, and in both cases the focus returns to the box below.
        if (error.number() == rt::ErrOverflow) errorBox(QStringLiteral("The number must be less than 2,147,483,648 (dec)"));
        else reportError(error);
    }
    txtNum->setFocus();
}

void frmConv::saveSettings()
{
    // Both values are written in the form the constructor reads back: the base as decimal text,
    // the grouping as True for four digits and False for three.
    rt::SaveSetting(kSection, QStringLiteral("Base"), QString::number(Base));
    rt::SaveSetting(kSection, QStringLiteral("GBy"), optGBy[0]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}
