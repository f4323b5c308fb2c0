/*
 * Solves two or three linear equations in exact fractions and shows the answers rounded. The radio
 * buttons choose the layout, and SolveSystem follows them to solveTwo or solveThree. Both read the
 * boxes twice: as doubles, which are kept in the members for the graph, and as exact rationals,
 * which go to solveLinear. A change in a box clears the answers and disables the graph button, so
 * the kept doubles match the boxes whenever the graph can be opened.
 */
#include "tools/equations/frmLinear.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/ExactFraction.h"
#include "platform/ExactShown.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "shell/Choice.h"
#include "shell/HandOff.h"
#include "shell/Module1.h"
#include "tools/equations/LinearCalc.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using boxes::exactFraction;

namespace {

constexpr uint32_t kBackColour = 0x80C0FF;
const QString kSection = QStringLiteral("Linear");
const QString kKey = QStringLiteral("Eqns");
const QString kZeroDeterminant = QStringLiteral("Determinate = 0, equations can't be solved!");

// The grid of coefficient boxes, in twips.
constexpr int kGridLeft = 2160;
// Leaves 120 between boxes 1110 wide. The fourth column starts at 2160 + 3 * 1230 = 5850 and ends
// at 6960, level with the right edge of the title button.
constexpr int kColumnStep = 1230;
constexpr int kBoxWidth = 1110;
// Has to hold a caption of 240 and a box of 330, which leaves 90 between rows. The third row of
// boxes starts at 900 + 2 * 660 = 2220.
constexpr int kRowStep = 660;
constexpr int kFirstBoxTop = 900;

} // namespace

frmLinear::frmLinear() : ModuleWindow(7, QStringLiteral("Solve a System of Linear Equations"))
{
    setObjectName(QStringLiteral("frmLinear"));
    setWindowTitle(QStringLiteral("   System of Linear Equations"));
    setDesignSize(7200, 3780);

    // The heading of the window is itself a button that solves. Its caption stays empty until
    // showLayout writes the form of the equations into it.
    cmdSolve = addButton(QStringLiteral("cmdSolve"), QString());
    place(cmdSolve, 120, 120, 6960, 420);
    QFont title = cmdSolve->font();
    title.setBold(true);
    cmdSolve->setFont(title);
    connect(cmdSolve, &QPushButton::clicked, this, &frmLinear::SolveSystem);
    setDefaultButton(cmdSolve);

    buildRows();
    buildButtons();

    fraType = new QGroupBox(QStringLiteral("Number of Equations"), this);
    fraType->setObjectName(QStringLiteral("fraType"));
    place(fraType, 120, 2100, 1920, 960);
    // Both radio buttons have fraType as their parent; Qt makes such siblings exclude each other,
    // and their positions count from its corner.
    optTwo = new QRadioButton(QStringLiteral("2 X 2"), fraType);
    optTwo->setObjectName(QStringLiteral("optTwo"));
    place(optTwo, 240, 300, 1440, 270);
    optThree = new QRadioButton(QStringLiteral("3 X 3"), fraType);
    optThree->setObjectName(QStringLiteral("optThree"));
    place(optThree, 240, 600, 1440, 270);
    // Choosing a layout, by the user or by the load, clears the system and shows its boxes.
    choice::onChosen(optTwo, this, [this] {
        ClearSystem();
        showLayout(true);
    });
    choice::onChosen(optThree, this, [this] {
        ClearSystem();
        showLayout(false);
    });

    // Tab runs along one equation before going down to the next. The chain holds the boxes of the
    // larger layout; Qt passes over those that are hidden.
    QList<QWidget*> order;
    for (int i = 0; i < 3; ++i) order << txtA[i] << txtB[i] << txtC[i] << txtD[i];
    order << cmdCalc << cmdGraph << cmdClear << cmdPrint << cmdMB[0] << cmdMB[1] << optTwo << optThree << cmdSolve;
    setTabChain(order);

    rt::setBackColor(this, kBackColour);
    rt::setBackColor(fraType, kBackColour);

    // Checking a button runs its handler, which touches boxes, labels and buttons, so this must
    // come after they are built and connected. Two equations are chosen first, then three if the
    // setting says so. A missing setting reads as "False" and gives three; a text other than
    // "False" leaves two.
    optTwo->setChecked(true);
    if (rt::GetSetting(kSection, kKey, QStringLiteral("False")) == u"False") optThree->setChecked(true);
}

