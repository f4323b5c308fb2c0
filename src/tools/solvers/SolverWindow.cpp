/*
 * Builds a solver's window from its solver::Tool description and runs it. The constructor creates
 * options, rows and buttons; restoreEquation then selects the saved equation through optEqn_Click,
 * which sets the visible rows, the captions and the letter in strType, and empties the boxes.
 * Calculate passes the texts and visibility to solver::calculate, with callbacks into solve and
 * MarkResult, and acts on the Outcome. One row number indexes txtIn, lblIn, cmdClr and the
 * description's rows alike. Red text is shared state: it marks the answer, and keySweep looks for
 * it on the next key.
 */
#include "tools/solvers/SolverWindow.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/KeyFilters.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/BoxReading.h"
#include "shell/Choice.h"
#include "shell/Module1.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using solver::kBlack;
using solver::kRed;
using solver::kYellow;

namespace {

// Stored under the tool's section, so solvers with different sections remember their equations
// separately.
const QString kKey = QStringLiteral("EType");

// Keys that reach a box's key handler: a character typed without a command modifier, Enter
// (which presses Calculate), Tab (which moves on) and Delete (an editing key) excepted.
bool reachesKeyHandler(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (event->key() == Qt::Key_Backspace) return true;
    // Delete can carry a one-character control text, which would pass the length test below, so it
    // is turned away by its key code first.
    if (event->key() == Qt::Key_Delete) return false;
    const QString text = event->text();
    // Arrows, function keys and bare modifiers carry no text and stop here.
    if (text.size() != 1) return false;
    const QChar c = text.at(0);
    return c != u'\t' && c != u'\r' && c != u'\n';
}

} // namespace

void SolverWindow::placeIn(QWidget* control, const solver::Place& p)
{
    control->setGeometry(rt::twipsToPixels(p.left), rt::twipsToPixels(p.top), rt::twipsToPixels(p.width),
                         rt::twipsToPixels(p.height));
}

QWidget* SolverWindow::addLineTo(QWidget* parent, const QString& name, const solver::Line& line)
{
    auto* rule = new QWidget(parent);
    rule->setObjectName(name);
    rt::setBackColor(rule, line.colour);
    const int thickness = std::max(1, line.width);
    const int x1 = rt::twipsToPixels(std::min(line.x1, line.x2));
    const int y1 = rt::twipsToPixels(std::min(line.y1, line.y2));
    const int w = rt::twipsToPixels(std::abs(line.x2 - line.x1));
    const int h = rt::twipsToPixels(std::abs(line.y2 - line.y1));
    // Ends are in twips but thickness is in pixels, centred on the line: a horizontal line of
    // width 2 at pixel 100 starts at 99. Anything whose height converts to more than zero pixels
    // is drawn as a vertical line at the smaller x.
    if (h == 0)
        rule->setGeometry(x1, y1 - thickness / 2, std::max(w, 1), thickness);
    else
        rule->setGeometry(x1 - thickness / 2, y1, thickness, std::max(h, 1));
    // Puts the line behind its sibling widgets, so that it covers none of them.
    rule->lower();
    return rule;
}

// The base class is initialised before the members, so module and tagTitle are read before the
// description is moved into m_tool. orderTabs comes last because it gathers the widgets that the
// build steps create.
SolverWindow::SolverWindow(solver::Tool tool, QWidget* parent)
    : ModuleWindow(tool.module, tool.tagTitle, parent), m_tool(std::move(tool))
{
    setObjectName(m_tool.windowClass);
    setWindowTitle(m_tool.caption);
    const solver::Layout& look = m_tool.layout;
    setDesignSize(look.width, look.height);
    rt::setBackColor(this, look.back);
    intUnk = m_tool.sentinel;
    buildOptions();
    buildRows();
    if (look.line) addLineTo(this, QStringLiteral("Line1"), *look.line);
    buildButtons();
    orderTabs();
}

void SolverWindow::applyFont(QWidget* control, const solver::Font& font)
{
    QFont f(font.family);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    control->setFont(f);
}

