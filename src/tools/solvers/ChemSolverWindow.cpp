/*
 * Adds framed radio buttons, captions with tooltips and opener buttons to a solver window. The
 * frame takes its colours and font from the tool's layout, while an opener button gets its back
 * colour from the caller and a fixed font. Choices and clicks are passed on through connected
 * handlers.
 */
#include "tools/solvers/ChemSolverWindow.h"

#include "platform/ControlColours.h"
#include "shell/Choice.h"
#include "shell/HandOff.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

std::vector<QRadioButton*> ChemSolverWindow::addChoiceFrame(const QString& frameName, const QString& frameCaption,
                                                            const solver::Place& frame, const QString& name,
                                                            const std::vector<Choice>& choices, int chosen,
                                                            std::function<void(int)> onChoose)
{
    const solver::Layout& look = tool().layout;
    auto* box = new QGroupBox(frameCaption, this);
    box->setObjectName(frameName);
    rt::setBackColor(box, look.back);
    rt::setForeColor(box, look.labelColour);
    applyFont(box, look.labelFont);
    placeIn(box, frame);
    // The buttons are children of the group box, which makes them exclude one another and leaves
    // their ownership with the box. The returned pointers follow the order of choices, so the
    // position in the list is the index given to onChoose.
    std::vector<QRadioButton*> options;
    for (int i = 0; i < int(choices.size()); ++i) {
        auto* option = new QRadioButton(choices[size_t(i)].caption, box);
        option->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        option->setToolTip(choices[size_t(i)].tooltip);
        rt::setBackColor(option, look.back);
        rt::setForeColor(option, look.labelColour);
        applyFont(option, look.labelFont);
        placeIn(option, choices[size_t(i)].place);
        options.push_back(option);
    }
    // An index outside the list, such as -1, leaves no option selected.
    if (chosen >= 0 && chosen < int(options.size())) options[size_t(chosen)]->setChecked(true);
    // Connected after the design choice, so only the user's (or a later) choice runs the handler.
    for (int i = 0; i < int(options.size()); ++i) choice::onChosen(options[size_t(i)], this, [onChoose, i] { onChoose(i); });
    return options;
}

// Rows that are not listed keep their caption and tooltip. If a row is listed twice, the later
// entry wins.
void ChemSolverWindow::writeCaptions(const std::vector<RowCaption>& captions)
{
    for (const RowCaption& c : captions) {
        setCaption(c.row, c.text);
        caption(c.row)->setToolTip(c.tooltip);
    }
}

// The button starts hidden, so the caller has to show it when it applies. The click handler keeps
// its own copy of target, because the reference passed in may be gone by the time of the click.
QPushButton* ChemSolverWindow::addOpenerButton(const QString& name, const QString& caption, const QString& tooltip,
                                               const solver::Place& place, uint32_t back, const QString& target)
{
    QPushButton* button = addButton(name, caption);
    button->setToolTip(tooltip);
    rt::setBackColor(button, back);
    applyFont(button, {QStringLiteral("MS Sans Serif"), 8.25, true});
    placeIn(button, place);
    button->hide();
    connect(button, &QPushButton::clicked, this,
            [this, target] { ToolHandOff(this, HandOff{target, false, HandOffPlacement::BeforeWrites, {}}); });
    return button;
}