// Creates the grid of boxes and the row of answers. Object names count rows from 0 and captions
// from 1, so the first box is txtA_0 under the caption a(1).
void frmLinear::buildRows()
{
    auto caption = [this](const QString& name, const QString& text, int left, int top, int width) {
        QLabel* label = addLabel(name, text);
        label->setAlignment(Qt::AlignCenter);
        place(label, left, top, width, 240);
        return label;
    };
    const char letters[] = {'a', 'b', 'c', 'd'};
    for (int row = 0; row < 3; ++row) {
        std::array<NumericBox*, 3>* boxes[] = {&txtA, &txtB, &txtC, &txtD};
        // Holds three arrays, not four: those of a, b and c have a fourth place for the letter
        // beside an answer, while lbllbld has three places and so a different type. That is why
        // the last column takes the other branch below.
        std::array<QLabel*, 4>* captions[] = {&lbllbla, &lbllblb, &lbllblc};
        for (int col = 0; col < 4; ++col) {
            const QString letter = QString(QChar::fromLatin1(letters[col]));
            const int left = kGridLeft + col * kColumnStep;
            const int boxTop = kFirstBoxTop + row * kRowStep;
            QLabel* label = caption(QStringLiteral("lbllbl%1_%2").arg(letter).arg(row),
                                    QStringLiteral("%1(%2)").arg(letter).arg(row + 1), left, boxTop - 240, kBoxWidth);
            if (col < 3)
                (*captions[col])[size_t(row)] = label;
            else
                lbllbld[size_t(row)] = label;
            NumericBox* box = addNumericBox(QStringLiteral("txt%1_%2").arg(letter.toUpper()).arg(row),
                                            NumericBox::standardPipeline(NumericBox::Filter));
            box->setFilter(&frmLinear::NumOnly);
            place(box, left, boxTop, kBoxWidth, 330);
            nameBy(box, label);
            // clearResults uses the answer labels and cmdGraph, which are created later, so no
            // text may be put into a box while the window is being built.
            connect(box, &QLineEdit::textChanged, this, &frmLinear::clearResults);
            (*boxes[col])[size_t(row)] = box;
        }
    }

    const char* letterNames[] = {"X", "Y", "Z"};
    // Addresses of the member pointers, so that the loop can set lblA, lblB and lblC themselves.
    QLabel** results[] = {&lblA, &lblB, &lblC};
    const char* resultNames[] = {"lblA", "lblB", "lblC"};
    std::array<QLabel*, 4>* letterArrays[] = {&lbllbla, &lbllblb, &lbllblc};
    for (int k = 0; k < 3; ++k) {
        // The answers don't follow the grid: they start at 2160, 3760 and 5360. Each field begins
        // 300 after its letter and is 1260 wide, which leaves 40 before the next letter.
        const int left = kGridLeft + k * 1600;
        QLabel* letter = caption(QStringLiteral("lbllbl%1_3").arg(QChar::fromLatin1("abc"[k])),
                                 QString::fromLatin1(letterNames[k]), left, 2805, 300);
        (*letterArrays[k])[3] = letter;
        QLabel* result = addLabel(QString::fromLatin1(resultNames[k]), QString());
        result->setFrameShape(QFrame::Panel);
        result->setFrameShadow(QFrame::Sunken);
        result->setAlignment(Qt::AlignCenter);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rt::setBackColor(result, QColor(Qt::white));
        place(result, left + 300, 2760, 1260, 330);
        *results[k] = result;
    }
}

void frmLinear::buildButtons()
{
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdGraph = addButton(QStringLiteral("cmdGraph"), QStringLiteral("&Graph"));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&New"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    // The four buttons stand under the four columns of boxes and share their step and width.
    int left = kGridLeft;
    for (QPushButton* button : {cmdCalc, cmdGraph, cmdClear, cmdPrint}) {
        place(button, left, 3240, kBoxWidth, 420);
        left += kColumnStep;
    }
    connect(cmdCalc, &QPushButton::clicked, this, &frmLinear::SolveSystem);
    connect(cmdGraph, &QPushButton::clicked, this, &frmLinear::cmdGraph_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmLinear::ClearSystem);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    // The captions differ just in the underlined letter: Alt+M fills the first equation and Alt+B
    // the second.
    const char* captions[] = {"Y = &mX + b", "Y = mX + &b"};
    for (int i = 0; i < 2; ++i) {
        cmdMB[size_t(i)] = addButton(QStringLiteral("cmdMB_%1").arg(i), QString::fromLatin1(captions[i]));
        cmdMB[size_t(i)]->setToolTip(QStringLiteral(" Click to convert from y = mx + b "));
        // The button is 30 taller than a box, so starting 15 higher centres it on its row.
        place(cmdMB[size_t(i)], 120, kFirstBoxTop - 15 + i * kRowStep, 1920, 360);
        // The row number is captured by value; a reference to the loop variable would be dangling
        // by the time of the click.
        connect(cmdMB[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMB_Click(i); });
    }
}

