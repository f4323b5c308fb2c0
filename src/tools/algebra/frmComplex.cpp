/*
 * Takes two complex numbers from four text boxes and shows the result of one of five operations as
 * an expression and an answer. The constructor builds both number groups through one helper and
 * gives the operation buttons indices 0 to 4, which travel through the click handler to
 * complexOperate unchanged. The handler checks for blanks, tests that the text reads as a double,
 * then calculates on exact rationals. Editing any of the four boxes empties both result labels, so
 * they do not outlive the numbers they came from.
 */
#include "tools/algebra/frmComplex.h"

#include "platform/ControlColours.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/SharedPicture.h"
#include "tools/algebra/AlgebraFont.h"
#include "tools/algebra/AlgebraKeys.h"
#include "tools/algebra/AlgebraMessages.h"
#include "tools/algebra/ComplexCalc.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kScript = QStringLiteral("Script MT Bold");

// One operation button's look; its place in the table below is also its operation index.
struct OperButton {
    const char* caption;
    QChar sign;
    uint32_t colour;
    int left, top;
};

// The picture of an operation's sign on its button.
QIcon signPicture(QChar sign)
{
    // The key includes the sign, so the four signs do not share one picture.
    return QIcon(rt::sharedPicture(QStringLiteral("complex-sign-") + sign, [sign] {
        QPixmap picture(20, 20);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
        painter.drawText(picture.rect(), Qt::AlignCenter, QString(sign));
        return picture;
    }));
}

} // namespace

frmComplex::frmComplex() : ModuleWindow(23, QStringLiteral("Complex Number Calculations"))
{
    setObjectName(QStringLiteral("frmComplex"));
    setWindowTitle(QStringLiteral("   Complex Numbers"));
    setDesignSize(9360, 4680);
    rt::setBackColor(this, 0xC0C000);

    // The two groups are each 3360 wide: the first covers 120 to 3480, the second 5880 to 9240,
    // and the buttons stand in the gap between them.
    buildNumber(1, 120);
    buildNumber(2, 5880);

    const OperButton opers[] = {
        {"&Add", QLatin1Char('+'), 0xFF, 3540, 240},
        {"&Subtract", QChar(0x2212), 0xFFFF, 4680, 240},
        {"&Multiply", QChar(0xD7), 0xFF00, 3540, 900},
        {"&Divide", QChar(0xF7), 0xFF0000, 4680, 900},
    };
    // The member assignments below depend on this order: entries 0 to 4 are the operations, 5 is
    // reset and 6 is print.
    const QList<QPushButton*> buttons = addButtons({
        {"cmdOper_0", opers[0].caption, "", opers[0].left, opers[0].top, 1100, 600, [this] { cmdOper_Click(0); }},
        {"cmdOper_1", opers[1].caption, "", opers[1].left, opers[1].top, 1100, 600, [this] { cmdOper_Click(1); }},
        {"cmdOper_2", opers[2].caption, "", opers[2].left, opers[2].top, 1100, 600, [this] { cmdOper_Click(2); }},
        {"cmdOper_3", opers[3].caption, "", opers[3].left, opers[3].top, 1100, 600, [this] { cmdOper_Click(3); }},
        {"cmdOper_4", "Absolute &Value", " sqrt(a^2 + b^2) ", 3540, 1560, 2240, 360, [this] { cmdOper_Click(4); }},
        {"cmdReset", "Rese&t", "", 3540, 2000, 1100, 360, [this] { cmdReset_Click(); }},
        {"cmdPrint", "&Print", "", 4680, 2000, 1100, 360, [this] { printWindow(); }},
    });
    for (int i = 0; i < 5; ++i) cmdOper[i] = buttons[i];
    // The modulus button has no sign picture, so this loop stops at the four arithmetic ones.
    for (int i = 0; i < 4; ++i) {
        cmdOper[i]->setIcon(signPicture(opers[i].sign));
        rt::setBackColor(cmdOper[i], opers[i].colour);
    }
    rt::setBackColor(cmdOper[4], 0xFF80FF);
    setDefaultButton(cmdOper[0]);
    cmdReset = buttons[5];
    cmdPrint = buttons[6];

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    place(rule, 120, 2520, 9120, 30);

    lblExp = addLabel(QStringLiteral("lblExp"), QString());
    lblExp->setFont(sizedFont(kScript, 11.25));
    lblExp->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblExp, 0xC00000);
    place(lblExp, 120, 2640, 9120, 480);
    lblAns = addLabel(QStringLiteral("lblAns"), QString());
    lblAns->setFont(sizedFont(kScript, 27.75));
    lblAns->setAlignment(Qt::AlignCenter);
    place(lblAns, 120, 3180, 9120, 1200);

    // Needs both buildNumber calls done, since they set the four box pointers.
    setTabChain({txtA1, txtB1, txtA2, txtB2, cmdOper[0], cmdOper[1], cmdOper[2], cmdOper[3], cmdOper[4],
                    cmdReset, cmdPrint});
}

