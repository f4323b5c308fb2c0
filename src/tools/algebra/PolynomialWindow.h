#pragma once
// What the two polynomial windows share: their row of four buttons along the bottom (reset,
// the calculation as the default, the switch to the other window, print) after the boxes in
// tab order.
#include "shell/ModuleWindow.h"

#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

class PolynomialWindow : public ModuleWindow {
    Q_OBJECT
public:
    using ModuleWindow::ModuleWindow;

protected:
    struct BottomButton {
        const char* name;
        const char* caption;
        const char* tip;
        std::function<void()> handler;
    };
    // Reset, calculate (double width, the default), switch, print; from `left` at `top`.
    void addBottomButtons(const std::array<BottomButton, 3>& buttons, uint32_t colour, int left, int top,
                          const std::vector<QWidget*>& boxes, const char* printTip);
};
