#include "tools/dates_finance/frmRGB.h"

#include "platform/CheckedMath.h"
#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"
#include "shell/BoxReading.h"
#include "shell/Choice.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "tools/dates_finance/ShapeWidget.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

namespace {

constexpr uint32_t kPeach = 0xC0E0FF;
constexpr uint32_t kNavy = 0x800000;
const uint32_t kChannelColours[] = {0xFF, 0x8000, 0xFF0000};
const char* const kChannelNames[] = {"R", "G", "B"};
const char* const kChannelWords[] = {"Red", "Green", "Blue"};
// The round-down labels at the left end of each slider, and the round-up labels at the right.
const char* const kDownLabels[] = {"Label1", "Label3", "Label2"};
const char* const kUpLabels[] = {"Label11", "Label9", "Label10"};

QColor colourOf(const rgb::Parts& parts) { return QColor(parts[0], parts[1], parts[2]); }

// The number a decimal box holds, if it holds one. A number past the range of a double (5,000
// nines) is still a number: it is as far past 255 as any, and is held to the range as they are.
std::optional<double> numberIn(const QString& text)
{
    try {
        return rt::toDouble(text);
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::ErrOverflow) return std::nullopt;
        return text.trimmed().startsWith(u'-') ? -rgb::kLargestColour : rgb::kLargestColour;
    }
}

// The number of a text as the switch stores it: a 16-bit whole number (0 when too large or no
// number).
int16_t storedPart(const QString& text)
{
    try {
        return rt::toInt16(rt::wholeVal(text));
    } catch (const rt::RuntimeError&) {
        return 0;
    }
}

void keepDigits(int& key)
{
    if (!((key >= '0' && key <= '9') || key == 8)) key = 0;
}

} // namespace

