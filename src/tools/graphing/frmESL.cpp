/*
 * Turns two points, or a slope and a point, into the equation of a line and offers the result to
 * the line graph. InType selects the visible frame and the boxes that cmdCalc_Click reads; the
 * arithmetic itself is left to the functions in the graphing namespace. A successful calculation
 * stores slope and yint, which cmdGraph_Click later passes on as text. Edits, a change of input
 * type and a reset blank the equation, disable the graph button and hide the label for more
 * information, so those two stored numbers can't be sent on after the input has changed.
 */
#include "tools/graphing/frmESL.h"

#include "platform/CheckedMath.h"
#include "platform/ControlColours.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "shell/HandOff.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "shell/WindowKeys.h"
#include "tools/graphing/EslCalc.h"
#include "tools/graphing/GraphInput.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using boxes::exactFraction;

namespace {

// Stands in the equation label whenever there is no current result; every path that discards a
// result puts it back.
const QString kBlank = QString::fromLatin1(graphing::kEslBlank);

} // namespace

frmESL::frmESL() : ModuleWindow(29, QStringLiteral("Determine the Equation of a Straight Line"))
{
    setObjectName(QStringLiteral("frmESL"));
    setWindowTitle(QStringLiteral("   Equation of a Straight Line"));
    setDesignSize(6840, 3060);

    buildFrames();
    buildButtons();

    lblEqn = addLabel(QStringLiteral("lblEqn"), kBlank);
    lblEqn->setFont(QFont(QStringLiteral("Arial"), 24));
    lblEqn->setAlignment(Qt::AlignCenter);
    place(lblEqn, 120, 1740, 4800, 720);
    lblMore = addLabel(QStringLiteral("lblMore"), QStringLiteral("Click for more info"));
    lblMore->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    lblMore->setAlignment(Qt::AlignCenter);
    // Reachable from the keyboard too: Tab to it, then Enter or Space.
    onLabelClick(lblMore, [this] { lblMore_Click(); }, LabelTabStop::Yes);
    place(lblMore, 120, 2520, 4800, 420);
    lblMore->hide();

    // Boxes of both layouts are in one chain. Qt passes over hidden widgets when tabbing, so only
    // those of the visible frame are reached.
    setTabChain({txtX1, txtY1, txtX2, txtY2, txtM, txtX, txtY, cmdCalc, cmdType, cmdGraph, cmdReset, cmdPrint, lblMore});

    rt::setBackColor(this, 0x8000);
    for (QGroupBox* frame : {framePP, framePS}) {
        rt::setBackColor(frame, 0x8000);
        rt::setForeColor(frame, 0xFFFF);
    }
    // Comes after both build methods and the two result labels, since findChildren colours only
    // what already exists.
    for (QLabel* label : findChildren<QLabel*>()) rt::setForeColor(label, 0xFFFF);
    for (NumericBox* box : findChildren<NumericBox*>()) rt::setForeColor(box, QColor(Qt::black));

    // Only "PP" and "PS" are ever written; anything else is read as the default.
    InType = rt::GetSetting(QStringLiteral("ESL"), QStringLiteral("type"), QStringLiteral("PP")) == u"PS"
                 ? QStringLiteral("PS")
                 : QStringLiteral("PP");
    // There is no slope or intercept to send until a calculation has succeeded.
    cmdGraph->setEnabled(false);
    showLayout(InType == u"PP");
}

