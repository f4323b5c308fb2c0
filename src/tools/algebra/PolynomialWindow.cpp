/*
 * Builds the bottom row from left to right and appends its buttons to the caller's tab order.
 */
#include "tools/algebra/PolynomialWindow.h"

#include "platform/ControlColours.h"

void PolynomialWindow::addBottomButtons(const std::array<BottomButton, 3>& buttons, uint32_t colour, int left, int top,
                                        const std::vector<QWidget*>& boxes, const char* printTip)
{
    constexpr int kWidth = 1560;
    std::vector<QWidget*> order = boxes;
    // `left` is captured by reference and moves past each button: from 0 the four start at 0,
    // 1680, 4920 and 6600, the second being 3120 wide.
    auto add = [&](const char* name, const char* caption, const char* tip, int width) {
        QPushButton* button = addButton(QString::fromLatin1(name), QString::fromLatin1(caption));
        button->setToolTip(QString::fromLatin1(tip));
        rt::setBackColor(button, colour);
        place(button, left, top, width, 480);
        left += width + 120;
        order.push_back(button);
        return button;
    };
    for (size_t i = 0; i < 3; ++i) {
        QPushButton* button = add(buttons[i].name, buttons[i].caption, buttons[i].tip, i == 1 ? 2 * kWidth : kWidth);
        connect(button, &QPushButton::clicked, this, buttons[i].handler);
        if (i == 1) setDefaultButton(button);
    }
    connect(add("cmdPrint", "&Print", printTip, kWidth), &QPushButton::clicked, this, &ModuleWindow::printWindow);
    // Set last, once the print button has joined the order after the three others.
    setTabChain(order);
}
