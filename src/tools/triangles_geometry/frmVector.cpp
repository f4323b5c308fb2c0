/*
 * Runs a window that takes two vectors from four boxes and writes their sum, difference, dot or
 * cross product, or the other form of vector 1, into one output label. A button reads the boxes,
 * passes the numbers and the shared m_state to the vec functions, and shows the text they return.
 * The chart and "Additional" then work from m_state, not from the boxes. Editing a box clears the
 * output and hides the chart, so a result never stands beside changed inputs. The mode flag
 * decides whether a pair means magnitude and angle or X and Y.
 */
#include "tools/triangles_geometry/frmVector.h"

#include "platform/Chart.h"
#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/ExactShown.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Module1.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The colours keep red in the low byte and blue in the high one, hence the conversion through
// rt::fromBgr for the pens.
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGreen = 0x8000;
constexpr uint32_t kBoxBack = 0xC0E0FF;

const QString kSection = QStringLiteral("Vector");
const QString kKey = QStringLiteral("Type");
const QString kPolar = QStringLiteral("Polar");
const QString kComponent = QStringLiteral("Component");

// Indexes into m_boxes. Vector 1 must stay first, since a check of two boxes is meant to cover
// just that vector, and the layout takes even numbers as the first column.
enum Box { R1, A1, R2, A2 };

// Keeps what a signed number with an exponent needs.
void NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }

} // namespace

frmVector::frmVector() : ModuleWindow(36, QStringLiteral("Calculations with Vectors"))
{
    setObjectName(QStringLiteral("frmVector"));
    setWindowTitle(QStringLiteral("   Vector Math"));
    setDesignSize(9840, 5100);

    m_lblLen = addLabel(QStringLiteral("lblLen"), QStringLiteral("Magnitude (r)"));
    m_lblAng = addLabel(QStringLiteral("lblAng"), QStringLiteral("Angle (a)"));
    m_lblV1 = addLabel(QStringLiteral("lblV1"), QStringLiteral("Vector 1"));
    m_lblV2 = addLabel(QStringLiteral("lblV2"), QStringLiteral("Vector 2"));
    place(m_lblLen, 1080, 150, 1500, 255);
    place(m_lblAng, 2700, 150, 1500, 255);
    place(m_lblV1, 120, 450, 900, 285);
    place(m_lblV2, 120, 870, 900, 285);

    const char* names[4] = {"txtR1", "txtA1", "txtR2", "txtA2"};
    for (int i = 0; i < 4; ++i) {
        // The steps are kept in the order given here; the first box gets two more, between
        // PlusTabs and OneDecPoint.
        std::vector<NumericBox::Step> steps{NumericBox::PlusTabs};
        if (i == R1) steps.insert(steps.end(), {NumericBox::UpperE, NumericBox::StarTypesE});
        steps.insert(steps.end(), {NumericBox::OneDecPoint, NumericBox::Filter});
        NumericBox* box = addNumericBox(QString::fromLatin1(names[i]), steps);
        box->setFilter(NumOnly);
        box->setEditStateOnFocus(true);
        rt::setBackColor(box, kBoxBack);
        // Column comes from odd or even, row from the half: A2 is 3, so it lands at 2700 across
        // and 840 down.
        place(box, i % 2 == 0 ? 1080 : 2700, i < 2 ? 420 : 840, 1500, 315);
        // The handler uses the output label and the chart, which are made further down, so no box
        // may be given text before then.
        connect(box, &QLineEdit::textChanged, this, [this] {
            m_lblOut->clear();
            clrChart();
        });
        m_boxes[i] = box;
    }

    // The last two captions are empty because restoreMode fills them. Add has to stay first, as
    // buttons[0] becomes the default button, and the tab chain follows this list after the boxes.
    const QList<QPushButton*> buttons = addButtons({
        {"cmdAdd", "&Add Vectors (V1 + V2 = R)", " Gives Resultant Vector ", 120, 1320, 2535, 375,
         [this] { operate(vec::Op::Add); }},
        {"cmdSub", "&Subtract", " Gives u + (-v) ", 2745, 1320, 1455, 375, [this] { operate(vec::Op::Subtract); }},
        {"cmdDot", "D&ot Prod", " Dot product and angle ", 120, 1770, 1335, 375, [this] { operate(vec::Op::Dot); }},
        {"cmdCross", "C&ross Prod", " Cross product (z axis) ", 1545, 1770, 1335, 375,
         [this] { operate(vec::Op::Cross); }},
        {"cmdConvert", "Co&nvert", " Convert to/from Polar/Rect  ", 2970, 1770, 1230, 375, [this] { cmdConvert_Click(); }},
        {"cmdMore", "A&dditional", " Put resultant into Vector 1 ", 120, 2220, 2010, 375, [this] { cmdMore_Click(); }},
        {"cmdPrint", "&Print", " Print form ", 2190, 2220, 2010, 375, [this] { printWindow(); }},
        {"cmdType", "", " Switch between Polar and Component ", 4380, 120, 375, 2475, [this] { cmdType_Click(); }},
        {"cmdClr", "", " Clear all data ", 4860, 120, 375, 2475, [this] { cmdClr_Click(); }},
    });
    setDefaultButton(buttons[0]);

    m_lblOut = addLabel(QStringLiteral("lblOut"), QString());
    m_lblOut->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblOut->setFrameShape(QFrame::Panel);
    m_lblOut->setFrameShadow(QFrame::Sunken);
    m_lblOut->setTextInteractionFlags(Qt::TextSelectableByMouse);
    place(m_lblOut, 120, 2760, 5115, 2220);

    m_chart = new rt::ChartControl(this);
    m_chart->setObjectName(QStringLiteral("Chart"));
    place(m_chart, 5400, 120, 4320, 4380);
    // Red V1, blue V2, green resultant as the legend names them; the moved copies dashed.
    m_chart->setSeriesPen(0, rt::fromBgr(kRed), 2);
    m_chart->setSeriesPen(1, rt::fromBgr(kBlue), 2);
    m_chart->setSeriesPen(2, rt::fromBgr(kGreen), 2);
    m_chart->setSeriesPen(3, rt::fromBgr(kBlue), 1, Qt::DashLine);
    m_chart->setSeriesPen(4, rt::fromBgr(kRed), 1, Qt::DashLine);
    const char* legends[3] = {" --V1--", "--V2--", "--R--"};
    const uint32_t legendColours[3] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        m_lblLeg[i] = addLabel(QStringLiteral("lblLeg_%1").arg(i), QString::fromLatin1(legends[i]));
        rt::setForeColor(m_lblLeg[i], legendColours[i]);
        m_lblLeg[i]->setAlignment(Qt::AlignCenter);
        place(m_lblLeg[i], 5700 + 1260 * i, 4600, 1000, 285);
    }
    clrChart();

    QList<QWidget*> order(m_boxes.begin(), m_boxes.end());
    for (QPushButton* b : buttons) order << b;
    setTabChain(order);

    // Comes last because it sets captions, colours and names on labels, boxes and buttons that
    // must already exist.
    restoreMode();
}