frmRGB::frmRGB() : ModuleWindow(61, QStringLiteral("RGB Color Values"))
{
    setObjectName(QStringLiteral("frmRGB"));
    setWindowTitle(QStringLiteral("RGB Color selection"));
    setDesignSize(7320, 4680);
    rt::setBackColor(this, kPeach);

    buildBoxes();
    buildSample();
    buildPresets();
    buildSliders();

    setTabChain({txtDec[0], txtDec[1], txtDec[2], txtHex[0], txtHex[1], txtHex[2], txtDecimal,
                    optFG,     optBG,     sld[0],    sld[1],    sld[2]});

    lblFG->setText(rgb::describe(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0));
    lblBG->setText(rgb::describe(QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255"), 16777215));
    shpFG->setFillColour(Qt::black);
    rt::setForeColor(lblText, QColor(Qt::black));
}

void frmRGB::buildBoxes()
{
    QLabel* dec = addLabel(QStringLiteral("lblDec"), QStringLiteral("Dec"));
    QLabel* hex = addLabel(QStringLiteral("lblHex"), QStringLiteral("Hex"));
    place(dec, 600, 60, 720, 300);
    place(hex, 1440, 60, 720, 300);
    QFont font(QStringLiteral("MS Sans Serif"), 12);
    font.setBold(true);
    for (int i = 0; i < 3; ++i) {
        const QString letter = QString::fromLatin1(kChannelNames[i]);
        QLabel* row = addLabel(QStringLiteral("lblRow%1").arg(letter), letter);
        place(row, 240, 420 + 480 * i, 300, 405);
        for (bool isHex : {false, true}) {
            auto* box = new NumericBox(this);
            box->setObjectName(QStringLiteral("txt%1%2").arg(letter, isHex ? QStringLiteral("H") : QString()));
            box->setPipeline({NumericBox::Filter});
            box->setFont(font);
            box->setAlignment(Qt::AlignCenter);
            box->setText(QStringLiteral("0"));
            rt::setBackColor(box, kChannelColours[i]);
            rt::setForeColor(box, QColor(Qt::white));
            place(box, isHex ? 1440 : 600, 420 + 480 * i, 720, 405);
            nameBy(box, QString::fromLatin1(kChannelWords[i]) + (isHex ? QStringLiteral(" Hex") : QStringLiteral(" Dec")));
            box->installEventFilter(this);
            (isHex ? txtHex : txtDec)[i] = box;
        }
        txtDec[i]->setFilter([this](int& key) {
            clearColourNumber();
            keepDigits(key);
        });
        txtHex[i]->setFilter([this](int& key) {
            clearColourNumber();
            if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
            if (key >= 'G' && key <= 'Z') key = 0;
        });
        connect(txtDec[i], &QLineEdit::textChanged, this, [this, i] {
            m_refused.remove(txtDec[i]);
            decimalChanged(txtDec[i]);
        });
        connect(txtHex[i], &QLineEdit::textChanged, this, [this, i] {
            m_refused.remove(txtHex[i]);
            hexChanged(txtHex[i]);
        });
        for (NumericBox* box : {txtDec[i], txtHex[i]}) connect(box, &NumericBox::enterPressed, this, [this, box] { boxLeft(box); });
    }

    QLabel* caption = addLabel(QStringLiteral("lblDecimal"), QStringLiteral("Decimal"));
    place(caption, 120, 1920, 840, 300);
    txtDecimal = new NumericBox(this);
    txtDecimal->setObjectName(QStringLiteral("txtDecimal"));
    txtDecimal->setPipeline({NumericBox::Filter});
    txtDecimal->setFilter(&keepDigits);
    rt::setBackColor(txtDecimal, kPeach);
    place(txtDecimal, 960, 1890, 1200, 360);
    nameBy(txtDecimal, caption);
    txtDecimal->installEventFilter(this);
    // Enter applies the number at once by moving on, as Tab does.
    connect(txtDecimal, &NumericBox::enterPressed, this, [this] { focusNextChild(); });
    connect(txtDecimal, &QLineEdit::textEdited, this, [this] { m_decimalEdited = true; });
}

void frmRGB::buildSample()
{
    optFG = new QRadioButton(QStringLiteral("Foreground"), this);
    optFG->setObjectName(QStringLiteral("optFG"));
    optBG = new QRadioButton(QStringLiteral("Background"), this);
    optBG->setObjectName(QStringLiteral("optBG"));
    place(optFG, 2400, 150, 1500, 300);
    place(optBG, 2400, 750, 1500, 300);
    optFG->setChecked(true);
    choice::onChosen(optFG, this, [this] { optFG_Click(); });
    choice::onChosen(optBG, this, [this] { optBG_Click(); });

    lblFG = addLabel(QStringLiteral("lblFG"), QString());
    lblBG = addLabel(QStringLiteral("lblBG"), QString());
    place(lblFG, 3960, 60, 3240, 480);
    place(lblBG, 3960, 660, 3240, 480);
    for (QLabel* label : {lblFG, lblBG}) rt::setForeColor(label, kNavy);

    shpBG = new ShapeWidget(QStringLiteral("shpBG"), ShapeWidget::Kind::RoundedRectangle, Qt::white, this);
    place(shpBG, 2400, 1260, 4800, 1500);
    shpFG = new ShapeWidget(QStringLiteral("shpFG"), ShapeWidget::Kind::Oval, Qt::black, this);
    place(shpFG, 2640, 1440, 1320, 1140);
    lblText = addLabel(QStringLiteral("lblText"), QStringLiteral("This is what text will look like"));
    lblText->setWordWrap(true);
    lblText->setAlignment(Qt::AlignCenter);
    QFont font = lblText->font();
    font.setPointSize(12);
    font.setBold(true);
    lblText->setFont(font);
    place(lblText, 4080, 1560, 3000, 900);
}

void frmRGB::buildPresets()
{
    struct Preset {
        const char* frame;
        const char* circle;
        const char* tip;
        int value;
    };
    const Preset presets[] = {
        {"fraBlk", "shpBlk", " set to black ", 0},
        {"fraGry", "shpGry", " set to gray ", 128},
        {"fraWht", "shpWht", " set to white ", 255},
    };
    for (int i = 0; i < 3; ++i) {
        const Preset& p = presets[i];
        QLabel* frame = addLabel(QString::fromLatin1(p.frame), QString());
        frame->setToolTip(QString::fromLatin1(p.tip));
        frame->setAccessibleName(QString::fromLatin1(p.tip).trimmed());
        place(frame, 960 + 420 * i, 2400, 360, 360);
        auto* circle = new ShapeWidget(QString::fromLatin1(p.circle), ShapeWidget::Kind::Circle,
                                       QColor(p.value, p.value, p.value), frame);
        // Centred in its frame.
        const int side = frame->width() * 2 / 3;
        circle->setGeometry((frame->width() - side) / 2, (frame->height() - side) / 2, side, side);
        onLabelClick(frame, [this, value = p.value] { preset(value); });
    }
}

void frmRGB::buildSliders()
{
    for (int i = 0; i < 3; ++i) {
        const int top = 3000 + 540 * i;
        const QString word = QString::fromLatin1(kChannelWords[i]);
        QLabel* down = addLabel(QString::fromLatin1(kDownLabels[i]), word);
        down->setToolTip(QStringLiteral(" click to round down to nearest hex "));
        place(down, 120, top, 720, 300);
        sld[i] = new QSlider(Qt::Horizontal, this);
        sld[i]->setObjectName(QStringLiteral("sld%1").arg(QLatin1String(kChannelNames[i])));
        sld[i]->setRange(0, 255);
        sld[i]->setPageStep(16);
        sld[i]->setAccessibleName(word);
        place(sld[i], 900, top - 60, 5460, 420);
        QLabel* up = addLabel(QString::fromLatin1(kUpLabels[i]), word);
        up->setToolTip(QStringLiteral(" click to round up to nearest hex "));
        up->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(up, 6420, top, 780, 300);
        for (QLabel* label : {down, up}) rt::setForeColor(label, kChannelColours[i]);
        onLabelClick(down, [this, i] { roundPart(i, false); });
        onLabelClick(up, [this, i] { roundPart(i, true); });
        connect(sld[i], &QSlider::valueChanged, this, &frmRGB::sliderChanged);
    }
}

bool frmRGB::editingBackground() const { return optBG->isChecked(); }

rgb::Parts frmRGB::boxValues() const
{
    rgb::Parts parts{};
    for (int i = 0; i < 3; ++i) parts[i] = storedPart(txtDec[i]->text());
    return parts;
}

void frmRGB::showParts(const rgb::Parts& parts, NumericBox* source)
{
    if (m_showing) return;
    m_showing = true;
    for (int i = 0; i < 3; ++i) sld[i]->setValue(parts[i]);
    for (int i = 0; i < 3; ++i) {
        // A box being emptied to type anew stays empty, as does a hex box where "#" starts a
        // number; one that holds anything else shows the part it stands for.
        if (txtDec[i] != source || !source->text().isEmpty()) txtDec[i]->setText(QString::number(parts[i]));
        if (txtHex[i] != source || !(source->text().isEmpty() || source->text() == u"#"))
            txtHex[i]->setText(rgb::hexText(parts[i]));
    }
    const QColor colour = colourOf(parts);
    if (editingBackground()) {
        shpBG->setFillColour(colour);
    } else {
        shpFG->setFillColour(colour);
        rt::setForeColor(lblText, colour);
    }
    // The words show what the boxes hold; a box without a number counts as 0 in the number.
    rgb::Parts shown{};
    for (int i = 0; i < 3; ++i) shown[i] = numberIn(txtDec[i]->text()) ? parts[i] : 0;
    (editingBackground() ? lblBG : lblFG)
        ->setText(rgb::describe(txtDec[0]->text(), txtDec[1]->text(), txtDec[2]->text(), rgb::colourNumber(shown)));
    m_showing = false;
}

void frmRGB::decimalChanged(NumericBox* source)
{
    if (m_showing) return;
    rgb::Parts parts{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> typed = numberIn(txtDec[i]->text());
        // A box that holds more than a number changes nothing and says so; the box keeps it.
        if (!typed && txtDec[i] == source && !source->text().trimmed().isEmpty()) return refuse(source);
        // Values beyond 0..255 are held to the range (the box then shows the held value).
        parts[i] = typed ? rgb::clampPart(*typed) : sld[i]->value();
    }
    showParts(parts, source);
}

void frmRGB::hexChanged(NumericBox* source)
{
    if (m_showing) return;
    rgb::Parts parts{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = rgb::hexValue(txtHex[i]->text());
        if (!value) return refuse(txtHex[i]);
        parts[i] = rgb::clampPart(*value);
    }
    showParts(parts, source);
}

void frmRGB::refuse(NumericBox* box)
{
    // The box being typed in passes through texts that are no number ("1-" on the way to
    // "1-2"): a message at each key would open one box per key, and the keys typed while one is
    // open would be lost. It says so when it is left.
    if (!box->hasFocus()) refuseOnce(box);
}

void frmRGB::refuseOnce(NumericBox* box)
{
    if (m_refused.contains(box)) return;
    m_refused.insert(box);
    // Shown once the key or paste that changed the box is done: a message box must not open
    // inside the change.
    const QString message = boxes::notANumberMessage(box);
    QMetaObject::invokeMethod(
        this, [message] { rt::dialogs().msgBox(message, rt::vbOKOnly, QString()); }, Qt::QueuedConnection);
}

void frmRGB::boxLeft(NumericBox* box)
{
    if (holdsNoNumber(box)) refuseOnce(box);
}

bool frmRGB::holdsNoNumber(const NumericBox* box) const
{
    const QString text = box->text();
    if (std::find(std::begin(txtHex), std::end(txtHex), box) != std::end(txtHex)) return !rgb::hexValue(text);
    return !text.trimmed().isEmpty() && !numberIn(text);
}

void frmRGB::sliderChanged()
{
    if (m_showing) return;
    showParts({sld[0]->value(), sld[1]->value(), sld[2]->value()}, nullptr);
}

struct frmRGB::SavedColours : QObject {
    using QObject::QObject;
    rgb::Parts intFG{};
    rgb::Parts intBG{};
    bool blnBGDefault = true;  // the background shows white until it is first chosen
};

frmRGB::SavedColours& frmRGB::saved() const
{
    // Kept by the top-level window: the main window, or this window when it stands alone.
    static const QString name = QStringLiteral("frmRGB saved colours");
    QWidget* owner = window();
    if (QObject* found = owner->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return *static_cast<SavedColours*>(found);
    auto* colours = new SavedColours(owner);
    colours->setObjectName(name);
    return *colours;
}

void frmRGB::showEvent(QShowEvent* event)
{
    ModuleWindow::showEvent(event);
    // A new colour window makes the next switch to the background show white again.
    if (!m_shown) saved().blnBGDefault = true;
    m_shown = true;
}

void frmRGB::optBG_Click()
{
    if (m_background) return;
    m_background = true;
    clearColourNumber();
    SavedColours& colours = saved();
    colours.intFG = boxValues();
    // Every box is rewritten, so the background is painted and described even when it equals
    // the colour shown.
    showParts(colours.blnBGDefault ? rgb::Parts{255, 255, 255} : colours.intBG, nullptr);
    colours.blnBGDefault = false;
}

void frmRGB::optFG_Click()
{
    if (!m_background) return;
    m_background = false;
    clearColourNumber();
    SavedColours& colours = saved();
    colours.intBG = boxValues();
    showParts(colours.intFG, nullptr);
}

void frmRGB::roundPart(int channel, bool up)
{
    clearColourNumber();
    const int v = sld[channel]->value();
    sld[channel]->setValue(up ? rgb::roundUp(v) : rgb::roundDown(v));
}

void frmRGB::preset(int value)
{
    clearColourNumber();
    for (QSlider* slider : sld) slider->setValue(value);
    sld[0]->setFocus();
}

void frmRGB::clearColourNumber()
{
    txtDecimal->clear();
    m_decimalEdited = false;
}

void frmRGB::txtDecimal_LostFocus()
{
    // Only a number the user typed is applied: a box emptied by another control is no request
    // for black.
    if (!m_decimalEdited) return;
    m_decimalEdited = false;
    const QString text = txtDecimal->text();
    double value = 0;
    try {
        value = rt::val(text);
    } catch (const rt::RuntimeError& error) {
        // Text that is no number ("1,000" through a screen reader): the window's message, once
        // the focus has moved.
        if (error.number() != rt::ErrOverflow) {
            QMetaObject::invokeMethod(this, [error] { reportError(error); }, Qt::QueuedConnection);
            return;
        }
        value = rgb::kLargestColour + 1;
    }
    if (value > rgb::kLargestColour) {
        clearColourNumber();
        // Shown once the focus has moved: a message box must not open inside the focus change.
        QMetaObject::invokeMethod(
            this, [] { rt::dialogs().msgBox(QStringLiteral("value too large"), rt::vbOKOnly, QString()); },
            Qt::QueuedConnection);
        return;
    }
    // Below zero is no colour: nothing changes.
    if (value < 0) return;
    showParts(rgb::partsOf(value), nullptr);
}

bool frmRGB::eventFilter(QObject* watched, QEvent* event)
{
    // Focus leaving for another window is no change of box.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        if (watched == txtDecimal) {
            txtDecimal_LostFocus();
        } else if (auto* box = qobject_cast<NumericBox*>(watched); box && box->text().isEmpty()) {
            box->setText(QStringLiteral("0"));
        } else if (box) {
            boxLeft(box);
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}
