/*
 * Divides a polynomial of degree five or less by x - r and shows the work. Seven boxes hold r and
 * the coefficients from x^5 down to the constant; Calculate turns them into exact fractions and
 * gets back 18 cells in one flat order: 0 is r, 1 to 6 the coefficients, 7 to 11 the middle row,
 * 12 to 16 the quotient and 17 the remainder. The tableau shows every cell, and the quotient row
 * repeats 12 to 17. Both stay hidden until a calculation succeeds, and an edit in a box hides them
 * again.
 */
#include "tools/algebra/frmSynDiv.h"

#include "platform/ControlColours.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "shell/HandOff.h"
#include "tools/algebra/AlgebraFont.h"
#include "tools/algebra/AlgebraKeys.h"
#include "tools/algebra/AlgebraMessages.h"
#include "tools/algebra/PolyCalc.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr uint32_t kBackColour = 0xC0FFFF;
constexpr uint32_t kCellColour = 0xC0FFC0;
constexpr int kRowTop = 920;
constexpr int kQuotientTop = 450;
constexpr int kBoxWidth = 780;
constexpr int kBoxHeight = 420;
constexpr int kPictureLeft = 120;
// A result may be a long number in exponent form with its sign ("-9.39767546855192E+24"): the
// result cells, in a narrower cut of their font, are wide enough to show one whole at the
// smallest readable size.
constexpr int kResultWidth = 1335;
// The quotient row spans the window, its terms small in the gaps between the labels; the
// remainder also carries its "R  ".
constexpr int kQuotientWidth = 1260;
constexpr int kRemainderWidth = 1380;
// A pitch of 1725 less a label of 1260 leaves 465 twips for the term between two labels; the last
// label ends at 120 + 5 * 1725 + 1380 = 10125, inside the window's 10305.
constexpr int kQuotientPitch = 1725;
// Left edge of tableau column c (0 for r, 1 to 6 for the coefficients).
constexpr int kTableauLeft = 60;
constexpr int kTableauPitch = 1425;

// Left edge of coefficient box i (1 to 6); box 0, r, stands left of the division bracket.
int boxLeft(int i) { return i == 0 ? 600 : 1680 + (i - 1) * 1320; }

QFont resultFont() { return algebra::resultFont(QStringLiteral("MS Sans Serif"), 9.75); }

// Draws rich-text terms at positions in twips onto a transparent picture.
QPixmap termsPicture(int widthTwips, int heightTwips, const std::vector<std::pair<int, QString>>& terms,
                     const std::function<void(QPainter&)>& extra = {}, int points = 11)
{
    QPixmap picture(rt::twipsToPixels(widthTwips), rt::twipsToPixels(heightTwips));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QTextDocument text;
    text.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), points, QFont::Bold));
    for (const auto& [left, html] : terms) {
        text.setHtml(html);
        painter.save();
        // Positions arrive in window twips and lose kPictureLeft, where the picture is placed: 150
        // becomes 30. The shift would add up from term to term without the save and restore around
        // it.
        painter.translate(rt::twipsToPixels(left - kPictureLeft), (picture.height() - int(text.size().height())) / 2);
        text.drawContents(&painter);
        painter.restore();
    }
    if (extra) extra(painter);
    return picture;
}

} // namespace

frmSynDiv::frmSynDiv() : PolynomialWindow(6, QStringLiteral("Synthetic Division "))
{
    setObjectName(QStringLiteral("frmSynDiv"));
    setWindowTitle(QStringLiteral("   Synthetic Division"));
    setDesignSize(10305, 5415);
    rt::setBackColor(this, kBackColour);
    // buildInputs connects the boxes to clearResults, which needs the frame made in buildTableau;
    // no box may have its text changed between the two calls.
    buildInputs();
    buildTableau();

    addBottomButtons({{{"cmdReset", "&Reset", "", [this] { cmdReset_Click(); }},
                       {"cmdCalc", "&Calculate", "", [this] { cmdCalc_Click(); }},
                       {"cmdPMult", "Poly&Mult", " Switch to Multiplication ", [this] { cmdPMult_Click(); }}}},
                     0xC000, 960, 4800, {txtIn.begin(), txtIn.end()}, "");
    clearResults();
}

