/*
 * Builds the shared frame of a triangle window and runs its buttons. A window adds its rows, which
 * pair each input box with a marker in the drawing, and calls finishLayout() once all rows and
 * buttons exist. Calculate hands the box texts to solve() and gets back a solution indexed the
 * same way, so the order in which boxes are added matters. The background colour of a box is the
 * state that marks its value as typed or computed.
 */
#include "tools/triangles_geometry/TriangleWindow.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "shell/LabelClick.h"
#include "tools/triangles_geometry/TriangleDrawing.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Layout in twips: a column of rows on the left, the drawing on the right, buttons below.
constexpr int kMargin = 120;
constexpr int kCaptionWidth = 1215;
constexpr int kBoxLeft = 1380;
constexpr int kBoxWidth = 1215;
constexpr int kDegreeLeft = 2640;
constexpr int kFirstRowTop = 540;
constexpr int kRowStep = 420;
constexpr int kRowHeight = 315;
constexpr int kDrawingLeft = 3120;
constexpr int kDrawingWidth = 4500;
constexpr int kDrawingHeight = 3255;
constexpr int kButtonTop = kMargin + kDrawingHeight + 180;
constexpr int kButtonWidth = 1140;
constexpr int kButtonGap = 60;
constexpr int kButtonHeight = 375;
constexpr int kWidth = kDrawingLeft + kDrawingWidth + kMargin;
constexpr int kHeight = kButtonTop + kButtonHeight + 150;

} // namespace

TriangleWindow::TriangleWindow(int moduleNumber, const QString& tagTitle, const QString& caption)
    : ModuleWindow(moduleNumber, tagTitle)
{
    setWindowTitle(caption);
    setDesignSize(kWidth, kHeight);

    m_drawing = new TriangleDrawing(this);
    place(m_drawing, kDrawingLeft, kMargin, kDrawingWidth, kDrawingHeight);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    place(line, kDrawingLeft - 90, kMargin, 30, kDrawingHeight);
    m_separator = line;

    m_lblGiven = addLabel(QStringLiteral("lblGiven"), QStringLiteral(" Given "));
    m_lblCalc = addLabel(QStringLiteral("lblCalc"), QStringLiteral(" Calculated "));
    colour(m_lblGiven, kInputColour);
    colour(m_lblCalc, kCalcLegendColour);
    // The legend stays hidden until a calculation succeeds; it gets its place in finishLayout(),
    // when the number of rows is known.
    m_lblGiven->hide();
    m_lblCalc->hide();

    auto* cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    auto* cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset All"));
    auto* cmdRstClc = addButton(QStringLiteral("cmdRstClc"), QStringLiteral("Reset Calc&d"));
    auto* cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    m_buttons = {cmdCalc, cmdReset, cmdRstClc, cmdPrint};
    connect(cmdCalc, &QPushButton::clicked, this, &TriangleWindow::cmdCalc_Click);
    connect(cmdReset, &QPushButton::clicked, this, &TriangleWindow::cmdReset_Click);
    connect(cmdRstClc, &QPushButton::clicked, this, &TriangleWindow::cmdRstClc_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &TriangleWindow::printWindow);
    setDefaultButton(cmdCalc);
}

void TriangleWindow::colour(QWidget* control, uint32_t bgr) { rt::setBackColor(control, bgr); }

QLabel* TriangleWindow::addInstruction(const QString& name, const QString& text)
{
    QLabel* label = addLabel(name, text);
    place(label, kMargin, kMargin, kDrawingLeft - 2 * kMargin, 285);
    return label;
}

QLabel* TriangleWindow::addHelpInstruction(const QString& text, const QString& tooltip)
{
    m_help = addInstruction(QStringLiteral("lblEnter"), text);
    m_help->setCursor(Qt::WhatsThisCursor);
    m_help->setToolTip(tooltip);
    m_help->adjustSize();
    // Reachable from the keyboard too: last in tab order (finishLayout), Space or Enter shows the help.
    onLabelClick(m_help, [this] { showHelp(); }, LabelTabStop::Yes);
    return m_help;
}

// Returns the top of the next row and takes that row: the first call gives 540, the second 960.
// Box rows and label rows share the counter, so they stack in the order they are added.
int TriangleWindow::nextRowTop() { return kFirstRowTop + kRowStep * m_rows++; }

NumericBox* TriangleWindow::addBoxRow(const QString& boxName, const QString& caption, QLabel* marker,
                                      const QString& degreeLabel, const QString& captionName)
{
    const int top = nextRowTop();
    QLabel* label = addLabel(captionName, caption);
    place(label, kMargin, top + 30, kCaptionWidth, kRowHeight - 30);
    NumericBox* box = addNumericBox(boxName, {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Digits});
    box->setEditStateOnFocus(true);
    place(box, kBoxLeft, top, kBoxWidth, kRowHeight);
    nameBy(box, label);
    if (!degreeLabel.isEmpty()) place(addLabel(degreeLabel, tri::degreeSign()), kDegreeLeft, top + 30, 300, kRowHeight - 30);

    colour(box, kInputColour);
    colour(marker, kInputColour);
    // A change of the text, typed or set by code, puts the pair back in the input colour. A
    // computed value that the user edits therefore counts as typed from then on.
    connect(box, &QLineEdit::textChanged, this, [box, marker] {
        colour(box, kInputColour);
        colour(marker, kInputColour);
    });
    // The position in m_pairs is the box's index in the texts given to solve() and in the boxes it
    // returns.
    m_pairs.push_back({box, marker});
    return box;
}

