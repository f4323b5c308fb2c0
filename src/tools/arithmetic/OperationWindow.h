#pragma once
// The window of an arithmetic tool with four operation buttons (add, subtract, multiply,
// divide) in a two-by-two block, an expression line, and an answer line in the colour of the
// operation; Reset empties the boxes and both lines.
#include "shell/ModuleWindow.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;

class OperationWindow : public ModuleWindow {
    Q_OBJECT
public:
    virtual void cmdOper_Click(int index) = 0;
    void cmdReset_Click();

protected:
    OperationWindow(int moduleNumber, const QString& tagTitle);

    // The block with its top-left corner at (left, top), in twips; Add is the default button.
    void addOperationButtons(int left, int top);
    // A rule at ruleTop across the window, then the expression and answer lines under it.
    void addResultLines(int width, int ruleTop, int expressionPoints, int answerPoints);
    // Reset at the bottom left, Print at the bottom right.
    void addResetAndPrint(const QString& resetCaption, int width, int top);
    // The boxes Reset empties; the first takes the focus.
    void setResetBoxes(std::vector<NumericBox*> boxes) { m_boxes = std::move(boxes); }
    void clearResults();
    // The answer line takes the colour of the operation.
    void colourAnswer(int index);
    // A trapped run-time error: an overflow as "Numbers are too large", any other by its description.
    static void reportTrapped(const rt::RuntimeError& error);

    std::array<QPushButton*, 4> cmdOper{};
    QLabel* lblExp = nullptr;
    QLabel* lblAns = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdPrint = nullptr;

private:
    std::vector<NumericBox*> m_boxes;
};