void frmSynDiv::buildInputs()
{
    // Behind the row: "x -" before r, the division bracket after it, the terms after the boxes.
    std::vector<std::pair<int, QString>> terms{{kPictureLeft + 30, QStringLiteral("x &minus;")}};
    // Box 6 holds the constant and gets no term. Box 1 gets the x^5 term at 1680 + 780 + 40 =
    // 2500, ahead of box 2 at 3000.
    for (int i = 1; i <= 5; ++i) terms.emplace_back(boxLeft(i) + kBoxWidth + 40, algebra::termText(6 - i, 1));
    const int pictureTop = kRowTop - 120;
    const int pictureHeight = kBoxHeight + 240;
    Image1 = addLabel(QStringLiteral("Image1"), QString());
    // The lambda reads pictureHeight without capturing it, which the language allows because it is
    // a const int with a constant initialiser; a value known at run time would need a capture.
    Image1->setPixmap(termsPicture(10065, pictureHeight, terms, [](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 2));
        const int x = rt::twipsToPixels(1500 - kPictureLeft);
        const int bottom = rt::twipsToPixels(pictureHeight) - 2;
        painter.drawLine(x, 2, x, bottom);
        painter.drawLine(x, 2, rt::twipsToPixels(boxLeft(6) + kBoxWidth - kPictureLeft), 2);
    }));
    place(Image1, kPictureLeft, pictureTop, 10065, pictureHeight);
    Image1->lower();

    for (int i = 0; i < 7; ++i) {
        NumericBox* box = addNumericBox(QStringLiteral("txtIn_%1").arg(i),
                                        {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        box->setFilter(&frmSynDiv::NumOnly);
        box->setEditStateOnFocus(true);
        box->setAlignment(Qt::AlignCenter);
        rt::setBackColor(box, kCellColour);
        place(box, boxLeft(i), kRowTop, kBoxWidth, kBoxHeight);
        nameBy(box, i == 0 ? QStringLiteral("r (divisor x - r)")
                           : i == 6 ? QStringLiteral("constant") : QStringLiteral("coefficient of x^%1").arg(6 - i));
        connect(box, &QLineEdit::textChanged, this, &frmSynDiv::clearResults);
        txtIn[size_t(i)] = box;
        if (i == 0)
            setBoxText(0, 0xFF, true);
        else
            setBoxText(i, 0xC00000, false);
    }

    std::vector<std::pair<int, QString>> quotientTerms;
    // Four terms for x^4 to x^1, each starting where its label ends; label 4 is the constant and
    // label 5 the remainder.
    for (int i = 0; i < 4; ++i)
        quotientTerms.emplace_back(kPictureLeft + i * kQuotientPitch + kQuotientWidth, algebra::termText(4 - i, 0));
    imgQ = addLabel(QStringLiteral("imgQ"), QString());
    imgQ->setPixmap(termsPicture(10065, kBoxHeight, quotientTerms, {}, 9));
    place(imgQ, kPictureLeft, kQuotientTop, 10065, kBoxHeight);
    imgQ->lower();
    for (int i = 0; i < 6; ++i) {
        QLabel* label = addLabel(QStringLiteral("lblQ_%1").arg(i), QString());
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(resultFont());
        place(label, kPictureLeft + i * kQuotientPitch, kQuotientTop, i < 5 ? kQuotientWidth : kRemainderWidth, 360);
        lblQ[size_t(i)] = label;
    }
}

void frmSynDiv::buildTableau()
{
    fraOut = new QGroupBox(QStringLiteral("Synthetic Division"), this);
    fraOut->setObjectName(QStringLiteral("fraOut"));
    rt::setBackColor(fraOut, kBackColour);
    rt::setForeColor(fraOut, 0xC00000);
    place(fraOut, 120, 1560, 10065, 3000);
    // The cells are children of the frame: their positions count from its corner, and hiding the
    // frame hides them.
    auto cell = [this](int index, int left, int top) {
        auto* label = new QLabel(fraOut);
        label->setObjectName(QStringLiteral("lblSD_%1").arg(index));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(resultFont());
        rt::setBackColor(label, kCellColour);
        rt::setForeColor(label, 0x8000);
        place(label, left, top, kResultWidth, 360);
        lblSD[size_t(index)] = label;
    };
    // Column c (1 to 6) of the tableau.
    auto column = [](int c) { return kTableauLeft + c * kTableauPitch; };
    cell(0, column(0), 480);
    for (int c = 1; c <= 6; ++c) cell(c, column(c), 480);
    // Column 1 has no middle cell, since in synthetic division the leading coefficient comes down
    // unchanged. Columns 2 to 6 become cells 7 to 11, and the bottom row further down becomes 12
    // to 17.
    for (int c = 2; c <= 6; ++c) cell(5 + c, column(c), 1080);
    auto* line1 = new QFrame(fraOut);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Plain);
    line1->setLineWidth(2);
    place(line1, column(1), 1620, column(6) + kResultWidth - column(1), 30);
    for (int c = 1; c <= 6; ++c) cell(11 + c, column(c), 1860);
}

