/*
 * Builds a window in which one quantity of an electromagnetic wave is entered and all five are
 * shown, with the spectrum band it falls in. A box's index runs through everything: it picks the
 * caption, the value label and the WaveQuantity handed to the conversions functions. Typing in one
 * box empties the others, so the calculation can find its input by looking for a filled box. It
 * then writes all five boxes and swaps the spectrum picture for the band text; a new entry or a
 * clear swaps them back.
 */
#include "tools/conversions/frmWaves.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "shell/EntryKeys.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "tools/conversions/ConversionWidgets.h"
#include "tools/conversions/Pictures.h"
#include "tools/conversions/WaveCalc.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

// Colours here carry red in the lowest byte and blue in the third, the reverse of Qt's usual
// 0xRRGGBB, so 128 is a dark red.
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kBandColour = 128;
// In the units of setDesignSize. Row i starts at 180 + 720 * i, so the last one starts at 3060 and
// its value label ends at 3060 + 375 + 285 = 3720, just above the rule drawn at 3900.
constexpr int kRowTop = 180;
constexpr int kRowStep = 720;

} // namespace

frmWaves::frmWaves() : ModuleWindow(37, QStringLiteral("Electromagnetic Wave Calculations"))
{
    setObjectName(QStringLiteral("frmWaves"));
    setWindowTitle(QStringLiteral("   Waves"));
    setDesignSize(7800, 7140);

    buildRows();
    buildPrefixes();

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setToolTip(QStringLiteral(" Calculate "));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("C&lear"));
    cmdClear->setToolTip(QStringLiteral(" Clear Entries "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print Form "));
    int top = 240;
    for (QPushButton* b : {cmdCalc, cmdClear, cmdPrint}) {
        place(b, 5820, top, 1740, 480);
        top += 660;
    }
    connect(cmdCalc, &QPushButton::clicked, this, &frmWaves::cmdCalc_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmWaves::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    conversions::addRule(this, QStringLiteral("Line1"), 0x808080, 120, 3900, 7560);

    Image1 = addLabel(QStringLiteral("Image1"), QString());
    Image1->setPixmap(conversions::spectrumPicture(QSize(432, 192)));
    Image1->setAlignment(Qt::AlignCenter);
    place(Image1, 120, 4020, 7560, 2980);

    lblOut1 = addLabel(QStringLiteral("lblOut1"), QStringLiteral("This wave falls into the range of:"));
    QFont heading(QStringLiteral("MS Sans Serif"), 13);
    // The QFont constructor takes whole points only, so the half point is set afterwards.
    heading.setPointSizeF(13.5);
    heading.setBold(true);
    lblOut1->setFont(heading);
    lblOut1->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblOut1, 0x800000);
    place(lblOut1, 120, 4200, 7560, 420);
    lblOut = addLabel(QStringLiteral("lblOut"), QStringLiteral("TYPE"));
    QFont band(QStringLiteral("MS Sans Serif"), 24);
    band.setBold(true);
    lblOut->setFont(band);
    lblOut->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rt::setForeColor(lblOut, kBandColour);
    place(lblOut, 120, 4680, 7560, 2280);
    // Both labels lie over the picture's area, so they stay hidden until a calculation hides the
    // picture.
    lblOut1->hide();
    lblOut->hide();

    // Row by row, each caption beside its box (the window still opens on the first box), then the buttons.
    std::vector<QWidget*> order;
    // Needs buildRows to have run, since it reads the label and box arrays filled there.
    for (size_t i = 0; i < txtIn.size(); ++i) order.insert(order.end(), {lblIn[i], txtIn[i]});
    order.insert(order.end(), {cmdCalc, cmdClear, cmdPrint});
    setTabChain(order);
}

void frmWaves::buildRows()
{
    // These arrays are parallel and follow the order of WaveQuantity, because the row index is
    // later cast to it; a reordered row must be moved in all of them.
    const char* captions[] = {"Wavelength (m)", "Frequency (Hz)", "Period (sec)", "Energy (J)", "Energy (eV)"};
    const char* symbolNames[] = {"Label5", "Label6", "Label7", "Label8", "Label1"};
    const QString symbols[] = {QString(QChar(0x03BB)), QString(QChar(0x03BD)), QStringLiteral("T"), QStringLiteral("E"),
                               QStringLiteral("E")};
    const char* valueNames[] = {"lblWL", "lblFQ", "lblPD", "lblEG", "lblEV"};
    QFont captionFont = font();
    captionFont.setBold(true);
    QFont boxFont(QStringLiteral("MS Sans Serif"), 12);
    boxFont.setBold(true);
    for (int i = 0; i < 5; ++i) {
        const int top = kRowTop + i * kRowStep;
        QLabel* caption = addLabel(QStringLiteral("lblIn_%1").arg(i), QString::fromLatin1(captions[i]));
        caption->setFont(captionFont);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rt::setForeColor(caption, 0x8000);
        caption->setCursor(Qt::WhatsThisCursor);
        place(caption, 120, top, 1860, 360);
        // The row number is captured by value, as the handler runs long after the loop variable is
        // gone.
        onLabelClick(caption, [this, i] { lblIn_Click(i); }, LabelTabStop::Yes);
        lblIn[size_t(i)] = caption;

        QLabel* symbol = addLabel(QString::fromLatin1(symbolNames[i]), symbols[i]);
        symbol->setFont(QFont(QStringLiteral("Times New Roman"), 18));
        symbol->setAlignment(Qt::AlignCenter);
        rt::setForeColor(symbol, 0xC0);
        place(symbol, 2040, top - 60, 420, 480);

        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i),
                                        {NumericBox::UpperE, NumericBox::StarTypesE, NumericBox::OneDecPoint, NumericBox::Filter});
        box->setFilter([i](int& key) { NumOnly(i, key); });
        box->setEditStateOnFocus(true);
        box->setFont(boxFont);
        rt::setBackColor(box, 0xC0FFFF);
        rt::setForeColor(box, 0x404000);
        place(box, 2520, top, 2400, 360);
        nameBy(box, caption);
        // Lets eventFilter see a key press before the box handles it.
        box->installEventFilter(this);
        txtIn[size_t(i)] = box;

        QLabel* value = addLabel(QString::fromLatin1(valueNames[i]), QString());
        value->setAlignment(Qt::AlignCenter);
        rt::setForeColor(value, 0xC00000);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        place(value, 2520, top + 375, 2400, 285);
        lblValue[size_t(i)] = value;
    }
}

