/*
 * Builds a window with eight angle boxes around two parallel lines and a transversal, and fills
 * all eight from one given angle. A key that starts a new entry passes through the event filter
 * first, which empties the other boxes and resets the drawing, so that Calculate finds a single
 * given angle. Calculate writes the values, turns m_drawing and moves the columns apart;
 * paintEvent then draws whatever m_drawing holds. One index ties the parts together: angle i has
 * box i, letter i, row i / 2 and column i % 2.
 */
#include "tools/triangles_geometry/frmParallel.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "shell/EntryKeys.h"
#include "shell/LabelClick.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// Colours are 0xBBGGRR with blue in the high byte, so 0xFF0000 is blue and 0xFF is red.
constexpr uint32_t kBoxBack = 0xC0E0FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kLetterColour = 0xC0;
constexpr uint32_t kLineColour = 0x800000;
constexpr uint32_t kGuideColour = 0x8000;

// Positions and sizes are in twips. Two angles share a row, so four tops serve eight boxes.
constexpr int kRowTops[4] = {2140, 2870, 3700, 4430};
constexpr int kBoxWidth = 855;
constexpr int kLetterWidth = 300;
constexpr int kRowHeight = 315;
// Left edges of the left column (even indexes) and the right column, box then letter.
struct Columns {
    int leftBox, leftLetter, rightBox, rightLetter;
};
// At home the left boxes end at 2720 + 855 = 3575 and the right ones start at 3759, a gap of 184.
// Apart, the gap runs from 1855 to 5380, which is 3525.
constexpr Columns kHome{2720, 2320, 3759, 4660};
constexpr Columns kApart{1000, 650, 5380, 6252};

constexpr int kButtonTop = 6660;
constexpr int kWidth = 6960;
constexpr int kHeight = 7200;

// The drawing is kept in twips but the painter works in pixels. Dividing in floating point keeps
// the fractions of a pixel.
QPointF toPixels(double x, double y)
{
    const double scale = rt::twipsPerPixel();
    return {x / scale, y / scale};
}

} // namespace

frmParallel::frmParallel()
    : ModuleWindow(35, QStringLiteral("Parallel Lines Cut By A Transversal"))
{
    setObjectName(QStringLiteral("frmParallel"));
    setWindowTitle(QStringLiteral("   Parallel Lines / Transversal"));
    setDesignSize(kWidth, kHeight);

    // Arrowheads at the ends of the parallel lines.
    const struct {
        const char* text;
        int left, lineY;
    } arrows[4] = {{">", 6330, 2710}, {">", 6330, 4270}, {"<", 630, 2710}, {"<", 630, 4270}};
    for (int i = 0; i < 4; ++i) {
        QLabel* arrow = addLabel(QStringLiteral("Label1_%1").arg(i), QString::fromLatin1(arrows[i].text));
        QFont font = arrow->font();
        font.setBold(true);
        font.setPointSize(12);
        arrow->setFont(font);
        arrow->setAlignment(Qt::AlignCenter);
        rt::setForeColor(arrow, kLineColour);
        // The top is 180 above the line, so the label for the line at 2710 spans 2530 to 2860.
        place(arrow, arrows[i].left, arrows[i].lineY - 180, 200, 330);
    }

    for (int i = 0; i < 8; ++i) {
        const QChar letter('A' + i);
        QLabel* label = addLabel(QStringLiteral("lblAng_%1").arg(i), QString(letter));
        QFont font = label->font();
        font.setBold(true);
        font.setPointSize(11);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        rt::setForeColor(label, kLetterColour);
        label->setToolTip(QStringLiteral(" Click for information "));
        label->setCursor(Qt::WhatsThisCursor);
        // The lambda copies i, because the loop variable is gone by the time of a click.
        onLabelClick(label, [this, i] { lblAng_Click(i); }, LabelTabStop::Yes);
        m_lblAng[i] = label;

        NumericBox* box = addNumericBox(QStringLiteral("txtAng_%1").arg(i), {NumericBox::OneDecPoint, NumericBox::Digits});
        box->setEditStateOnFocus(true);
        QFont boxFont = box->font();
        boxFont.setBold(true);
        box->setFont(boxFont);
        rt::setBackColor(box, kBoxBack);
        rt::setForeColor(box, kBlue);
        // The filter sees a key before the box does, so the other boxes are empty before the new
        // character arrives.
        box->installEventFilter(this);
        label->setBuddy(box);
        nameBy(box, par::relationTitle(i));
        m_txtAng[i] = box;
    }
    // Needs both arrays filled, since it places all eight pairs.
    placeColumns(false);

    m_cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    auto* cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("C&lear"));
    auto* cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(m_cmdCalc, 1080, kButtonTop, 1335, 375);
    place(cmdClear, 2812, kButtonTop, 1335, 375);
    place(cmdPrint, 4545, kButtonTop, 1335, 375);
    connect(m_cmdCalc, &QPushButton::clicked, this, &frmParallel::cmdCalc_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmParallel::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    setDefaultButton(m_cmdCalc);

    // Row by row as the eye reads it: the left angle's letter and box, then the right angle's box
    // and letter (the window still opens on the first box); then the buttons.
    QList<QWidget*> order;
    for (int i = 0; i < 8; i += 2) order << m_lblAng[i] << m_txtAng[i] << m_txtAng[i + 1] << m_lblAng[i + 1];
    order << m_cmdCalc << cmdClear << cmdPrint;
    setTabChain(order);
}