// Builds one number's heading, brackets, signs and two boxes relative to `left`, then stores the
// boxes in the members that `number` selects: 1 fills txtA1 and txtB1, any other value txtA2 and
// txtB2.
void frmComplex::buildNumber(int number, int left)
{
    const QString n = QString::number(number);
    QLabel* heading = addLabel(QStringLiteral("Label%1").arg(number), QStringLiteral("Number ") + n);
    heading->setFont(QFont(kSans, 12, QFont::Bold));
    heading->setToolTip(QStringLiteral(" (a + bi) "));
    heading->setAlignment(Qt::AlignCenter);
    place(heading, left, 120, 3360, 360);

    // Places one fixed character; the number is appended to the name, so the two groups get
    // lblOpen1 and lblOpen2.
    auto fixed = [&](const QString& name, const QString& text, const QFont& font, int x, int width) {
        QLabel* l = addLabel(name + n, text);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        place(l, left + x, 480, width, 900);
    };
    fixed(QStringLiteral("lblOpen"), QStringLiteral("("), QFont(QStringLiteral("Arial Narrow"), 36), 0, 300);
    fixed(QStringLiteral("lblPlus"), QStringLiteral("+"), QFont(kSans, 24), 1380, 360);
    fixed(QStringLiteral("lblI"), QStringLiteral("i"), QFont(kScript, 24), 2820, 240);
    fixed(QStringLiteral("lblClose"), QStringLiteral(")"), QFont(QStringLiteral("Arial Narrow"), 36), 3060, 300);

    // Creates one part's box with its caption below: part "a" of number 2 gives the box txtA2 and
    // the caption label lblA2.
    auto box = [&](const QString& name, const QString& part, const QString& tip, int x) {
        NumericBox* b = addNumericBox(name + n, {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        b->setFilter(&algebra::NumOnlyWithSlash);
        b->setToolTip(tip);
        place(b, left + x, 720, 1080, 420);
        QLabel* caption = addLabel(QStringLiteral("lbl") + part.toUpper() + n, part);
        caption->setAlignment(Qt::AlignCenter);
        place(caption, left + x, 1160, 1080, 300);
        nameBy(b, QStringLiteral("Number ") + n + QLatin1Char(' ') + part);
        // Also fires on changes made by code, such as the reset, not only on typing.
        connect(b, &QLineEdit::textChanged, this, &frmComplex::clearResults);
        return b;
    };
    NumericBox* a = box(QStringLiteral("txtA"), QStringLiteral("a"), QStringLiteral(" Real part (a) "), 300);
    NumericBox* b = box(QStringLiteral("txtB"), QStringLiteral("b"), QStringLiteral(" Imaginary part (b) "), 1740);
    (number == 1 ? txtA1 : txtA2) = a;
    (number == 1 ? txtB1 : txtB2) = b;
}

void frmComplex::clearResults()
{
    lblExp->clear();
    lblAns->clear();
}

// Runs operation `index`. The labels change only after complexOperate returns, so an error leaves
// them as they were.
void frmComplex::cmdOper_Click(int index)
{
    // The modulus uses the first number alone: with a1 = 3 and b1 = 4 it is sqrt(9 + 16) = 5, so
    // blanks or unreadable text in number 2 do not stop it.
    const bool absolute = index == algebra::CxAbsolute;
    const struct {
        NumericBox* box;
        const char* message;
        bool needed;
    } checks[] = {
        {txtA1, "a1 can not be blank", true},
        {txtB1, "b1 can not be blank", true},
        {txtA2, "a2 can not be blank", !absolute},
        {txtB2, "b2 can not be blank", !absolute},
    };
    // Stops at the first needed blank and puts the cursor there, so one click gives one message.
    for (const auto& check : checks) {
        if (check.needed && check.box->text().isEmpty()) {
            errorBox(QString::fromLatin1(check.message));
            check.box->setFocus();
            return;
        }
    }
    // Both the test reading and the calculation can throw a RuntimeError; one handler covers them.
    try {
        // Each box is refused first as it reads (Type mismatch, Overflow beyond a double).
        for (const NumericBox* box : {txtA1, txtB1, txtA2, txtB2})
            if (!absolute || box == txtA1 || box == txtB1) rt::toDouble(box->text());
        // The answer's parts are worked out on the numbers exactly as typed.
        const auto exact = [](const NumericBox* box) { return rt::exactNumber(box->text()); };
        // Zeros stand in for the second number under the modulus, because its boxes may be blank
        // and must not be read.
        const algebra::ComplexResult r = algebra::complexOperate(index, exact(txtA1), exact(txtB1),
                                                                 absolute ? mpq_class(0) : exact(txtA2),
                                                                 absolute ? mpq_class(0) : exact(txtB2));
        lblExp->setText(r.expression);
        lblAns->setText(r.answer);
        rt::setForeColor(lblAns, r.colour);
    } catch (const rt::RuntimeError& error) {
        algebra::reportCalculationError(error);
    }
}

// clear() on an already empty box emits no textChanged, so the labels are emptied directly as
// well.
void frmComplex::cmdReset_Click()
{
    for (NumericBox* box : {txtA1, txtA2, txtB1, txtB2}) box->clear();
    clearResults();
    txtA1->setFocus();
}