void frmWaves::buildPrefixes()
{
    // The position of a prefix is the index passed to prefixSuffix, so captions and tips must keep
    // that order.
    const char* captions[] = {"f", "p", "n", "u", "m", "k", "M", "G", "T", "P", "E"};
    const char* tips[] = {" femto 10^-15 ", " pico 10^-12 ", " nano 10^-9 ", " micro 10^-6", " milli 10^-3", " kilo 10^3",
                          " Mega 10^6 ", " Giga 10^9 ", " Tera 10^12 ", " Peta 10^15", " Exa 10^18 "};
    for (int i = 0; i < 11; ++i) {
        QLabel* prefix = addLabel(QStringLiteral("lblSI_%1").arg(i), QString::fromLatin1(captions[i]));
        prefix->setFrameShape(QFrame::Box);
        prefix->setAlignment(Qt::AlignCenter);
        prefix->setToolTip(QString::fromLatin1(tips[i]));
        rt::setBackColor(prefix, 0xC0E0FF);
        // The first five, femto to milli, make a value smaller and are red; kilo and above are
        // blue.
        rt::setForeColor(prefix, i <= 4 ? kRed : kBlue);
        place(prefix, 5100, 180 + i * 330, 420, 300);
        prefix->setAccessibleName(QString::fromLatin1(tips[i]).trimmed());
        onLabelClick(prefix, [this, i] { lblSI_Click(i); });
        lblSI[size_t(i)] = prefix;
    }
}

void frmWaves::NumOnly(int, int& key) { KeepOnly(key, keys::kSignedExponent); }

// The loop does not stop at the first match, so a later box wins: with boxes 0 and 3 filled the
// result is 3.
int frmWaves::givenBox() const
{
    int g = -1;
    for (int i = 0; i < 5; ++i)
        if (!txtIn[size_t(i)]->text().isEmpty()) g = i;
    return g;
}