void frmLinear::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFractionOrExponent); }

// The radio button is the one record of the layout; solving and saving both ask it.
bool frmLinear::twoEquations() const { return optTwo->isChecked(); }

// With two equations the third row and the d column disappear, and the constants are typed in the
// c column, as the heading then says.
void frmLinear::showLayout(bool two)
{
    cmdSolve->setText(two ? QStringLiteral("System of 2 linear equations of the form: a(X) + b(Y) = c")
                          : QStringLiteral("System of 3 linear equations of the form: a(X) + b(Y) + c(Z) = d"));
    for (QWidget* w : {static_cast<QWidget*>(lbllbla[2]), static_cast<QWidget*>(txtA[2]),
                       static_cast<QWidget*>(lbllblb[2]), static_cast<QWidget*>(txtB[2]),
                       static_cast<QWidget*>(lbllblc[2]), static_cast<QWidget*>(txtC[2])})
        w->setVisible(!two);
    for (int i = 0; i < 3; ++i) {
        lbllbld[size_t(i)]->setVisible(!two);
        txtD[size_t(i)]->setVisible(!two);
    }
    // The middle answer is hidden as well, so the second unknown appears in the third field, whose
    // letter changes from Z to Y. solveTwo relies on this when it writes y to lblC.
    lblB->setVisible(!two);
    lbllblb[3]->setVisible(!two);
    lbllblc[3]->setText(two ? QStringLiteral("Y") : QStringLiteral("Z"));
    for (QPushButton* button : {cmdMB[0], cmdMB[1], cmdGraph}) button->setVisible(two);
}

void frmLinear::clearResults()
{
    lblA->clear();
    lblB->clear();
    lblC->clear();
    // The graph draws the doubles of the last solve, so it is shut off as soon as the boxes may
    // differ from them.
    cmdGraph->setEnabled(false);
}

// Clears the hidden boxes too, so nothing typed in one layout turns up in the other.
void frmLinear::ClearSystem()
{
    for (int i = 0; i < 3; ++i)
        for (NumericBox* box : {txtA[size_t(i)], txtB[size_t(i)], txtC[size_t(i)], txtD[size_t(i)]}) box->clear();
    // Needed when the boxes are already empty, as at the start: clearing them then fires no
    // textChanged, and this call is what disables the graph button.
    clearResults();
}

