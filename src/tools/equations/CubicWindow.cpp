/*
 * Builds the parts that cubic windows have in common, in a base class whose constructor sets only
 * the window colour. A derived window calls the builders itself: buildEquationRow fills txtIn with
 * the four boxes in the order a to d and runs the caller's function on every text change, while
 * the result lines and buttons are handed back for it to keep.
 */
#include "tools/equations/CubicWindow.h"

#include "platform/ControlColours.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr uint32_t kBackColour = 0xC0E0FF;
constexpr uint32_t kBoxBack = 0xC0FFFF;
constexpr uint32_t kBoxText = 0xC0;
constexpr uint32_t kEquationText = 0xC00000;
constexpr uint32_t kLetterText = 0x4000;
constexpr uint32_t kButtonBack = 0x80C0FF;
// Top of the coefficient boxes; the signs, exponents and letters are placed from it.
constexpr int kRowTop = 480;

} // namespace

CubicWindow::CubicWindow(int moduleNumber, const QString& tagTitle) : ModuleWindow(moduleNumber, tagTitle)
{
    rt::setBackColor(this, kBackColour);
}

void CubicWindow::buildEquationRow(const std::vector<NumericBox::Step>& pipeline, NumericBox::KeyFilter filter,
                                   bool equalsZero, const std::function<void()>& changed)
{
    QFont big = font();
    // Scaling needs a font sized in points: pointSizeF is -1 for one sized in pixels.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    QFont small = font();
    small.setBold(true);
    auto sign = [&](const QString& name, const QString& text, int left, int width, bool exponent) {
        QLabel* label = addLabel(name, text);
        label->setFont(exponent ? small : big);
        label->setAlignment(Qt::AlignCenter);
        rt::setForeColor(label, kEquationText);
        place(label, left, exponent ? kRowTop - 120 : kRowTop, width, exponent ? 240 : 390);
    };
    // The gaps hold the signs: the first box ends at 120 + 840 = 960, then x, 3 and + fill 990 to
    // 1710, and the next box starts at 1740.
    const int boxLeft[] = {120, 1740, 3360, 4800};
    const char letters[] = "abcd";
    for (int i = 0; i < 4; ++i) {
        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i), pipeline);
        box->setFilter(filter);
        box->setEditStateOnFocus(true);
        box->setAlignment(Qt::AlignCenter);
        rt::setBackColor(box, kBoxBack);
        rt::setForeColor(box, kBoxText);
        place(box, boxLeft[i], kRowTop, 840, 390);
        // The function is copied into the lambda, because the reference parameter ends with this
        // call while the boxes go on sending changes.
        connect(box, &QLineEdit::textChanged, this, [changed] { changed(); });
        txtIn[size_t(i)] = box;

        QLabel* letter = addLabel(QStringLiteral("lblLetter_%1").arg(i), QString(QChar::fromLatin1(letters[i])));
        letter->setAlignment(Qt::AlignCenter);
        rt::setForeColor(letter, kLetterText);
        place(letter, boxLeft[i], kRowTop + 420, 840, 240);
        nameBy(box, QStringLiteral("Coefficient ") + letter->text());
    }
    sign(QStringLiteral("lblX_0"), QStringLiteral("x"), 990, 300, false);
    sign(QStringLiteral("lblPower_0"), QStringLiteral("3"), 1290, 150, true);
    sign(QStringLiteral("lblPlus_0"), QStringLiteral("+"), 1470, 240, false);
    sign(QStringLiteral("lblX_1"), QStringLiteral("x"), 2610, 300, false);
    sign(QStringLiteral("lblPower_1"), QStringLiteral("2"), 2910, 150, true);
    sign(QStringLiteral("lblPlus_1"), QStringLiteral("+"), 3090, 240, false);
    sign(QStringLiteral("lblX_2"), QStringLiteral("x"), 4230, 300, false);
    sign(QStringLiteral("lblPlus_2"), QStringLiteral("+"), 4530, 240, false);
    if (equalsZero) sign(QStringLiteral("lblEquals"), QStringLiteral("= 0"), 5670, 690, false);
}

QLabel* CubicWindow::addResultLine(const QString& name, int index, uint32_t textColour)
{
    QLabel* line = addLabel(name, QString());
    line->setAlignment(Qt::AlignCenter);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    rt::setBackColor(line, kBoxBack);
    rt::setForeColor(line, textColour);
    // Lines count from 0 in steps of 360: index 2 starts at 1560 + 720 = 2280.
    place(line, 120, 1560 + index * 360, 6240, 300);
    return line;
}

QList<QPushButton*> CubicWindow::addCubicButtons(const std::vector<ButtonSpec>& table, int big)
{
    const QList<QPushButton*> buttons = addButtons(table);
    for (QPushButton* button : buttons) rt::setBackColor(button, kButtonBack);
    // big is an index into the returned list and has to lie inside it.
    QFont bold = buttons[big]->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    buttons[big]->setFont(bold);
    return buttons;
}