void frmVector::restoreMode()
{
    // The buttons are tall and narrow, so their captions run one letter to a line. The lookup
    // result is used without a null test: these names must match those in the button list.
    findChild<QPushButton*>(QStringLiteral("cmdType"))->setText(QStringLiteral("&T\nY\nP\nE"));
    findChild<QPushButton*>(QStringLiteral("cmdClr"))->setText(QStringLiteral("&C\nl\ne\na\nr"));
    // Anything but "Component" (a damaged or foreign value too) opens in the default, polar.
    setMode(rt::GetSetting(kSection, kKey, kPolar) != kComponent);
}

void frmVector::saveSettings() { rt::SaveSetting(kSection, kKey, m_isPolar ? kPolar : kComponent); }

// Changes only the meaning and look of the boxes; their numbers are not converted. The caption and
// output colours swap between blue and green.
void frmVector::setMode(bool polar)
{
    m_isPolar = polar;
    m_lblLen->setText(polar ? QStringLiteral("Magnitude (r)") : QStringLiteral("X component"));
    m_lblAng->setText(polar ? QStringLiteral("Angle (a") + QChar(0xB0) + QStringLiteral(")")
                            : QStringLiteral("Y component"));
    const uint32_t captions = polar ? kBlue : kGreen;
    for (QLabel* label : {m_lblLen, m_lblAng, m_lblV1, m_lblV2}) rt::setForeColor(label, captions);
    rt::setForeColor(m_lblOut, polar ? kGreen : kBlue);
    // Each box is named by its row and column captions, which change with the mode.
    for (int i = 0; i < 4; ++i) {
        const QLabel* row = i < 2 ? m_lblV1 : m_lblV2;
        const QLabel* column = i % 2 == 0 ? m_lblLen : m_lblAng;
        // Runs after the captions are set, since it reads them back: in polar mode the last box
        // becomes "Vector 2 Angle (a°)".
        nameBy(m_boxes[i], row->text() + QLatin1Char(' ') + column->text());
    }
}