void SolverWindow::buildOptions()
{
    const solver::Layout& look = m_tool.layout;
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFlat(true);
    rt::setBackColor(Frame1, look.back);
    placeIn(Frame1, look.frame);
    for (int i = 0; i < int(m_tool.equations.size()); ++i) {
        const solver::Equation& equation = m_tool.equations[size_t(i)];
        auto* option = new QRadioButton(equation.caption, Frame1);
        option->setObjectName(QStringLiteral("optEqn_%1").arg(i));
        option->setToolTip(equation.tooltip);
        applyFont(option, look.optionFont);
        rt::setBackColor(option, look.back);
        rt::setForeColor(option, m_tool.optionColour);
        placeIn(option, look.options.at(i));
        optEqn.push_back(option);
    }
    // Checked before the handlers are connected, because optEqn_Click works on rows and buttons
    // that do not exist yet at this point. The equation proper is set later by restoreEquation.
    if (!optEqn.empty()) optEqn.front()->setChecked(true);
    // Chosen by a click or from code, as an option's click handler runs.
    for (int i = 0; i < int(optEqn.size()); ++i) choice::onChosen(optEqn[size_t(i)], this, [this, i] { optEqn_Click(i); });
}

void SolverWindow::buildRows()
{
    const solver::Layout& look = m_tool.layout;
    for (int k = 0; k < int(m_tool.rows.size()); ++k) {
        const solver::Row& row = m_tool.rows[size_t(k)];
        NumericBox* box =
            addNumericBox(QStringLiteral("txtIn_%1").arg(k), NumericBox::standardPipeline(NumericBox::Filter));
        box->setFilter(&SolverWindow::NumOnly);
        boxes::setPastesLeaveNumbers(box);
        box->setAlignment(Qt::AlignCenter);
        applyFont(box, look.boxFont);
        rt::setBackColor(box, look.boxBack);
        rt::setForeColor(box, kBlack);
        placeIn(box, look.boxes.at(k));
        // Lets eventFilter see a key before the box does, so the earlier answer is settled before
        // the new character arrives.
        box->installEventFilter(this);
        txtIn.push_back(box);

        QLabel* label = addLabel(QStringLiteral("lblIn_%1").arg(k), row.caption);
        label->setToolTip(row.tooltip);
        applyFont(label, look.labelFont);
        rt::setForeColor(label, look.labelColour);
        placeIn(label, look.labels.at(k));
        label->installEventFilter(this);  // a click gives the focus to the box
        nameBy(box, label);
        lblIn.push_back(label);

        QPushButton* clear = addButton(QStringLiteral("cmdClr_%1").arg(k), QStringLiteral("X"));
        clear->setToolTip(QStringLiteral(" Clear Value "));
        clear->setAccessibleName(QStringLiteral("Clear Value"));
        // The button never takes the focus itself; cmdClr_Click sends it to the row's box, ready
        // for a new value.
        clear->setFocusPolicy(Qt::NoFocus);
        applyFont(clear, {QStringLiteral("MS Sans Serif"), 8.25, true});
        rt::setBackColor(clear, look.clearBack);
        placeIn(clear, look.clears.at(k));
        connect(clear, &QPushButton::clicked, this, [this, k] { cmdClr_Click(k); });
        cmdClr.push_back(clear);
    }
}

void SolverWindow::styleCommand(QPushButton* button) const
{
    applyFont(button, m_tool.layout.buttonFont);
    rt::setBackColor(button, m_tool.layout.buttonBack);
}

void SolverWindow::buildButtons()
{
    const solver::Layout& look = m_tool.layout;
    const QList<QPushButton*> buttons = addButtons({
        {"cmdClear", "C&lear All", "", look.clearLeft, look.buttonTop, look.clearWidth, look.buttonHeight,
         [this] { cmdClear_Click(); }},
        {"cmdCalc", "&Calculate", "", look.calcLeft, look.buttonTop, look.calcWidth, look.buttonHeight,
         [this] { cmdCalc_Click(); }},
        {"cmdPrint", "&Print", "", look.printLeft, look.buttonTop, look.printWidth, look.buttonHeight,
         [this] { cmdPrint_Click(); }},
    });
    // Taken by position, so these indexes must follow the order of the list above.
    cmdClear = buttons[0];
    cmdCalc = buttons[1];
    cmdPrint = buttons[2];
    for (QPushButton* button : buttons) styleCommand(button);
    cmdPrint->setEnabled(false);
    setDefaultButton(cmdCalc);
}

QPushButton* SolverWindow::addCommandButton(const QString& name, const QString& caption, const QString& tooltip,
                                            const solver::Place& place)
{
    QPushButton* button = addButton(name, caption);
    button->setToolTip(tooltip);
    styleCommand(button);
    placeIn(button, place);
    m_extraButtons.push_back(button);
    // The chain is rebuilt for each added button, which places it after Clear All and before Print
    // in the order of adding.
    orderTabs();
    return button;
}

