/*
 * Supplies the shared parts of a graph window: three coefficient boxes, a row of buttons and a
 * chart. A derived class calls addCoefficientBoxes first and addButtonsAndChart second, since the
 * tab order is built from the boxes. Drawing, resetting and reacting to edits are left to the
 * derived class through virtual methods.
 */
#include "tools/graphing/CurveGraphWindow.h"

#include "shell/ToolbarIcons.h"
#include "tools/graphing/GraphChart.h"
#include "tools/graphing/GraphInput.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kButtonTop = 900;
constexpr int kChartTop = 1380;
constexpr int kMargin = 120;
}

CurveGraphWindow::CurveGraphWindow(int module, const QString& tagTitle, const QString& name, const QString& caption)
    : ModuleWindow(module, tagTitle)
{
    setObjectName(name);
    setWindowTitle(caption);
}

void CurveGraphWindow::addCoefficientBoxes(const QStringList& texts, const QList<int>& lefts)
{
    const char* names[] = {"txtAN", "txtBN", "txtCN"};
    const char* letters[] = {"a", "b", "c"};
    const char* letterNames[] = {"Label3", "Label4", "Label5"};
    const char* letterTips[] = {" coefficient a ", " coefficient b ", "coefficient c "};
    // Addresses of the member pointers, so that the loop can fill txtAN, txtBN and txtCN by index.
    NumericBox** boxes[] = {&txtAN, &txtBN, &txtCN};
    for (int i = 0; i < 3; ++i) {
        NumericBox* box = addNumericBox(QString::fromLatin1(names[i]), NumericBox::decimalPipeline());
        box->setFilter(&graphing::NumOnly);
        // Set before the signal is connected, so the starting text does not run inputChanged while
        // Chart is still null. value(i) yields an empty text if the list is too short.
        box->setText(texts.value(i));
        box->setToolTip(QStringLiteral(" Enter a number or fraction "));
        place(box, lefts.value(i), kRowTop, 900, 360);
        QLabel* letter = addLabel(QString::fromLatin1(letterNames[i]), QString::fromLatin1(letters[i]));
        letter->setToolTip(QString::fromLatin1(letterTips[i]));
        letter->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        place(letter, lefts.value(i), 90, 900, 260);
        nameBy(box, QStringLiteral("coefficient ") + QString::fromLatin1(letters[i]));
        connect(box, &QLineEdit::textChanged, this, [this] { inputChanged(); });
        *boxes[i] = box;
    }
}

void CurveGraphWindow::addButtonsAndChart(const QString& picture, int graphLeft,
                                          const QList<QPushButton*>& ownButtons, int chartHeight)
{
    cmdGraph = addButton(QStringLiteral("cmdGraph"), QString());
    cmdGraph->setIcon(toolbarIcon(picture));
    cmdGraph->setIconSize(QSize(32, 32));
    cmdGraph->setAccessibleName(QStringLiteral("Graph"));
    place(cmdGraph, graphLeft, 180, 720, 720);
    setDefaultButton(cmdGraph);
    connect(cmdGraph, &QPushButton::clicked, this, &CurveGraphWindow::cmdGraph_Click);

    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    connect(cmdReset, &QPushButton::clicked, this, &CurveGraphWindow::cmdReset_Click);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    // The buttons in a row under the equation, each as wide as its caption asks.
    QList<QWidget*> order = {txtAN, txtBN, txtCN, cmdGraph};
    int left = kMargin;
    for (QPushButton* button : ownButtons + QList<QPushButton*>{cmdReset, cmdPrint}) {
        // The count includes the "&": "&Reset" has 6 characters, (6 + 4) * 105 = 1050, and is
        // raised to 1080. Without own buttons, reset starts at 120 and print at 120 + 1080 + 120 =
        // 1320.
        const int width = std::max(1080, (int(button->text().size()) + 4) * 105);
        place(button, left, kButtonTop, width, 375);
        left += width + 120;
        order << button;
    }
    setTabChain(order);

    Chart = new GraphChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    place(Chart, kMargin, kChartTop, kWidth - 2 * kMargin, chartHeight);
}

// Each text that differs from the present one runs inputChanged, so set the coefficients before
// drawing, not after.
void CurveGraphWindow::setCoefficientTexts(const QString& a, const QString& b, const QString& c)
{
    txtAN->setText(a);
    txtBN->setText(b);
    txtCN->setText(c);
}
