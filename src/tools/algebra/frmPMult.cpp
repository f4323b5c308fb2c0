/*
 * Multiplies two cubics typed as eight coefficients, a to d and e to h, highest power first, and
 * lays out the working in seven columns by degree. The constructor builds the boxes, sixteen
 * partial-product labels and seven result labels; cmdMult_Click reads the boxes, calculates, fills
 * every label and then blanks the leading zeros. Each change of a box's text runs clearResults, so
 * the results on show belong to the present input. The index order of the three arrays ties the
 * layout to the arithmetic and must stay in step with it.
 */
#include "tools/algebra/frmPMult.h"

#include "platform/ControlColours.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/HandOff.h"
#include "tools/algebra/AlgebraFont.h"
#include "tools/algebra/AlgebraKeys.h"
#include "tools/algebra/AlgebraMessages.h"
#include "tools/algebra/PolyCalc.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr uint32_t kBackColour = 0x80C0FF;
constexpr uint32_t kBoxColour = 0xFFFFC0;
constexpr uint32_t kPartialColour = 0xC0FFFF;
constexpr uint32_t kResultColour = 0xC0FFC0;
constexpr uint32_t kTermColour = 0xC00000;
// The columns of degrees 6 down to 0, equally spaced. A product or coefficient may be a long
// number in exponent form with its sign ("-1.52415787805609E+16"): a column is wide enough for a
// partial product and, in the result row, for a coefficient with its term beside it, each whole
// in a narrower cut of its font.
constexpr int kFirstColumn = 240;
constexpr int kColumnPitch = 1620;
// A partial product starts 15 into its column and ends at 1515, just short of the separator at
// 1560.
constexpr int kProductWidth = kColumnPitch - 120;
// Coefficient, gap of 10 and term take 1120 + 10 + 440 = 1570 of the pitch of 1620, so widening
// one means narrowing the other.
constexpr int kOutWidth = 1120;
constexpr int kOutTermWidth = 440;
constexpr int kInWidth = 900;
constexpr int kInTermWidth = 525;
// Index i is the column of degree 6 - i: index 0 is x^6 at 240, index 6 the constant at 9960.
constexpr int kColumn[7] = {kFirstColumn,
                            kFirstColumn + kColumnPitch,
                            kFirstColumn + 2 * kColumnPitch,
                            kFirstColumn + 3 * kColumnPitch,
                            kFirstColumn + 4 * kColumnPitch,
                            kFirstColumn + 5 * kColumnPitch,
                            kFirstColumn + 6 * kColumnPitch};
// The rules span the columns with a margin of 120 either side; so does the window.
constexpr int kRuleWidth = 7 * kColumnPitch - 120 + 240;
// The rules are 11460 wide and start at 120, so they end at 11580 in a window of 11700.
constexpr int kWindowWidth = kRuleWidth + 240;
// The buttons' row: three of 1560, the default one of double width, with gaps of 120.
constexpr int kButtonsLeft = (kWindowWidth - (5 * 1560 + 3 * 120)) / 2;
constexpr int kProductTop = 2070;
constexpr int kProductRow = 315;
constexpr int kOutTop = 3855;
const char* const kLetters = "abcdefgh";

// A Plain frame is drawn in the foreground colour with no shading, so the colour given here is
// that of the line. The parent owns the frame.
QFrame* line(QWidget* parent, QFrame::Shape shape, uint32_t colour)
{
    auto* l = new QFrame(parent);
    l->setFrameShape(shape);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(2);
    rt::setForeColor(l, colour);
    return l;
}

} // namespace

// The order matters: the button row is given the finished txtIn, and clearResults goes through
// every box and label. For the same reason no box may have its text changed before buildProducts
// has run.
frmPMult::frmPMult() : PolynomialWindow(6, QStringLiteral("Multiplication of Polynomials"), nullptr, 1)
{
    setObjectName(QStringLiteral("frmPMult"));
    setWindowTitle(QStringLiteral("   Polynomial Multiplication"));
    setDesignSize(kWindowWidth, 5520);
    rt::setBackColor(this, kBackColour);
    buildInputs();
    buildProducts();

    addBottomButtons({{{"cmdReset", "&Reset", " Reset ", [this] { cmdReset_Click(); }},
                       {"cmdMult", "&Multiply", " Multiply ", [this] { cmdMult_Click(); }},
                       {"cmdDiv", "Syn&Div", " Switch to Synthetic Division form ", [this] { cmdDiv_Click(); }}}},
                     0x80FF, kButtonsLeft, 4800, {txtIn.begin(), txtIn.end()}, " Print ");
    clearResults();
}