void frmESL::buildFrames()
{
    framePP = new QGroupBox(QStringLiteral("Point / Point"), this);
    framePP->setObjectName(QStringLiteral("framePP"));
    framePS = new QGroupBox(QStringLiteral("Slope / Point"), this);
    framePS->setObjectName(QStringLiteral("framePS"));
    // Both frames take the same rectangle, so showLayout must keep exactly one of them visible.
    place(framePP, 120, 60, 4800, 1500);
    place(framePS, 120, 60, 4800, 1500);

    auto label = [this](QGroupBox* frame, const QString& name, const QString& text, int left, int top, int width) {
        QLabel* l = addLabel(name, text);
        l->setParent(frame);
        // Changing the parent hides a widget in Qt, so each label and box is shown again
        // explicitly.
        l->show();
        l->setAlignment(Qt::AlignCenter);
        place(l, left, top, width, 300);
        return l;
    };
    auto box = [this, &label](QGroupBox* frame, const QString& name, const QString& caption, int left) {
        NumericBox* b = addNumericBox(name, NumericBox::decimalPipeline());
        b->setParent(frame);
        b->show();
        b->setFilter(&graphing::NumOnly);
        place(b, left, 660, 840, 360);
        // The caption is created from the box's own name, so txtX1 gets a label called
        // txtX1Caption, centred over a box of the same width.
        nameBy(b, label(frame, name + QStringLiteral("Caption"), caption, left, 330, 840));
        connect(b, &QLineEdit::textChanged, this, &frmESL::inputChanged);
        return b;
    };
    // "(" box "," box ")" for a point whose boxes start at `left`.
    auto point = [&label](QGroupBox* frame, const QString& prefix, int left) {
        // Each box is 840 wide and the second starts 960 after the first, which leaves 120 for the
        // comma. With left = 300 the boxes start at 300 and 1260, the opening bracket at 120, the
        // comma at 1140 and the closing bracket at 2220. The box positions passed below have to
        // keep that 960 step.
        label(frame, prefix + QStringLiteral("Open"), QStringLiteral("("), left - 180, 690, 180);
        label(frame, prefix + QStringLiteral("Comma"), QStringLiteral(","), left + 840, 690, 120);
        label(frame, prefix + QStringLiteral("Close"), QStringLiteral(")"), left + 1920, 690, 180);
    };

    point(framePP, QStringLiteral("lblP1"), 300);
    txtX1 = box(framePP, QStringLiteral("txtX1"), QStringLiteral("X 1"), 300);
    txtY1 = box(framePP, QStringLiteral("txtY1"), QStringLiteral("Y 1"), 1260);
    point(framePP, QStringLiteral("lblP2"), 2640);
    txtX2 = box(framePP, QStringLiteral("txtX2"), QStringLiteral("X 2"), 2640);
    txtY2 = box(framePP, QStringLiteral("txtY2"), QStringLiteral("Y 2"), 3600);

    txtM = box(framePS, QStringLiteral("txtM"), QStringLiteral("Slope"), 120);
    point(framePS, QStringLiteral("lblP"), 1500);
    txtX = box(framePS, QStringLiteral("txtX"), QStringLiteral("X"), 1500);
    txtY = box(framePS, QStringLiteral("txtY"), QStringLiteral("Y"), 2460);
}

void frmESL::buildButtons()
{
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdType = addButton(QStringLiteral("cmdType"), QStringLiteral("Input &Type"));
    cmdType->setToolTip(QStringLiteral(" Alternate between point/point & point/slope"));
    cmdGraph = addButton(QStringLiteral("cmdGraph"), QStringLiteral("&Graph"));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    // Each button is 420 high and the step is 540, which leaves gaps of 120: the tops run 120,
    // 660, 1200, 1740 and 2280.
    int top = 120;
    for (QPushButton* b : {cmdCalc, cmdType, cmdGraph, cmdReset, cmdPrint}) {
        place(b, 5040, top, 1680, 420);
        top += 540;
    }
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmESL::cmdCalc_Click);
    connect(cmdType, &QPushButton::clicked, this, &frmESL::cmdType_Click);
    connect(cmdGraph, &QPushButton::clicked, this, &frmESL::cmdGraph_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmESL::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
}

void frmESL::NumOnly(int& keyAscii) { graphing::NumOnly(keyAscii); }

void frmESL::showLayout(bool pointPoint)
{
    framePP->setVisible(pointPoint);
    framePS->setVisible(!pointPoint);
}

// Runs on each change of text in a box. The slope and yint fields keep their old values, and
// disabling the graph button is what stops them from being used.
void frmESL::inputChanged()
{
    lblEqn->setText(kBlank);
    cmdGraph->setEnabled(false);
    lblMore->hide();
}

// On failure value is left as the caller set it, so the result must be checked before the number
// is used.
bool frmESL::readCoordinate(NumericBox* box, float& value)
{
    double read = 0;
    if (!readFraction(box->text(), read)) return false;
    value = rt::toSingle(read);
    return true;
}