void frmVector::clrChart()
{
    for (QLabel* label : m_lblLeg) label->hide();
    m_chart->hide();
}

// Looks at the first count boxes only, 2 for vector 1 or 4 for both, and puts the focus in the
// first empty one. Text that is not a number passes and is left to the conversion.
bool frmVector::haveValues(int count, const QString& message)
{
    for (int i = 0; i < count; ++i) {
        if (m_boxes[i]->text().isEmpty()) {
            rt::dialogs().msgBox(message, rt::vbOKOnly, QStringLiteral("Error"));
            m_boxes[i]->setFocus();
            return false;
        }
    }
    return true;
}

// The old chart goes first, so a refused or failed run leaves none on show. Dot and cross products
// keep it hidden.
void frmVector::operate(vec::Op op)
{
    clrChart();
    if (!haveValues(4, QStringLiteral("You must have all values"))) return;
    try {
        vec::Typed typed;
        typed.v1First = rt::toDouble(m_boxes[R1]->text());
        typed.v2First = rt::toDouble(m_boxes[R2]->text());
        typed.v1Second = rt::toDouble(m_boxes[A1]->text());
        typed.v2Second = rt::toDouble(m_boxes[A2]->text());
        // Fills m_state as well as returning the text, so it must run before drawChart, which
        // reads its range and grid from there.
        m_lblOut->setText(vec::operate(m_state, op, m_isPolar, typed));
        if (op == vec::Op::Add || op == vec::Op::Subtract) {
            for (QLabel* label : m_lblLeg) label->show();
            drawChart();
        }
    } catch (const rt::RuntimeError& error) {
        // A chart that failed part-way would show the previous vectors.
        clrChart();
        reportError(error);
    }
}

void frmVector::drawChart()
{
    using Axis = rt::ChartControl::Axis;
    m_chart->show();
    m_chart->setAxisLabels(Axis::Y, 6, rt::fromBgr(kGreen));
    m_chart->setAxisLabels(Axis::X, 6, rt::fromBgr(kGreen));
    // Both axes run from -m to m, which keeps the origin in the middle: with m = 10 each spans -10
    // to 10.
    const double m = vec::chartRange(m_state);
    m_chart->setAxisRange(Axis::X, -m, m);
    m_chart->setAxisRange(Axis::Y, -m, m);
    m_chart->setData(vec::chartGrid(m_state));
}

// Uses vector 1 alone and writes the result to the label; the boxes and the mode stay as they are.
void frmVector::cmdConvert_Click()
{
    clrChart();
    if (!haveValues(2, QStringLiteral("You must have values for V1"))) return;
    try {
        const double first = rt::toDouble(m_boxes[R1]->text());
        const double second = rt::toDouble(m_boxes[A1]->text());
        m_lblOut->setText(vec::convert(m_state, m_isPolar, first, second));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Lets a calculation be chained by making the stored resultant the new vector 1, in the form of
// the current mode. The next run starts from the rounded text, not from the full value in m_state.
// Each change of a box also clears the output through its handler.
void frmVector::cmdMore_Click()
{
    clrChart();
    m_boxes[R2]->clear();
    m_boxes[A2]->clear();
    const double first = m_isPolar ? m_state.R3 : m_state.X3;
    const double second = m_isPolar ? m_state.A3 : m_state.Y3;
    m_boxes[R1]->setText(rt::shownRoundedText(first, 4));
    m_boxes[A1]->setText(rt::shownRoundedText(second, 4));
}

// The numbers stay and are read anew: 5 and 30 as magnitude and angle become X = 5 and Y = 30. The
// old output would no longer fit them, so it is cleared.
void frmVector::cmdType_Click()
{
    setMode(!m_isPolar);
    m_lblOut->clear();
    clrChart();
    m_boxes[R1]->setFocus();
}

// Empties what is shown; the mode and m_state are kept.
void frmVector::cmdClr_Click()
{
    clrChart();
    m_lblOut->clear();
    for (NumericBox* box : m_boxes) box->clear();
    m_boxes[R1]->setFocus();
}
