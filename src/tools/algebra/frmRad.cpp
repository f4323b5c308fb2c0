/*
 * Takes a whole number and a root, and shows the root as a factor and what stays under the
 * radical, with a decimal value below. Simplify reads both boxes as 32-bit integers, passes them
 * to algebra::simplifyRadical and spreads the returned struct over the labels. Editing either box
 * blanks those labels through textChanged, so a result does not outlive its input. Both radicals
 * are pictures with a long fixed bar, shortened by a strip in the window's colour that is placed
 * by the length of the text under the bar.
 */
#include "tools/algebra/frmRad.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/BoxReading.h"
#include "shell/Module1.h"
#include "tools/algebra/AlgebraFont.h"
#include "tools/algebra/RadicalCalc.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Written as 0xBBGGRR: red FF, green E0, blue C0. The strips and the input box need this same
// value to blend into the window.
constexpr uint32_t kBackColour = 0xC0E0FF;
constexpr int kRadicalWidth = 2250;
constexpr int kRadicalHeight = 600;
// The bar runs along the top of the picture; the strips cover that band only.
constexpr int kBarBand = 120;
constexpr int kCoverWidth = 1875;

// A radical sign followed by a long bar, as wide as the picture.
QPixmap radicalPicture()
{
    const int width = rt::twipsToPixels(kRadicalWidth);
    const int height = rt::twipsToPixels(kRadicalHeight);
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With 15 twips to a pixel the picture is 150 by 40 and barLeft is 22, so the stroke runs
    // (2,24), (7,20), (14,37), (22,2), (149,2): a small hook, down to the foot, up to the bar and
    // along it.
    const int barLeft = rt::twipsToPixels(330);
    painter.drawPolyline(QPolygon({{2, height * 3 / 5},
                                   {7, height / 2},
                                   {barLeft * 2 / 3, height - 3},
                                   {barLeft, 2},
                                   {width - 1, 2}}));
    return picture;
}

} // namespace

frmRad::frmRad() : ModuleWindow(15, QStringLiteral("Simplify Radicals for any root"))
{
    setObjectName(QStringLiteral("frmRad"));
    setWindowTitle(QStringLiteral("   Simplify Radicals"));
    setDesignSize(5400, 3960);
    rt::setBackColor(this, kBackColour);

    txtRoot = addNumericBox(QStringLiteral("txtRoot"), {NumericBox::Filter});
    txtRoot->setFilter([](int& key) {
        if (key == '.' || key == '-')
            key = 0;
        else
            DigitsOnly(key);
    });
    txtRoot->setAlignment(Qt::AlignRight);
    txtRoot->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    rt::setForeColor(txtRoot, 0x80);
    txtRoot->setToolTip(QStringLiteral(" Enter root (n) "));
    nameBy(txtRoot, QStringLiteral("Root (n)"));
    place(txtRoot, 1380, 420, 420, 285);

    Image3 = addRadical(QStringLiteral("Image3"), 1785, 480);
    txtIn = addNumericBox(QStringLiteral("txtIn"), {NumericBox::Filter});
    txtIn->setFilter([](int& key) {
        if (key == '.')
            key = 0;
        else if (key != '-')
            DigitsOnly(key);
    });
    // Ten characters hold 2147483647, the largest int32_t, but also 9999999999, so the length is
    // no range check; that is left to the conversion in cmdCalc_Click.
    txtIn->setMaxLength(10);
    // Borderless on the window's colour, so that the number stands under the bar.
    txtIn->setFrame(false);
    rt::setBackColor(txtIn, kBackColour);
    txtIn->setFont(sizedFont(QStringLiteral("MS Sans Serif"), 13.5));
    nameBy(txtIn, QStringLiteral("Number under the radical (x)"));
    place(txtIn, 2160, 600, 1920, 420);
    txtIn->installEventFilter(this);
    // The strip spans 480 to 480 + 120 = 600, which is the top of txtIn, so it hides the bar and
    // no digits. The lower strip meets lblOut the same way at 1680.
    lblCvr1 = addCover(QStringLiteral("lblCvr1"), 480);

    lblFactor = addLabel(QStringLiteral("lblFactor"), QString());
    lblFactor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFactor->setFont(sizedFont(QStringLiteral("MS Sans Serif"), 13.5));
    rt::setForeColor(lblFactor, 0xFF0000);
    place(lblFactor, 120, 1680, 1500, 420);
    lblRoot = addLabel(QStringLiteral("lblRoot"), QStringLiteral("2"));
    lblRoot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRoot->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Right-aligned against the radical; a long root grows to the left, above the factor.
    place(lblRoot, 120, 1440, 1725, 285);
    imgOut = addRadical(QStringLiteral("imgOut"), 1830, 1560);
    lblOut = addLabel(QStringLiteral("lblOut"), QString());
    lblOut->setFont(sizedFont(QStringLiteral("MS Sans Serif"), 13.5));
    rt::setForeColor(lblOut, 0xFF0000);
    place(lblOut, 2280, 1680, 1920, 420);
    lblCvr2 = addCover(QStringLiteral("lblCvr2"), 1560);

    lblActVal = addLabel(QStringLiteral("lblActVal"), QString());
    lblActVal->setAlignment(Qt::AlignCenter);
    lblActVal->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    rt::setForeColor(lblActVal, 0x8000);
    place(lblActVal, 120, 2400, 5160, 420);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Simplify"));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    int left = 360;
    for (QPushButton* b : {cmdCalc, cmdClear, cmdPrint}) {
        place(b, left, 3180, 1440, 420);
        left += 1620;
    }
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmRad::cmdCalc_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmRad::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    setTabChain({txtIn, txtRoot, cmdCalc, cmdClear, cmdPrint});

    // Connected after the labels exist, because both handlers write to them.
    connect(txtIn, &QLineEdit::textChanged, this, &frmRad::clearResults);
    connect(txtRoot, &QLineEdit::textChanged, this, &frmRad::txtRoot_Change);
    txtRoot->setText(rt::GetNumberSetting(QStringLiteral("rad"), QStringLiteral("root"), QStringLiteral("2")));
    // QLineEdit emits textChanged only when the text differs, so this direct call sets the index
    // and the lower strip even if the stored root matches what the box held.
    txtRoot_Change();
}