void frmPMult::buildInputs()
{
    for (int i = 0; i < 8; ++i) {
        // Box 5, for example, is f: row 1, column 4, degree 3 - 1 = 2. Both factors use columns 3
        // to 6, so their boxes stand above the results of the same degree.
        const int row = i / 4;
        const int column = 3 + i % 4;
        const QString letter = QString(QLatin1Char(kLetters[i]));
        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i),
                                        {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        box->setFilter([i](int& key) { NumOnly(i, key); });
        box->setEditStateOnFocus(true);
        box->setFont(QFont(QStringLiteral("Arial"), 12));
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(QLatin1Char(' ') + letter + QLatin1Char(' '));
        rt::setBackColor(box, kBoxColour);
        place(box, kColumn[column], row == 0 ? 555 : 1282, kInWidth, 420);
        // Box 5 becomes "f (coefficient of x^2 in factor 2)".
        nameBy(box, QStringLiteral("%1 (coefficient of %2 in factor %3)")
                        .arg(letter, i % 4 == 3 ? QStringLiteral("the constant") : QStringLiteral("x^%1").arg(3 - i % 4))
                        .arg(row + 1));
        // The signal also fires when code changes the text, so clearing the boxes in
        // cmdReset_Click runs clearResults too.
        connect(box, &QLineEdit::textChanged, this, &frmPMult::clearResults);
        txtIn[size_t(i)] = box;
        if (i % 4 == 3) continue;
        QLabel* term = addLabel(QStringLiteral("lblTerm_%1").arg(i), algebra::termText(3 - i % 4, 2));
        term->setTextFormat(Qt::RichText);
        term->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        rt::setForeColor(term, kTermColour);
        place(term, kColumn[column] + kInWidth + 30, row == 0 ? 555 : 1282, kInTermWidth, 420);
    }
    QLabel* times = addLabel(QStringLiteral("lblTimes"), QStringLiteral("*"));
    times->setFont(QFont(QStringLiteral("Arial"), 24, QFont::Bold));
    rt::setForeColor(times, kTermColour);
    // The sign spans 4500 to 4920, left of the second factor's first box at 5100.
    place(times, kColumn[3] - 600, 1282, 420, 480);
    QFrame* underInputs = line(this, QFrame::HLine, 0x800000);
    place(underInputs, kColumn[0] - 120, 1800, kRuleWidth, 30);
}

void frmPMult::buildProducts()
{
    // Both k and j count up from the constant, k in the second factor and j in the first, so j + k
    // is the degree of the product. For k = 1 and j = 2 the label is number 6, its tip reads b *
    // g, and x^2 times x puts it in column 3, that of x^3.
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j) {
            QLabel* label = addLabel(QStringLiteral("lblInt_%1").arg(4 * k + j), QString());
            label->setFont(algebra::resultFont(QStringLiteral("Arial"), 9.75));
            label->setAlignment(Qt::AlignCenter);
            label->setToolTip(QStringLiteral(" %1 * %2 ").arg(QLatin1Char(kLetters[3 - j])).arg(QLatin1Char(kLetters[7 - k])));
            place(label, kColumn[6 - (j + k)] + 15, kProductTop + k * kProductRow, kProductWidth, 285);
            lblInt[size_t(4 * k + j)] = label;
        }
    for (int i = 1; i < 7; ++i) {
        QFrame* separator = line(this, QFrame::VLine, 0x4000);
        place(separator, kColumn[i] - 60, kProductTop, 30, 4 * kProductRow);
    }
    QFrame* underProducts = line(this, QFrame::HLine, 0x800000);
    place(underProducts, kColumn[0] - 120, kProductTop + 4 * kProductRow + 90, kRuleWidth, 30);
    for (int i = 0; i < 7; ++i) {
        QLabel* label = addLabel(QStringLiteral("lblOut_%1").arg(i), QString());
        label->setFont(algebra::resultFont(QStringLiteral("Arial"), 12));
        label->setAlignment(Qt::AlignCenter);
        place(label, kColumn[i], kOutTop, kOutWidth, 360);
        lblOut[size_t(i)] = label;
        if (i == 6) continue;
        QLabel* term = addLabel(QStringLiteral("lblOTerm_%1").arg(i), algebra::termText(6 - i, 2));
        term->setTextFormat(Qt::RichText);
        term->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        rt::setForeColor(term, kTermColour);
        place(term, kColumn[i] + kOutWidth + 10, kOutTop, kOutTermWidth, 360);
    }
}

