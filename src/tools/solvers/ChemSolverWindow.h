#pragma once
// The solver window with the extra controls of the chemistry and heat tools: a framed choice of
// unit, captions written with their tooltips, and a small button that opens another tool beside
// this one.
#include "tools/solvers/RowCaption.h"
#include "tools/solvers/SolverWindow.h"

#include <vector>

class QRadioButton;

class ChemSolverWindow : public SolverWindow {
    Q_OBJECT
public:
    using SolverWindow::SolverWindow;

protected:
    struct Choice {
        QString caption;
        QString tooltip;
        solver::Place place; // inside the frame
    };
    // A captioned frame of option buttons named name_0, name_1, ...; `chosen` is selected.
    // Clicking an option (or selecting it from code) calls onChoose with its index.
    std::vector<QRadioButton*> addChoiceFrame(const QString& frameName, const QString& frameCaption,
                                              const solver::Place& frame, const QString& name,
                                              const std::vector<Choice>& choices, int chosen,
                                              std::function<void(int)> onChoose);
    void writeCaptions(const std::vector<RowCaption>& captions);
    // A graphical button that opens a new window of `target` 750 twips to the right of this one
    // and tiles the children side by side; nothing passes either way.
    QPushButton* addOpenerButton(const QString& name, const QString& caption, const QString& tooltip,
                                 const solver::Place& place, uint32_t back, const QString& target);
};