void frmSynDiv::NumOnly(int& keyAscii) { algebra::NumOnlyWithExponent(keyAscii); }

void frmSynDiv::setBoxText(int index, uint32_t colour, bool bold)
{
    NumericBox* box = txtIn[size_t(index)];
    rt::setForeColor(box, colour);
    box->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, bold ? QFont::Bold : QFont::Normal));
}

// Runs on each text change in a box as well as from the buttons. Tool tips survive it;
// cmdReset_Click removes those.
void frmSynDiv::clearResults()
{
    for (QLabel* label : lblQ) {
        label->clear();
        label->hide();
    }
    for (QLabel* label : lblSD) label->clear();
    imgQ->hide();
    fraOut->hide();
}

void frmSynDiv::cmdCalc_Click()
{
    // Filling a box emits textChanged and so runs clearResults, which is why this comes before the
    // results are shown.
    for (NumericBox* box : txtIn)
        if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
    std::array<double, 18> cells{};
    std::array<mpq_class, 18> exact;
    try {
        // The numbers exactly as typed: "0.2" is one fifth, so a factor leaves a remainder of 0.
        std::array<mpq_class, 7> in;
        for (size_t j = 0; j < 7; ++j) {
            rt::toDouble(txtIn[j]->text());  // refuses what is no number, Overflow beyond a double
            in[j] = rt::exactNumber(txtIn[j]->text());
        }
        // Exact fractions decide whether a value is zero; the doubles in cells serve for display.
        exact = algebra::divideSyntheticallyExactly(in);
        cells = algebra::shown(exact);
    } catch (const rt::RuntimeError& error) {
        // No half-filled tableau: the message says what went wrong.
        clearResults();
        algebra::reportCalculationError(error);
        return;
    }
    fraOut->show();
    imgQ->show();
    for (QLabel* label : lblQ) label->show();
    for (size_t k = 0; k < 18; ++k) lblSD[k]->setText(rt::str(cells[k]));
    // The sign test uses the exact value, so a quotient term too small for a double still counts
    // as non-zero. Non-zero terms are red, zero ones blue.
    for (size_t k = 0; k < 5; ++k) {
        lblQ[k]->setText(rt::str(cells[12 + k]));
        rt::setForeColor(lblQ[k], sgn(exact[12 + k]) != 0 ? 0xFF : 0xFF0000);
    }
    // For x^2 - 3x + 2 divided by x - 2 the bottom row is 0 0 0 1 -1 0: the quotient is x - 1,
    // exact[17] is 0 and the label reads EVEN. With 3 as the constant the remainder is 1 and
    // follows the R.
    lblQ[5]->setText(sgn(exact[17]) != 0 ? QStringLiteral("R  ") + rt::str(cells[17]) : QStringLiteral("EVEN"));
    rt::setForeColor(lblQ[5], 0xFF);
    for (int i = 1; i <= 6; ++i)
        if (txtIn[size_t(i)]->text() != u"0") setBoxText(i, 0xFF, true);
    for (QLabel* label : lblQ) label->setToolTip(QLatin1Char(' ') + label->text() + QLatin1Char(' '));
}

void frmSynDiv::cmdReset_Click()
{
    for (QLabel* label : lblQ) label->setToolTip(QString());
    for (NumericBox* box : txtIn) box->clear();
    // Undoes the bold red that cmdCalc_Click gave the coefficients; r keeps its own look.
    for (int i = 1; i <= 6; ++i) setBoxText(i, 0xFF0000, false);
    clearResults();
    txtIn[0]->setFocus();
}

void frmSynDiv::cmdPMult_Click()
{
    VariantSwitch(this, QStringLiteral("frmPMult"), 300, QStringLiteral("MultDiv"), QStringLiteral("M"));
}