QPushButton* SolverWindow::addUnitsButton(const QStringList& lines, const solver::Place& place, int fontPoints)
{
    QPushButton* button = addCommandButton(QStringLiteral("cmdUnits"), QStringLiteral("&Units"),
                                           QStringLiteral(" Convenient Unit Conversions "), place);
    // The click handler keeps its own copy of the joined text, so the caller's list need not
    // outlive this call.
    const QString text = lines.join(QStringLiteral("\r\n"));
    connect(button, &QPushButton::clicked, this, [this, text, fontPoints] {
        setMoreInfo(text);
        showOwnMoreInfo(fontPoints);
    });
    return button;
}

void SolverWindow::orderTabs()
{
    std::vector<QWidget*> order(txtIn.begin(), txtIn.end());
    order.push_back(cmdCalc);
    order.push_back(cmdClear);
    order.insert(order.end(), m_extraButtons.begin(), m_extraButtons.end());
    order.push_back(cmdPrint);
    order.insert(order.end(), optEqn.begin(), optEqn.end());
    setTabChain(order);
}

void SolverWindow::setCaption(int row, const QString& text)
{
    lblIn[size_t(row)]->setText(text);
    nameBy(txtIn[size_t(row)], text);
}

// The equation is restored after construction has finished. The window is returned without a
// parent, so its lifetime is in the caller's hands.
SolverWindow* SolverWindow::open(solver::Tool tool)
{
    auto* window = new SolverWindow(std::move(tool));
    window->restoreEquation();
    return window;
}

void SolverWindow::restoreEquation()
{
    strType = rt::GetSetting(m_tool.section, kKey, QStringLiteral("A"));
    // A stored letter of no equation (a damaged or foreign store) opens the first equation.
    int index = m_tool.equationOf(strType);
    // optEqn_Click then overwrites the unmatched letter in strType with that of the equation
    // opened, and saveSettings stores this one. At least one equation must exist for index 0 to be
    // valid.
    if (index < 0) index = 0;
    choice::choose(optEqn[size_t(index)], [this, index] { optEqn_Click(index); });
}

void SolverWindow::saveSettings() { rt::SaveSetting(m_tool.section, kKey, strType); }

std::optional<solver::Answer> SolverWindow::solve(QChar letter, int unknown, const solver::Values& v)
{
    return m_tool.solve(letter, unknown, v);
}

void SolverWindow::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }

// Needs an entry in shown for every row, since the vector is indexed without a check.
void SolverWindow::ShowFields(const std::vector<bool>& shown)
{
    for (size_t k = 0; k < txtIn.size(); ++k) {
        txtIn[k]->setVisible(shown[k]);
        lblIn[k]->setVisible(shown[k]);
        cmdClr[k]->setVisible(shown[k]);
    }
}

void SolverWindow::ResetColors()
{
    for (NumericBox* box : txtIn) rt::setForeColor(box, kBlack);
}

void SolverWindow::MarkResult(int row)
{
    ResetColors();
    // The colour is more than decoration: keySweep recognises the answer by it, so a change of
    // colour here must be made there too.
    rt::setForeColor(txtIn[size_t(row)], kRed);
}

void SolverWindow::HighlightEqn(int index)
{
    for (QRadioButton* option : optEqn) rt::setForeColor(option, m_tool.optionColour);
    if (index >= 0 && index < int(optEqn.size())) rt::setForeColor(optEqn[size_t(index)], kYellow);
}

void SolverWindow::optEqn_Click(int index)
{
    if (index >= 0 && index < int(m_tool.equations.size())) {
        ShowFields(m_tool.shownRows(index));
        // Rows absent from this list keep the caption of the equation chosen before, so equations
        // that share a row under different names must each list it.
        for (const auto& [row, text] : m_tool.equations[size_t(index)].captions) setCaption(row, text);
        strType = m_tool.letter(index);
    }
    cmdClear_Click();
    HighlightEqn(index);
    equationChosen(index);
}

// Hidden boxes are emptied as well, so no value from another equation survives a switch.
void SolverWindow::cmdClear_Click()
{
    ResetColors();
    for (NumericBox* box : txtIn) {
        box->setText(QString());
        box->setToolTip(QString());
    }
    cleared();
    // Done after the hook, so an override of cleared() cannot leave Print enabled.
    cmdPrint->setEnabled(false);
}