void frmPMult::NumOnly(int, int& keyAscii) { algebra::NumOnlyPlain(keyAscii); }

// The label stays in place but loses its frame and takes the window's colour, so it can't be seen.
void frmPMult::blankLabel(QLabel* label)
{
    label->clear();
    label->setFrameShape(QFrame::NoFrame);
    rt::setBackColor(label, kBackColour);
}

void frmPMult::showLabel(QLabel* label, uint32_t colour)
{
    label->setFrameShape(QFrame::Box);
    rt::setBackColor(label, colour);
}

// The boxes are recoloured as well, because cmdMult_Click paints the empty leading ones in the
// window's colour.
void frmPMult::clearResults()
{
    for (NumericBox* box : txtIn) rt::setBackColor(box, kBoxColour);
    for (QLabel* label : lblInt) blankLabel(label);
    for (QLabel* label : lblOut) blankLabel(label);
}

void frmPMult::cmdMult_Click()
{
    algebra::CubicProduct product;
    try {
        // The numbers exactly as typed: "0.1" is one tenth.
        std::array<mpq_class, 8> in;
        for (size_t i = 0; i < 8; ++i) {
            const QString text = txtIn[i]->text();
            // An empty box leaves its entry at zero, the value a new mpq_class starts with.
            if (text.isEmpty()) continue;
            rt::toDouble(text);  // refuses what is no number, Overflow beyond a double
            in[i] = rt::exactNumber(text);
        }
        product = algebra::shown(algebra::multiplyCubicsExactly(in));
    } catch (const rt::RuntimeError& error) {
        // Nothing half-done is shown: the labels stay empty.
        clearResults();
        algebra::reportCalculationError(error);
        return;
    }
    // The partial products must arrive in the label order 4 * k + j, and the coefficients below
    // from x^6 down to the constant.
    for (size_t i = 0; i < 16; ++i) {
        lblInt[i]->setText(rt::str(product.partial[i]));
        showLabel(lblInt[i], kPartialColour);
    }
    // The test comes before the decrement, so the body sees 6 down to 0 and the unsigned index
    // ends the loop without wrapping round inside it.
    for (size_t i = 7; i-- > 0;) {
        lblOut[i]->setText(rt::str(product.coefficient[i]));
        showLabel(lblOut[i], kResultColour);
    }
    // Leading zeros are not written: of the result, of each row of partial products (from the
    // product with a towards the one with d), and the empty leading boxes of each factor.
    for (QLabel* label : lblOut) {
        // For (x + 1)(x + 2) the coefficients are 0, 0, 0, 0, 1, 3, 2: four labels go blank and
        // the loop stops at the 1. A zero further in stays, as the middle one in x^2 + 0x - 1.
        if (label->text() != u"0") break;
        blankLabel(label);
    }
    for (int k = 0; k < 4; ++k)
        for (int j = 3; j >= 0; --j) {
            QLabel* label = lblInt[size_t(4 * k + j)];
            // With j falling, the row is walked from left to right on the screen. If e is 0, all
            // four products of row k = 3 are zero and the whole row disappears.
            if (label->text() != u"0") break;
            blankLabel(label);
        }
    for (size_t first : {0u, 4u})
        for (size_t i = first; i < first + 4; ++i) {
            // Only empty boxes fade; a typed 0 ends the run. A faded box can still be edited, and
            // the next change restores its colour.
            if (!txtIn[i]->text().isEmpty()) break;
            rt::setBackColor(txtIn[i], kBackColour);
        }
}

void frmPMult::cmdReset_Click()
{
    for (NumericBox* box : txtIn) box->clear();
    // Still needed after the clearing above: a box that was already empty sends no textChanged, so
    // with eight empty boxes nothing else would restore their colours.
    clearResults();
    txtIn[0]->setFocus();
}

void frmPMult::cmdDiv_Click()
{
    VariantSwitch(this, QStringLiteral("frmSynDiv"), -300, QStringLiteral("MultDiv"), QStringLiteral("D"));
}