// A bad box can end a solve in two ways: readFraction shows its message and returns false, which
// ends the solve quietly, while a thrown error comes up to here to be reported.
void frmLinear::SolveSystem()
{
    try {
        if (twoEquations())
            solveTwo();
        else
            solveThree();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmLinear::solveThree()
{
    // Read into locals first. The members change once the twelve boxes have passed both readings,
    // so a refused one leaves the earlier values whole.
    std::array<double, 3> readA{}, readB{}, readC{}, readD{};
    for (size_t i = 0; i < 3; ++i) {
        // A refused fraction has shown its message: nothing is solved from a box that holds no
        // value the student meant.
        if (!readFraction(txtA[i]->text(), readA[i]) || !readFraction(txtB[i]->text(), readB[i])
            || !readFraction(txtC[i]->text(), readC[i]) || !readFraction(txtD[i]->text(), readD[i]))
            return;
    }
    // The second reading keeps fractions exact: 1/3 has no exact double, and a determinant that
    // should be 0 could come out slightly off. Each row holds the coefficients and then the
    // constant.
    std::vector<std::vector<mpq_class>> rows;
    for (size_t i = 0; i < 3; ++i)
        rows.push_back(
            {exactFraction(txtA[i]), exactFraction(txtB[i]), exactFraction(txtC[i]), exactFraction(txtD[i])});
    a = readA;
    b = readB;
    c = readC;
    d = readD;
    const auto solution = equations::solveLinear(rows);
    if (!solution) {
        errorBox(kZeroDeterminant);
        return;
    }
    const auto& xyz = *solution;
    // The three texts are made before the first label is set, so an error in one leaves no partial
    // answer.
    const QString x = shown(xyz[0]), y = shown(xyz[1]), z = shown(xyz[2]);
    lblA->setText(x);
    lblB->setText(y);
    lblC->setText(z);
}

// Works like solveThree on the upper two rows. With 1, 1, 3 and 1, -1, 1 in the boxes the answers
// are X = 2 and Y = 1, shown in lblA and lblC.
void frmLinear::solveTwo()
{
    std::array<double, 3> readA{}, readB{}, readD{};
    for (size_t i = 0; i < 2; ++i) {
        // The constants of two equations are kept where the third column of three would be.
        if (!readFraction(txtA[i]->text(), readA[i]) || !readFraction(txtB[i]->text(), readB[i])
            || !readFraction(txtC[i]->text(), readD[i]))
            return;
    }
    std::vector<std::vector<mpq_class>> rows;
    for (size_t i = 0; i < 2; ++i)
        rows.push_back({exactFraction(txtA[i]), exactFraction(txtB[i]), exactFraction(txtC[i])});
    a = readA;
    b = readB;
    d = readD;
    const auto solution = equations::solveLinear(rows);
    // No solution means a zero determinant, as for 1, 1, 2 and 2, 2, 4: 1 * 2 - 1 * 2 = 0.
    // Parallel and identical lines both end here, with the graph button still disabled.
    if (!solution) {
        errorBox(kZeroDeterminant);
        return;
    }
    const QString x = shown((*solution)[0]), y = shown((*solution)[1]);
    lblA->setText(x);
    lblC->setText(y);
    // Comes last because setting it earlier would offer a graph for a system that failed.
    cmdGraph->setEnabled(true);
}

// A solution, the double nearest the exact one, written by FormatNum to 5 places as the decimal it
// reads as: 2.000025 is a half.
QString frmLinear::shown(double x) { return rt::shownFormatNum(x, 5); }

void frmLinear::cmdMB_Click(int index)
{
    // Each answer is read as a fraction and kept as the exact value it spells; a cancelled box
    // answers an empty text, which reads as 0. A refused fraction has shown its message and ends
    // the conversion with the equation's boxes as they were. The row keeps four decimals, a half
    // going to the even neighbour as the typed value makes it (0.00015 is -0.0002 in A).
    auto ask = [](const QString& prompt, mpq_class& value) {
        const QString answer =
            rt::dialogs().inputBox(prompt, QStringLiteral("Convert equation"), QStringLiteral("1")).value_or(QString());
        // This double is dropped. The call is made for its check and its message, before the
        // answer is read again as an exact value.
        double checkedValue = 0;
        if (!readFraction(answer, checkedValue)) return false;
        value = rt::exactFraction(answer).value;
        return true;
    };
    try {
        mpq_class slope, intercept;
        if (!ask(QStringLiteral("Enter value for Slope (m)"), slope)) return;
        if (!ask(QStringLiteral("Enter value for y-Intercept (b)"), intercept)) return;
        // y = mx + b is rearranged to -mx + y = b, so m = 2 and b = 3 fill the row with -2, 1 and
        // 3. Both texts are ready before a box changes, so an error leaves the row untouched. A
        // slope of 1/3 is stored as -0.3333, and a later solve works with that rounded value.
        const QString aText = rt::shownRoundedText(-slope, 4);
        const QString cText = rt::shownRoundedText(intercept, 4);
        txtA[size_t(index)]->setText(aText);
        txtB[size_t(index)]->setText(QStringLiteral("1"));
        txtC[size_t(index)]->setText(cText);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Sends what the last solve read, not the present box texts. The constants come from d, where
// solveTwo puts them, although they were typed in the c column.
void frmLinear::cmdGraph_Click()
{
    ToolHandOff(this, {QStringLiteral("frmGraph2"), true, HandOffPlacement::BeforeWrites,
                       {{QStringLiteral("txtA"), rt::str(a[0])},
                        {QStringLiteral("txtA2"), rt::str(a[1])},
                        {QStringLiteral("txtB"), rt::str(b[0])},
                        {QStringLiteral("txtB2"), rt::str(b[1])},
                        {QStringLiteral("txtC"), rt::str(d[0])},
                        {QStringLiteral("txtC2"), rt::str(d[1])}}});
}

void frmLinear::saveSettings()
{
    // The constructor compares this word with "False", so the spelling must stay the same in both
    // places.
    rt::SaveSetting(kSection, kKey, twoEquations() ? QStringLiteral("True") : QStringLiteral("False"));
}