// Example: i = 5 gives row 5 / 2 = 2, top 3700, in the right column. Its box goes to 3759 at home
// or 5380 apart, its letter to 4660 or 6252.
void frmParallel::placeColumns(bool apart)
{
    const Columns& c = apart ? kApart : kHome;
    for (int i = 0; i < 8; ++i) {
        const int top = kRowTops[i / 2];
        const bool left = i % 2 == 0;
        place(m_txtAng[i], left ? c.leftBox : c.rightBox, top, kBoxWidth, kRowHeight);
        place(m_lblAng[i], left ? c.leftLetter : c.rightLetter, top, kLetterWidth, kRowHeight);
    }
}

// An empty form, an angle out of range and a given text that does not convert each show a message,
// return the focus to a box and leave the drawing as it was.
void frmParallel::cmdCalc_Click()
{
    int given = -1;
    // The highest filled index wins: with texts in boxes 2 and 5, given is 5.
    for (int i = 0; i < 8; ++i)
        if (!m_txtAng[i]->text().isEmpty()) given = i;
    if (given < 0) {
        rt::dialogs().msgBox(QStringLiteral("No Angle Entered"), rt::vbOKOnly);
        m_txtAng[0]->setFocus();
        return;
    }
    try {
        const float a = rt::toSingle(m_txtAng[given]->text());
        // Both ends are excluded, since at 0 or 180 the transversal would run parallel to the
        // other two lines; 0.5 and 179.5 pass.
        if (a <= 0 || a >= 180) {
            rt::dialogs().msgBox(QStringLiteral("Angle must be between 0 and 180"), rt::vbOKOnly);
            m_txtAng[given]->setFocus();
            return;
        }
        const std::array<float, 8> values = par::angles(given, a);
        for (int i = 0; i < 8; ++i) m_txtAng[i]->setText(rt::str(values[i]));
        for (int i = 0; i < 8; ++i) rt::setForeColor(m_txtAng[i], i == given ? kRed : kBlue);

        // Read back from the boxes, so the drawing follows the numbers as they are shown.
        const float a0 = rt::toSingle(m_txtAng[0]->text());
        const float b0 = rt::toSingle(m_txtAng[1]->text());
        m_drawing = par::turn(m_drawing, a0, b0);
        // Only queues a repaint; paintEvent reads m_drawing later.
        update();
        placeColumns(true);
        // Stays off until resetDrawing or a click on a letter enables it again.
        m_cmdCalc->setEnabled(false);
    } catch (const rt::RuntimeError&) {
        rt::dialogs().msgBox(QStringLiteral("There is something wrong with your entry"), rt::vbCritical,
                             QStringLiteral("Error"));
        m_txtAng[given]->setFocus();
    }
}

// Leaves the texts to its callers: Clear empties all eight boxes, while a new entry spares the one
// being typed in.
void frmParallel::resetDrawing()
{
    m_drawing = par::homeDrawing();
    update();
    placeColumns(false);
    m_cmdCalc->setEnabled(true);
}

// Emptying the other seven boxes is what lets cmdCalc_Click tell the given angle from earlier
// results.
void frmParallel::txtAng_KeyDown(int index)
{
    for (int i = 0; i < 8; ++i)
        if (i != index) m_txtAng[i]->clear();
    resetDrawing();
}

// Restores the blue as well, because the last given box is red after a calculation.
void frmParallel::cmdClear_Click()
{
    for (NumericBox* box : m_txtAng) {
        box->clear();
        rt::setForeColor(box, kBlue);
    }
    resetDrawing();
    m_txtAng[0]->setFocus();
}

// The text depends on the index alone, so a letter answers before any angle is entered.
void frmParallel::lblAng_Click(int index)
{
    rt::dialogs().msgBox(par::relationText(index), rt::vbInformation, par::relationTitle(index));
    m_cmdCalc->setEnabled(true);
}

bool frmParallel::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 8; ++i) {
        if (watched == m_txtAng[i] && event->type() == QEvent::KeyPress) {
            // The type check above permits the cast, since Qt delivers KeyPress as a QKeyEvent.
            if (startsNewEntry(*static_cast<QKeyEvent*>(event))) txtAng_KeyDown(i);
        }
    }
    // The key is not swallowed here, so it can still reach the box after the others were emptied.
    return ModuleWindow::eventFilter(watched, event);
}

void frmParallel::paintEvent(QPaintEvent* event)
{
    // Comes first, so that anything the base class paints lies under the lines.
    ModuleWindow::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen solid(rt::fromBgr(kLineColour), 5);
    // Flat caps end the lines at their end points; Qt's default square cap would add half the pen
    // width, 2.5 pixels, at each end.
    solid.setCapStyle(Qt::FlatCap);
    p.setPen(solid);
    p.drawLine(toPixels(par::kLineLeft, par::kUpperLineY), toPixels(par::kLineRight, par::kUpperLineY));
    p.drawLine(toPixels(par::kLineLeft, par::kLowerLineY), toPixels(par::kLineRight, par::kLowerLineY));
    const par::Segment& t = m_drawing.transversal;
    p.drawLine(toPixels(t.x1, t.y1), toPixels(t.x2, t.y2));

    p.setPen(QPen(rt::fromBgr(kGuideColour), 1, Qt::DotLine));
    // The guides are vertical, so both ends share one x and testing the top point is enough.
    for (float x : {m_drawing.lowerGuideX, m_drawing.upperGuideX}) {
        const QPointF top = toPixels(x, par::kGuideTop);
        // An angle a hair from 0 or 180 puts a guide far outside the window: nothing to draw.
        if (top.x() < 0 || top.x() > width()) continue;
        p.drawLine(top, toPixels(x, par::kGuideBottom));
    }
}