void frmESL::cmdCalc_Click()
{
    // Drops the details of the previous line first, so that an early return below doesn't leave
    // them attached to input that gave no result.
    setMoreInfo(QString());
    try {
        graphing::EslResult r;
        // After a message of FractVal no equation is written: the box holds no value.
        if (InType == u"PP") {
            // Blank boxes are tested before any is read, so incomplete input gets one message
            // about the points as a whole.
            if (txtX1->text().isEmpty() || txtY1->text().isEmpty() || txtX2->text().isEmpty()
                || txtY2->text().isEmpty()) {
                errorBox(QStringLiteral("Must have coordinates for two points"));
                return;
            }
            float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            // The reads act as a gate: they stop at the first box that fails, in the order x1, x2,
            // y1, y2, so one message appears at most. The equation below is worked out from the
            // exact fractions in the same boxes, not from these rounded singles.
            if (!readCoordinate(txtX1, x1) || !readCoordinate(txtX2, x2) || !readCoordinate(txtY1, y1)
                || !readCoordinate(txtY2, y2))
                return;
            r = graphing::eslFromPoints(exactFraction(txtX1), exactFraction(txtY1), exactFraction(txtX2),
                                        exactFraction(txtY2));
        } else {
            if (txtX->text().isEmpty() || txtY->text().isEmpty() || txtM->text().isEmpty()) {
                errorBox(QStringLiteral("Must have slope and coordinates for a point"));
                return;
            }
            float x = 0, y = 0;
            double m = 0;
            // The slope is read as a double, without the narrowing to single that the coordinates
            // go through.
            if (!readCoordinate(txtX, x) || !readCoordinate(txtY, y) || !readFraction(txtM->text(), m)) return;
            r = graphing::eslFromPointSlope(exactFraction(txtX), exactFraction(txtY), exactFraction(txtM));
        }
        lblEqn->setText(r.equation);
        // A vertical line has no slope or intercept, so only its equation is shown. The graph
        // button and the label for more information stay as the last edit left them, disabled and
        // hidden.
        if (r.vertical) return;
        // For the points (1, 2) and (3, 8) the slope is 6 / 2 = 3 and the intercept is 2 - 3 = -1.
        slope = r.slope;
        yint = r.yint;
        // A result that can't be graphed still gets its equation and further details; just the
        // hand-off stays disabled.
        if (r.graphable) cmdGraph->setEnabled(true);
        setMoreInfo(r.moreInfo);
        lblMore->show();
    } catch (const rt::RuntimeError& error) {
        // Clears the details again, as the error may have come after they were set.
        setMoreInfo(QString());
        reportError(error);
    }
}

void frmESL::cmdType_Click()
{
    // Taken before InType changes, because both the new type and the new layout are derived from
    // the old one.
    const bool toPointSlope = InType == u"PP";
    InType = toPointSlope ? QStringLiteral("PS") : QStringLiteral("PP");
    showLayout(!toPointSlope);
    // The focus goes to the first box of the layout now shown, even from the button itself.
    windowkeys::focusFirstControl(this);
    // Switching the layout changes no box text, so inputChanged doesn't fire and the old result
    // has to be cleared here.
    lblEqn->setText(kBlank);
    cmdGraph->setEnabled(false);
    lblMore->hide();
}

void frmESL::cmdReset_Click()
{
    for (NumericBox* box : {txtX1, txtY1, txtX2, txtY2, txtM, txtX, txtY}) box->clear();
    // Clearing a box that is already empty emits no textChanged, so the result is blanked
    // explicitly and not left to inputChanged.
    lblEqn->setText(kBlank);
    cmdGraph->setEnabled(false);
    (framePP->isVisibleTo(this) ? txtX1 : txtM)->setFocus();
    lblMore->hide();
}

void frmESL::cmdGraph_Click()
{
    // The line graph receives these rounded texts, not the stored doubles, so its line can differ
    // slightly from the equation shown here. The two target boxes belong to its slope-intercept
    // frame, the layout which that window selects for a hand-off.
    const QString slopeText = rt::shownRoundedText(slope, 3);
    const QString yintText = rt::shownRoundedText(yint, 3);
    ToolHandOff(this, {QStringLiteral("frmGraph"), true, HandOffPlacement::BeforeWrites,
                       {{QStringLiteral("txtMN"), slopeText}, {QStringLiteral("txtBN"), yintText}}});
}

void frmESL::lblMore_Click() { showOwnMoreInfo(); }

void frmESL::saveSettings()
{
    // The visible frame decides what is stored. Asking relative to this window keeps the answer
    // right even if the window is already hidden.
    rt::SaveSetting(QStringLiteral("ESL"), QStringLiteral("type"),
                    framePP->isVisibleTo(this) ? QStringLiteral("PP") : QStringLiteral("PS"));
}