QLabel* TriangleWindow::addLabelRow(const QString& labelName, const QString& caption, const QString& text,
                                    const QString& degreeLabel)
{
    // An output label takes a row but joins no pair, so Calculate and the two resets do not touch
    // it themselves; the hooks for extras are the place for that.
    const int top = nextRowTop() + 30;
    place(addLabel(QString(), caption), kMargin, top, kCaptionWidth, kRowHeight - 30);
    QLabel* label = addLabel(labelName, text);
    place(label, kBoxLeft, top, kBoxWidth, kRowHeight - 30);
    if (!degreeLabel.isEmpty()) place(addLabel(degreeLabel, tri::degreeSign()), kDegreeLeft, top, 300, kRowHeight - 30);
    return label;
}

QPushButton* TriangleWindow::addExtraButton(const QString& name, const QString& caption)
{
    QPushButton* button = addButton(name, caption);
    m_buttons.push_back(button);
    return button;
}

void TriangleWindow::finishLayout()
{
    // m_rows now counts the rows in use, so this is the row below the last one. With four rows it
    // is 540 + 4 * 420 = 2220.
    const int legendTop = kFirstRowTop + kRowStep * m_rows;
    place(m_lblGiven, kMargin, legendTop, 900, 255);
    place(m_lblCalc, kMargin + 1020, legendTop, 1300, 255);

    int left = kMargin;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // A last button beyond the four standard ones takes the rest of the width. With five
        // buttons, left is 120 + 4 * 1200 = 4920 and the width is 7740 - 120 - 4920 = 2700.
        const bool last = i + 1 == m_buttons.size() && i >= 4;
        const int width = last ? kWidth - kMargin - left : kButtonWidth;
        place(m_buttons[i], left, kButtonTop, width, kButtonHeight);
        left += kButtonWidth + kButtonGap;
    }

    QList<QWidget*> chain;
    for (const Pair& pair : m_pairs) chain << pair.box;
    for (QPushButton* button : m_buttons) chain << button;
    if (m_help) chain << m_help;
    setTabChain(chain);
}

void TriangleWindow::calculationFailed(const rt::RuntimeError& error) { reportError(error); }

void TriangleWindow::cmdCalc_Click()
{
    QStringList texts;
    for (const Pair& pair : m_pairs) texts << pair.box->text();

    // Everything is computed and every text formed before the first box is written, so a
    // failure leaves the window as it was.
    tri::Solution solution;
    QStringList written;
    try {
        solution = solve(texts);
        // A text is made for every box of the solution, untouched ones too, so that written and
        // solution.boxes keep the same index.
        if (solution.solved())
            for (const tri::BoxValue& value : solution.boxes) written << tri::boxText(value, sidePlaces());
    } catch (const rt::RuntimeError& error) {
        calculationFailed(error);
        return;
    }
    // Help and refusal both return before anything is written, so the boxes and an earlier result
    // stay as they were. Help wins if both are set.
    if (solution.showHelp) {
        showHelp();
        return;
    }
    if (!solution.refusal.isEmpty()) {
        errorBox(solution.refusal);
        return;
    }

    // Writing a text recolours its box through the change handler, so colours come last.
    for (size_t i = 0; i < m_pairs.size() && i < solution.boxes.size(); ++i)
        if (solution.boxes[i].kind != tri::BoxValue::Untouched) m_pairs[i].box->setText(written[int(i)]);
    // Runs after the box texts and before the computed colours, so a text written to a box here
    // cannot wipe out such a colour.
    writeExtras(solution);
    for (size_t i = 0; i < m_pairs.size() && i < solution.boxes.size(); ++i) {
        if (!solution.boxes[i].computed) continue;
        colour(m_pairs[i].box, kComputedColour);
        colour(m_pairs[i].marker, kComputedColour);
    }
    colourExtras(solution);
    m_lblCalc->show();
    m_lblGiven->show();
}

void TriangleWindow::cmdReset_Click()
{
    for (const Pair& pair : m_pairs) pair.box->clear();
    resetAllExtras();
    // clear() signals a change only if the box held text, so the colours are set here as well for
    // boxes that were already empty.
    for (const Pair& pair : m_pairs) colour(pair.box, kInputColour);
    for (const Pair& pair : m_pairs) colour(pair.marker, kInputColour);
    m_lblCalc->hide();
    m_lblGiven->hide();
}

void TriangleWindow::cmdRstClc_Click()
{
    // The colour alone tells a computed box from a typed one.
    for (const Pair& pair : m_pairs) {
        // A box edited after the calculation has lost the computed colour and is kept.
        if (rt::backColor(pair.box) != rt::fromBgr(kComputedColour)) continue;
        colour(pair.box, kInputColour);
        colour(pair.marker, kInputColour);
        pair.box->clear();
    }
    resetCalcdExtras();
}