void SolverWindow::cmdClr_Click(int index)
{
    NumericBox* box = txtIn[size_t(index)];
    if (!box->isHidden()) {
        box->setText(QString());
        // Back to black, so that keySweep no longer takes a value typed here for the answer.
        rt::setForeColor(box, kBlack);
        box->setFocus(Qt::OtherFocusReason);
    }
    rowCleared(index);
}

void SolverWindow::cmdPrint_Click() { printWindow(); }

void SolverWindow::cmdCalc_Click()
{
    QStringList texts;
    std::vector<bool> visible;
    for (NumericBox* box : txtIn) {
        texts << box->text();
        // Hidden rows get an entry too, which keeps positions equal to row numbers. isHidden tests
        // the row's own flag, whereas isVisible would also be false while the whole window is not
        // shown.
        visible.push_back(!box->isHidden());
    }
    // The first callback goes through the virtual solve, so a derived window's formula is used.
    // For the decay tool with equation A, No = 100, k = 0.1, t = 10 and Nt empty, the unknown is
    // row 0 and about 36.8 comes back.
    const solver::Outcome outcome = solver::calculate(
        m_tool, strType, texts, visible, [this](QChar l, int u, const solver::Values& v) { return solve(l, u, v); },
        [this](int unknown) { MarkResult(unknown); });
    intUnk = outcome.unknown;
    switch (outcome.kind) {
    case solver::Outcome::Count:
        errorBox(m_tool.countMessage);
        return;
    case solver::Outcome::ReadFailed:
        // A box that holds more than a number is named; a number out of range is not one of them.
        try {
            // Reads the visible boxes again in row order just to meet the error; the values are
            // dropped, and the first type mismatch supplies the message. Other errors end in the
            // general message below.
            for (NumericBox* box : txtIn)
                if (!box->isHidden()) boxes::number(box);
        } catch (const rt::RuntimeError& error) {
            if (error.number() == rt::ErrTypeMismatch) {
                errorBox(error.description());
                return;
            }
        }
        errorBox(solver::trappedMessage());
        return;
    case solver::Outcome::SolveFailed:
        errorBox(solver::trappedMessage());
        return;
    case solver::Outcome::Refused: {
        const solver::Refusal& refusal = outcome.refusal;
        // Each part of a refusal is optional: an empty text shows no message, and a negative row
        // leaves boxes or focus alone.
        if (!refusal.text.isEmpty()) errorBox(refusal.text, refusal.title);
        if (refusal.emptyRow >= 0) txtIn[size_t(refusal.emptyRow)]->setText(QString());
        if (refusal.focusRow >= 0) txtIn[size_t(refusal.focusRow)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    case solver::Outcome::Answer: {
        NumericBox* box = txtIn[size_t(intUnk)];
        box->setText(outcome.text);
        box->setToolTip(outcome.tooltip);
        // Called once the box holds the answer, so an override can read it from there as well as
        // from the values.
        answered(strType.at(0), intUnk, outcome.values);
        break;
    }
    case solver::Outcome::NoFormula:
        break;
    }
    // Reached after an answer and also when there is no formula; the other outcomes return earlier
    // and leave Print as it was.
    cmdPrint->setEnabled(true);
}

// Every key that reaches a value box's handler, refused or not, first settles the earlier answer.
void SolverWindow::keySweep(int index)
{
    for (int i = 0; i < int(txtIn.size()); ++i) {
        NumericBox* box = txtIn[size_t(i)];
        if (m_tool.sweep == solver::Sweep::KeepAnswer) {
            box->setToolTip(QString());
        } else if (i != index && !box->isHidden() && rt::foreColor(box) == rt::fromBgr(kRed)) {
            // Only a visible red box other than the one being typed in gets here, which leaves an
            // empty box for the next Calculate. A key typed into the answer itself keeps its text,
            // and the value then counts as an ordinary input.
            box->setText(QString());
            box->setToolTip(QString());
            answerEmptied(i);
        }
    }
    // Must follow the loop, which finds the answer by its red.
    ResetColors();
    keyTyped(index);
}

bool SolverWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (size_t i = 0; i < lblIn.size(); ++i)
            if (watched == lblIn[i]) txtIn[i]->setFocus(Qt::MouseFocusReason);
    }
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < int(txtIn.size()); ++i) {
            if (watched == txtIn[size_t(i)] && reachesKeyHandler(static_cast<QKeyEvent*>(event))) {
                keySweep(i);
                break;
            }
        }
    }
    // Clicks and keys are passed on after the work above, so a box still receives the key that
    // triggered the sweep.
    return ModuleWindow::eventFilter(watched, event);
}