// lower() puts the picture behind its siblings, so that the number box, the strip and the labels
// are painted over it.
QLabel* frmRad::addRadical(const QString& name, int left, int top)
{
    QLabel* picture = addLabel(name, QString());
    picture->setPixmap(radicalPicture());
    place(picture, left, top, kRadicalWidth, kRadicalHeight);
    picture->lower();
    return picture;
}

QLabel* frmRad::addCover(const QString& name, int top)
{
    QLabel* cover = addLabel(name, QString());
    rt::setBackColor(cover, kBackColour);
    place(cover, 2200, top, kCoverWidth, kBarBand);
    return cover;
}

void frmRad::moveCover(QLabel* cover, int left)
{
    cover->move(rt::twipsToPixels(left), cover->y());
}

void frmRad::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }

// Waits for the release because the text then contains the key just typed. The event is not
// consumed; the base class gets it in either case.
bool frmRad::eventFilter(QObject* watched, QEvent* event)
{
    // The input bar follows the text after every key release.
    if (watched == txtIn && event->type() == QEvent::KeyRelease) moveCover(lblCvr1, algebra::inputCoverLeft(int(txtIn->text().size())));
    return ModuleWindow::eventFilter(watched, event);
}

void frmRad::clearResults()
{
    lblOut->clear();
    lblFactor->clear();
    lblActVal->clear();
    moveCover(lblCvr2, algebra::outputCoverLeft(0));
}

void frmRad::txtRoot_Change()
{
    // The radical's index shows the digits the box takes; text that is no root (which only a
    // screen reader or code brings) leaves it blank until Calculate refuses it by name.
    const QString root = txtRoot->text();
    // all_of is true for an empty text, so an empty box gives an empty index. The comparison
    // admits ASCII digits alone, unlike QChar::isDigit.
    const bool digits = std::all_of(root.begin(), root.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    lblRoot->setText(digits ? root : QString());
    lblFactor->clear();
    lblOut->clear();
    lblActVal->clear();
    moveCover(lblCvr2, algebra::outputCoverLeft(0));
}

// The upper strip is moved here because no key release in txtIn goes with a click on the button.
// The root stays as it is, and the labels are cleared directly since clearing an already empty box
// emits no signal.
void frmRad::cmdClear_Click()
{
    txtIn->clear();
    moveCover(lblCvr1, algebra::inputCoverLeft(0));
    lblFactor->clear();
    lblOut->clear();
    moveCover(lblCvr2, algebra::outputCoverLeft(0));
    txtIn->setFocus();
    lblActVal->clear();
}

void frmRad::cmdCalc_Click()
{
    if (txtIn->text().isEmpty()) {
        rt::dialogs().msgBox(QStringLiteral("You MUST have value"), rt::vbOKOnly, QString());
        txtIn->setFocus();
        return;
    }
    try {
        // Each box is read whole: a text that is more than a number ("1-2", "1abc", which only a
        // screen reader or code brings) is refused by the box's name, never read by its first
        // number. A root past the range of a double is an error trapped here.
        if (txtRoot->text().trimmed().isEmpty() || boxes::number(txtRoot) < 2) {
            // The calculation is not abandoned: with 8 and a root of 1 the box is set to 2, which
            // runs txtRoot_Change at once, and the reads below then take the 2. A root that is no
            // number throws in the condition instead and goes to the catch.
            errorBox(QStringLiteral("Root must be >= 2. Defaulting to 2"), QStringLiteral("Root Error"));
            txtRoot->setText(QStringLiteral("2"));
        }
        // Reading and simplifying come before the first label is written, so an error here leaves
        // no half-filled result.
        const int32_t x = boxes::read(txtIn, rt::toInt32);
        const int32_t n = boxes::read(txtRoot, rt::toInt32);
        const algebra::Radical r = algebra::simplifyRadical(x, n);
        QFont font = lblActVal->font();
        font.setItalic(r.italic);
        lblActVal->setFont(font);
        lblActVal->setText(r.actual);
        lblOut->setText(r.out);
        lblOut->setToolTip(r.outTip);
        lblRoot->setText(QString::number(n));
        lblFactor->setText(r.factor);
        lblFactor->setToolTip(r.factorTip);
        lblActVal->setToolTip(r.actualTip);
        moveCover(lblCvr2, algebra::outputCoverLeft(int(lblOut->text().size())));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Hands over the box's raw text under the key the constructor reads; its range is checked at the
// next calculation.
void frmRad::saveSettings() { rt::SaveNumberSetting(QStringLiteral("rad"), QStringLiteral("root"), txtRoot->text()); }
