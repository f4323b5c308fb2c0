/*
 * Builds the frames, buttons, chart and boxes that the line graph windows have in common, and
 * keeps the choice between the two equation layouts. A derived window calls buildCommon first,
 * fills the frames through addBox and addFrameLabel, then calls applyColours and loadLayout. From
 * then on strEqType names the current layout, and the derived cmdGraph_Click can read it to pick
 * its boxes. Edits, layout switches and resets all reach the derived clearResults, so a result is
 * cleared once its input changes.
 */
#include "tools/graphing/LineGraphWindow.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "shell/ToolbarIcons.h"
#include "tools/graphing/GraphInput.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kBoxTip = QStringLiteral(" Enter a number or fraction ");

} // namespace

// The chart is created before any box, so a derived clearResults can rely on it. The section name
// is kept because loadLayout reads the layout under it and saveSettings writes it back.
LineGraphWindow::LineGraphWindow(int module, const QString& tagTitle, const QString& section,
                                 GraphChart::SecondSeries second)
    : ModuleWindow(module, tagTitle), m_section(section)
{
    Chart = new GraphChart(this, second);
    Chart->setObjectName(QStringLiteral("Chart"));
}

void LineGraphWindow::NumOnly(int& keyAscii) { graphing::NumOnly(keyAscii); }

// Frames and buttons get no position here; the derived window places them. It has to run before
// loadLayout and applyColours, which dereference both frames. The graph button is connected to a
// pure virtual method, so a click runs the derived window's drawing code.
void LineGraphWindow::buildCommon(const QString& typeCaption, const QString& graphPicture)
{
    fraSI = new QGroupBox(QStringLiteral("Slope/Intercept Form (y = mx + b)"), this);
    fraSI->setObjectName(QStringLiteral("fraSI"));
    fraSTD = new QGroupBox(QStringLiteral("Standard Form  (Ax + By = C)"), this);
    fraSTD->setObjectName(QStringLiteral("fraSTD"));

    cmdType = addButton(QStringLiteral("cmdType"), typeCaption);
    cmdType->setToolTip(QStringLiteral(" Switch between types of equations "));
    connect(cmdType, &QPushButton::clicked, this, &LineGraphWindow::cmdType_Click);

    cmdGraph = addButton(QStringLiteral("cmdGraph"), QString());
    cmdGraph->setToolTip(QStringLiteral(" Display graph "));
    cmdGraph->setAccessibleName(QStringLiteral("Display graph"));
    cmdGraph->setIcon(toolbarIcon(graphPicture));
    cmdGraph->setIconSize(QSize(32, 32));
    setDefaultButton(cmdGraph);
    connect(cmdGraph, &QPushButton::clicked, this, &LineGraphWindow::cmdGraph_Click);

    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdReset->setToolTip(QStringLiteral(" Reset values "));
    connect(cmdReset, &QPushButton::clicked, this, &LineGraphWindow::cmdReset_Click);

    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print form "));
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
}

NumericBox* LineGraphWindow::addBox(QWidget* frame, const QString& name, const QString& text, int left, int top)
{
    NumericBox* box = addNumericBox(name, NumericBox::decimalPipeline());
    box->setParent(frame);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    box->show();
    box->setFilter(&graphing::NumOnly);
    box->setText(text);
    box->setToolTip(kBoxTip);
    place(box, left, top, 840, 360);
    // Connected only after setText, because the design text would otherwise fire clearResults
    // while the derived window may not have created its result labels yet.
    connect(box, &QLineEdit::textChanged, this, [this] { clearResults(); });
    return box;
}

QLabel* LineGraphWindow::addFrameLabel(QWidget* frame, const QString& name, const QString& text, int left, int top,
                                       int width)
{
    QLabel* label = addLabel(name, text);
    label->setParent(frame);
    label->show();
    place(label, left, top, width, 300);
    return label;
}

void LineGraphWindow::loadLayout(const QString& handOffLayout)
{
    m_handOffLayout = handOffLayout;
    // Only "SI" and "STD" are ever written; anything else is read as the layout it shows.
    strEqType = rt::GetSetting(m_section, QStringLiteral("type"), QStringLiteral("SI")) == u"SI"
                    ? QStringLiteral("SI")
                    : QStringLiteral("STD");
    showLayout(strEqType == u"SI");
}

void LineGraphWindow::showHandOffLayout()
{
    // Overrides the stored choice and draws at once, so the handed-over values must already be in
    // their boxes.
    strEqType = m_handOffLayout;
    showLayout(strEqType == u"SI");
    cmdGraph_Click();
}

void LineGraphWindow::showLayout(bool slopeIntercept)
{
    fraSI->setVisible(slopeIntercept);
    fraSTD->setVisible(!slopeIntercept);
}

void LineGraphWindow::applyColours()
{
    rt::setBackColor(this, 0x8000);
    for (QGroupBox* frame : {fraSI, fraSTD}) {
        rt::setBackColor(frame, 0x8000);
        rt::setForeColor(frame, 0xFFFF00);
    }
    // findChildren finds only the controls that exist at this moment; one added later would keep
    // its default colours.
    for (QLabel* label : findChildren<QLabel*>()) rt::setForeColor(label, 0x80FFFF);
    for (NumericBox* box : findChildren<NumericBox*>()) {
        rt::setBackColor(box, 0xC0FFFF);
        rt::setForeColor(box, QColor(Qt::black));
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        rt::setBackColor(button, 0xC000);
        rt::setForeColor(button, QColor(Qt::black));
    }
}

void LineGraphWindow::cmdType_Click()
{
    // Only the layout flips. The boxes of the frame being hidden keep their text, and nothing is
    // converted from one form to the other.
    clearResults();
    if (strEqType == u"SI") {
        strEqType = QStringLiteral("STD");
        showLayout(false);
    } else if (strEqType == u"STD") {
        strEqType = QStringLiteral("SI");
        showLayout(true);
    }
}

void LineGraphWindow::cmdReset_Click()
{
    for (const auto& [box, text] : designTexts()) box->setText(text);
    // Needed even after the setText calls: a box already holding its design text emits no
    // textChanged, so resetting unedited boxes would leave the old results showing.
    clearResults();
}

bool LineGraphWindow::checkB(double b, NumericBox* bBox)
{
    // Callers divide by B next, so they must stop when this returns false.
    if (b != 0) return true;
    rt::dialogs().msgBox(QStringLiteral("Coefficient B can't be zero"), rt::vbOKOnly, QStringLiteral("Error in Input"));
    bBox->setFocus();
    return false;
}

std::optional<int> LineGraphWindow::ladder(double v)
{
    // An empty result means that the caller has no axis range and must not draw; the user has
    // already been told.
    const std::optional<int> n = graphing::AxisLadder(v);
    if (!n) errorBox(QStringLiteral("Y-intercept too large"));
    return n;
}

void LineGraphWindow::saveSettings()
{
    // isVisibleTo(this) tells whether the frame would show if the window did, so the answer holds
    // even when the window itself is hidden.
    rt::SaveSetting(m_section, QStringLiteral("type"), fraSI->isVisibleTo(this) ? QStringLiteral("SI") : QStringLiteral("STD"));
}
