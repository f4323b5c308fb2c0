#pragma once
// The common window of the equation solvers: option buttons for the equations, one row of value
// box, caption and "X" button per variable, Clear All, Calculate and Print. The user leaves one
// visible box empty and Calculate solves the chosen equation for it, in red, with the full value
// as its tooltip. A tool is a solver::Tool description: a tool without extra controls is opened
// with SolverWindow::open(ohmsTool()). A tool with extra controls derives from this class and
// uses the hooks below:
//
//   frmGibbs::frmGibbs() : SolverWindow(gibbsTool()) { ...; restoreEquation(); }
//
// Every derived constructor ends with restoreEquation(), which reads the saved equation (the
// hooks are virtual, so this cannot run in the base constructor).
#include "shell/ModuleWindow.h"
#include "tools/solvers/SolverTool.h"

#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class SolverWindow : public ModuleWindow {
    Q_OBJECT
public:
    explicit SolverWindow(solver::Tool tool, QWidget* parent = nullptr);
    // The window of a tool that needs nothing beyond its description, with its saved equation.
    static SolverWindow* open(solver::Tool tool);

    const solver::Tool& tool() const { return m_tool; }
    const QString& equationType() const { return strType; }

    // The key filter of the value boxes: digits, "-", ".", "e", "E" and backspace.
    static void NumOnly(int& keyAscii);

    void optEqn_Click(int index);
    void cmdCalc_Click();
    void cmdClear_Click();
    void cmdClr_Click(int index);
    void cmdPrint_Click();

protected:
    // On opening: the saved equation ("EType"; a letter of no equation reads as "A").
    void restoreEquation();
    void saveSettings() override;

    // Hooks, each empty here.
    // The formula; the description's own unless a tool needs its window's state (a constant
    // chosen in the window, a dialog during the calculation).
    virtual std::optional<solver::Answer> solve(QChar letter, int unknown, const solver::Values& v);
    // The end of an equation switch (rows shown, captions written, boxes cleared, highlight set).
    virtual void equationChosen(int /*index*/) {}
    // Clear All, after the boxes are emptied and before Print is disabled.
    virtual void cleared() {}
    // An "X" button, after its box is emptied (also when the row is hidden).
    virtual void rowCleared(int /*index*/) {}
    // An answer was written into row `unknown`; v holds every value, the answer included.
    virtual void answered(QChar /*letter*/, int /*unknown*/, const solver::Values& /*v*/) {}
    // A key emptied the red answer of `row`: whatever was shown with that answer goes too.
    virtual void answerEmptied(int /*row*/) {}
    // A key reached the handler of row `row`'s box (refused or not), after the earlier answer
    // was settled.
    virtual void keyTyped(int /*row*/) {}

    // Controls, for the tools that add their own.
    NumericBox* box(int row) const { return txtIn[size_t(row)]; }
    QLabel* caption(int row) const { return lblIn[size_t(row)]; }
    QPushButton* clearButton(int row) const { return cmdClr[size_t(row)]; }
    QRadioButton* option(int index) const { return optEqn[size_t(index)]; }
    QGroupBox* frame1() const { return Frame1; }
    QPushButton* printButton() const { return cmdPrint; }
    // Rewrites a row's caption (and the name screen readers give its box).
    void setCaption(int row, const QString& text);
    // A button in the style of the command buttons, placed in twips; in the tab order after
    // Clear All and before Print.
    QPushButton* addCommandButton(const QString& name, const QString& caption, const QString& tooltip,
                                  const solver::Place& place);
    // The "&Units" button: shows the lines in the More Info window (at fontPoints when above 0).
    QPushButton* addUnitsButton(const QStringList& lines, const solver::Place& place, int fontPoints = 0);
    static void applyFont(QWidget* control, const solver::Font& font);
    // Places a control in its parent, in twips.
    static void placeIn(QWidget* control, const solver::Place& place);
    // A drawn horizontal or vertical line (width in pixels) in parent, positions in twips.
    static QWidget* addLineTo(QWidget* parent, const QString& name, const solver::Line& line);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOptions();
    void buildRows();
    void buildButtons();
    void orderTabs();
    void ShowFields(const std::vector<bool>& shown);
    void MarkResult(int row);
    void ResetColors();
    void HighlightEqn(int index);
    void keySweep(int index);
    void styleCommand(QPushButton* button) const;

    solver::Tool m_tool;
    QString strType;
    int intUnk = 99;
    QGroupBox* Frame1;
    std::vector<QRadioButton*> optEqn;
    std::vector<NumericBox*> txtIn;
    std::vector<QLabel*> lblIn;
    std::vector<QPushButton*> cmdClr;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    std::vector<QPushButton*> m_extraButtons;
};