// Leaves the entry boxes alone; the callers decide which of those to empty.
void frmWaves::clearResults()
{
    lblOut->clear();
    rt::setForeColor(lblOut, kBandColour);
    for (QLabel* value : lblValue) value->clear();
    lblOut1->hide();
    lblOut->hide();
    Image1->show();
}

// The event is always passed on, so the key that starts a new entry still reaches its box after
// the other boxes and the old results are cleared. The event type is tested first because the cast
// holds only for key events.
bool frmWaves::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && startsNewEntry(*static_cast<QKeyEvent*>(event))) {
        for (int i = 0; i < 5; ++i)
            if (watched == txtIn[size_t(i)]) txtIn_KeyDown(i);
    }
    return ModuleWindow::eventFilter(watched, event);
}

// The box being typed in keeps its text and becomes the only one givenBox can find.
void frmWaves::txtIn_KeyDown(int index)
{
    for (int i = 0; i < 5; ++i)
        if (i != index) txtIn[size_t(i)]->clear();
    clearResults();
}

void frmWaves::cmdClear_Click()
{
    for (NumericBox* box : txtIn) {
        box->clear();
        rt::setForeColor(box, kBlue);
    }
    clearResults();
}

void frmWaves::cmdCalc_Click()
{
    const int g = givenBox();
    if (g < 0) {
        errorBox(QStringLiteral("No Data Entered"));
        txtIn[0]->setFocus();
        return;
    }
    // Marks the given value red and the derived ones blue, before the value is checked, so a
    // refused entry is marked too.
    for (int i = 0; i < 5; ++i) rt::setForeColor(txtIn[size_t(i)], i == g ? kRed : kBlue);
    conversions::WaveValues values{};
    try {
        const double given = rt::toDouble(txtIn[size_t(g)]->text());
        // Written as a negation so that a NaN is refused along with zero and negative numbers.
        if (!(given > 0)) {
            errorBox(QStringLiteral("The value must be greater than 0"));
            txtIn[size_t(g)]->setFocus();
            return;
        }
        // Inside the try so that an error from reading or from deriving ends the same way. Nothing
        // is written to the boxes or value labels until both succeed, so a failure leaves their
        // text as it was.
        values = conversions::deriveWave(conversions::WaveQuantity(g), given);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        txtIn[size_t(g)]->setFocus();
        return;
    }
    for (int i = 0; i < 5; ++i) {
        // The given box is rewritten in scientific form as well. Setting text raises no key press,
        // so eventFilter does not empty the other boxes.
        txtIn[size_t(i)]->setText(conversions::scientificText(values[size_t(i)]));
        lblValue[size_t(i)]->setText(conversions::valueLabel(conversions::WaveQuantity(i), values[size_t(i)]));
    }
    Image1->hide();
    lblOut1->show();
    lblOut->show();
    // Every calculation names its band afresh, so a wavelength between two bands shows none
    // rather than the band of the calculation before.
    lblOut->clear();
    rt::setForeColor(lblOut, kBandColour);
    if (const auto band = conversions::bandOf(values[conversions::Wavelength])) {
        lblOut->setText(band->caption);
        // A band without a colour of its own keeps the default set just above.
        if (band->colour) rt::setForeColor(lblOut, *band->colour);
    }
    // Must follow the band lookup: a service band, found by frequency, replaces the caption but
    // keeps the colour chosen by wavelength.
    if (const auto service = conversions::serviceBandOf(values[conversions::Frequency])) lblOut->setText(*service);
}

// Adds the prefix to the entry as text; no number is worked out until Calculate is pressed, which
// is why the focus moves there.
void frmWaves::lblSI_Click(int index)
{
    const int g = givenBox();
    if (g < 0) {
        errorBox(QStringLiteral("No Data Entered"));
        txtIn[0]->setFocus();
        return;
    }
    txtIn[size_t(g)]->setText(txtIn[size_t(g)]->text() + conversions::prefixSuffix(index));
    cmdCalc->setFocus();
}

void frmWaves::lblIn_Click(int index)
{
    const conversions::UnitTableText table = conversions::waveUnitTable(conversions::WaveQuantity(index));
    rt::dialogs().msgBox(table.lines.join(QStringLiteral("\r\n")), rt::vbInformation, table.title);
}
