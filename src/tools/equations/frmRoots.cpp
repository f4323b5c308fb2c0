/*
 * Builds a window that reads three coefficients as fractions, shows the discriminant with the real
 * or complex roots, and passes the equation on to a report, a graph or a cubic form. A solve reads
 * each box twice: as doubles, kept in ga, gb and gC for the graph and the factoring, and as exact
 * rationals, which decide the discriminant and the roots. The flags m_minusB and m_minusC hold the
 * clickable signs and act on top of any sign typed in the box. Editing a box or flipping a sign
 * wipes the results and disables Graph and Print until a solve finds roots again.
 */
#include "tools/equations/frmRoots.h"

#include "platform/ControlColours.h"
#include "platform/ExactShown.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/SharedPicture.h"
#include "platform/Twips.h"
#include "shell/BoxReading.h"
#include "shell/HandOff.h"
#include "shell/Module1.h"
#include "tools/equations/RootsCalc.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace {

constexpr uint32_t kBackColour = 0xFFE0C0;
constexpr int kRowTop = 720;
constexpr int kPictureTwips = 330;

// The plus, minus and equals pictures: bold strokes on a white square.
QPixmap drawSign(QChar sign)
{
    const int size = rt::twipsToPixels(kPictureTwips) - 4;
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, std::max(2, size / 8), Qt::SolidLine, Qt::FlatCap));
    // For an 18-pixel square the pen is 2 wide, m is 3, mid is 9 and gap is 3, so the bars of the
    // equals sign run from 3 to 15 at heights 6 and 12. A character other than '=' or '+' gets the
    // single bar of a minus.
    const int m = size / 5, mid = size / 2, gap = size / 6;
    if (sign == u'=') {
        p.drawLine(m, mid - gap, size - m, mid - gap);
        p.drawLine(m, mid + gap, size - m, mid + gap);
    } else {
        p.drawLine(m, mid, size - m, mid);
        if (sign == u'+') p.drawLine(mid, m, mid, size - m);
    }
    return picture;
}

QPixmap signPicture(QChar sign)
{
    return rt::sharedPicture(QStringLiteral("roots-sign-") + sign, [sign] { return drawSign(sign); });
}

} // namespace

// The widget pointers have no initial value in the class, so the three build methods must run
// before anything uses them: setTabChain takes widgets from the row and the button column,
// showSign copies from imgplus and imgminus, and clearResults touches the result labels as well as
// Graph and Print.
frmRoots::frmRoots() : ModuleWindow(8, QStringLiteral("Calculate Roots of a Quadratic Equation"))
{
    setObjectName(QStringLiteral("frmRoots"));
    setWindowTitle(QStringLiteral("   Roots of a Quadratic Equation"));
    setDesignSize(6600, 3960);

    cmdSolve = addButton(QStringLiteral("cmdSolve"), QStringLiteral("Roots of a Quadratic Equation: ax^2 + bx + c = 0"));
    cmdSolve->setToolTip(QStringLiteral(" Click to solve "));
    QFont bold = cmdSolve->font();
    bold.setBold(true);
    cmdSolve->setFont(bold);
    place(cmdSolve, 120, 120, 6360, 420);
    connect(cmdSolve, &QPushButton::clicked, this, &frmRoots::SolveRoots);
    setDefaultButton(cmdSolve);

    buildEquationRow();
    buildResults();
    buildButtons();

    setTabChain({txtcoeffa, txtcoeffb, txtconstc, cmdCalc, cmdGraph, cmdPrtRep, cmdNew, cmdCubic, imgpm1, imgpm2, cmdSolve});
    rt::setBackColor(this, kBackColour);

    showSign(imgpm1, false);
    showSign(imgpm2, false);
    clearResults();
}

void frmRoots::buildEquationRow()
{
    auto box = [this](const QString& name, const QString& tooltip, int left) {
        NumericBox* b = addNumericBox(name, NumericBox::standardPipeline(NumericBox::Filter));
        b->setFilter(&frmRoots::NumOnly);
        b->setToolTip(tooltip);
        nameBy(b, tooltip);
        place(b, left, kRowTop, 960, 360);
        // textChanged also fires when code changes the text, so a coefficient replaced by
        // SolveRoots or emptied by ClearRoots wipes the old results just as typing does.
        connect(b, &QLineEdit::textChanged, this, &frmRoots::clearResults);
        return b;
    };
    auto text = [this](const QString& name, const QString& caption, int left, int top, int width) {
        QLabel* label = addLabel(name, caption);
        QFont big = label->font();
        big.setPointSizeF(big.pointSizeF() * (caption == u"2" ? 0.9 : 1.4));
        big.setBold(true);
        label->setFont(big);
        label->setAlignment(Qt::AlignCenter);
        place(label, left, top, width, caption == u"2" ? 240 : 360);
    };
    auto sign = [this](const QString& name, int left) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setToolTip(QStringLiteral(" Click to change sign "));
        nameBy(button, button->toolTip());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setIconSize(QSize(rt::twipsToPixels(kPictureTwips) - 4, rt::twipsToPixels(kPictureTwips) - 4));
        place(button, left, kRowTop + 15, kPictureTwips, kPictureTwips);
        return button;
    };

    txtcoeffa = box(QStringLiteral("txtcoeffa"), QStringLiteral(" Coefficient 'a' "), 120);
    text(QStringLiteral("lblX2"), QStringLiteral("X"), 1110, kRowTop, 240);
    text(QStringLiteral("lblSquare"), QStringLiteral("2"), 1350, kRowTop - 90, 180);
    imgpm1 = sign(QStringLiteral("imgpm1"), 1560);
    txtcoeffb = box(QStringLiteral("txtcoeffb"), QStringLiteral(" Coefficient 'b' "), 1920);
    text(QStringLiteral("lblX1"), QStringLiteral("X"), 2910, kRowTop, 240);
    imgpm2 = sign(QStringLiteral("imgpm2"), 3180);
    txtconstc = box(QStringLiteral("txtconstc"), QStringLiteral(" Constant 'c' "), 3540);
    imgequals = addLabel(QStringLiteral("imgequals"), QString());
    imgequals->setPixmap(signPicture(u'='));
    imgequals->setAlignment(Qt::AlignCenter);
    place(imgequals, 4530, kRowTop + 15, kPictureTwips, kPictureTwips);
    text(QStringLiteral("lblZero"), QStringLiteral("0"), 4890, kRowTop, 300);

    // The two pictures the signs copy; never shown themselves.
    imgplus = addLabel(QStringLiteral("imgplus"), QString());
    imgplus->setPixmap(signPicture(u'+'));
    imgplus->hide();
    imgminus = addLabel(QStringLiteral("imgminus"), QString());
    imgminus->setPixmap(signPicture(u'-'));
    imgminus->hide();

    // The flag goes in by reference, so toggleSign flips the member itself; the box passed last is
    // the one that follows the sign and receives the focus.
    connect(imgpm1, &QToolButton::clicked, this, [this] { toggleSign(m_minusB, imgpm1, txtcoeffb); });
    connect(imgpm2, &QToolButton::clicked, this, [this] { toggleSign(m_minusC, imgpm2, txtconstc); });
}

void frmRoots::buildResults()
{
    auto result = [this](const QString& name, const QString& caption, int left, int top, int width) {
        QLabel* label = addLabel(name, caption);
        place(label, left, top, width, 300);
        return label;
    };
    lblDscr = result(QStringLiteral("lblDscr"), QString(), 120, 1320, 3000);
    lblroottype = result(QStringLiteral("lblroottype"), QStringLiteral("Roots are:"), 120, 1740, 1200);
    lblrtype = result(QStringLiteral("lblrtype"), QString(), 1320, 1740, 1800);
    result(QStringLiteral("lblRootCaption1"), QStringLiteral("Root  1  (x1)"), 120, 2160, 1320);
    lblroot1 = result(QStringLiteral("lblroot1"), QString(), 1440, 2160, 1800);
    lblRoot1i = result(QStringLiteral("lblRoot1i"), QString(), 3240, 2160, 1920);
    result(QStringLiteral("lblRootCaption2"), QStringLiteral("Root  2  (x2)"), 120, 2580, 1320);
    lblroot2 = result(QStringLiteral("lblroot2"), QString(), 1440, 2580, 1800);
    lblRoot2i = result(QStringLiteral("lblRoot2i"), QString(), 3240, 2580, 1920);
    lblFactor = result(QStringLiteral("lblFactor"), QStringLiteral("factors"), 120, 3480, 6360);
    QFont bold = lblFactor->font();
    bold.setBold(true);
    for (QLabel* label : {lblDscr, lblrtype, lblroot1, lblroot2, lblRoot1i, lblRoot2i, lblFactor}) {
        label->setFont(bold);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The label's text can be selected with the mouse, so the label handles double clicks itself;
    // the filter lets this window see them first.
    lblFactor->installEventFilter(this);
}

void frmRoots::buildButtons()
{
    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdGraph = addButton(QStringLiteral("cmdGraph"), QStringLiteral("&Graph"));
    cmdPrtRep = addButton(QStringLiteral("cmdPrtRep"), QStringLiteral("&Print Report"));
    cmdNew = addButton(QStringLiteral("cmdNew"), QStringLiteral("&New"));
    cmdCubic = addButton(QStringLiteral("cmdCubic"), QStringLiteral("C&ubic"));
    cmdCubic->setToolTip(QStringLiteral(" Change to Cubic Form "));
    // The five buttons start at 1260, 1680, 2100, 2520 and 2940; the last ends at 3300, clear of
    // the factor line at 3480, which runs the full width beneath them.
    int top = 1260;
    for (QPushButton* button : {cmdCalc, cmdGraph, cmdPrtRep, cmdNew, cmdCubic}) {
        place(button, 5280, top, 1200, 360);
        top += 420;
    }
    connect(cmdCalc, &QPushButton::clicked, this, &frmRoots::SolveRoots);
    connect(cmdGraph, &QPushButton::clicked, this, &frmRoots::cmdGraph_Click);
    connect(cmdPrtRep, &QPushButton::clicked, this, &frmRoots::PrintRootsReport);
    connect(cmdNew, &QPushButton::clicked, this, &frmRoots::ClearRoots);
    connect(cmdCubic, &QPushButton::clicked, this, &frmRoots::cmdCubic_Click);
}

void frmRoots::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFractionOrExponent); }

void frmRoots::showSign(QToolButton* picture, bool minus)
{
    picture->setIcon(QIcon((minus ? imgminus : imgplus)->pixmap()));
    // The sign as text too, for screen readers.
    picture->setText(minus ? QStringLiteral("-") : QStringLiteral("+"));
    picture->setAccessibleDescription(minus ? QStringLiteral("minus") : QStringLiteral("plus"));
}

void frmRoots::toggleSign(bool& minus, QToolButton* picture, NumericBox* next)
{
    // Flipping a sign changes no box text, so textChanged does not fire and the results must be
    // cleared here. Otherwise Print would set the new sign beside roots of the old equation.
    minus = !minus;
    showSign(picture, minus);
    clearResults();
    next->setFocus();
}

// Puts the window in its unsolved state. The "Roots are:" caption is only hidden because its text
// is fixed, and lblFactor gets new text before it is shown again. m_factors keeps its value here:
// SolveRoots empties it on entry, and the Print button stays off until then.
void frmRoots::clearResults()
{
    for (QLabel* label : {lblroot1, lblroot2, lblRoot1i, lblRoot2i, lblrtype, lblDscr}) label->clear();
    lblDscr->setToolTip(QString());
    for (QLabel* label : {lblRoot1i, lblRoot2i, lblroottype, lblFactor}) label->hide();
    cmdGraph->setEnabled(false);
    cmdPrtRep->setEnabled(false);
}

void frmRoots::ClearRoots()
{
    for (NumericBox* box : {txtcoeffa, txtcoeffb, txtconstc}) box->clear();
    // Boxes that were already empty send no textChanged, so the results are cleared explicitly as
    // well.
    clearResults();
    m_minusB = m_minusC = false;
    showSign(imgpm1, false);
    showSign(imgpm2, false);
    txtcoeffa->setFocus();
}

void frmRoots::SolveRoots()
{
    m_factors.clear();
    try {
        // A refused fraction (a zero denominator or a second "/") has shown its message and ends
        // the solve: no root comes from a box that holds no value the student meant.
        double a = 0, b = 0, c = 0;
        if (!readFraction(txtcoeffa->text(), a) || !readFraction(txtcoeffb->text(), b)
            || !readFraction(txtconstc->text(), c))
            return;
        // The picture and a typed sign combine: a minus picture before "-3" gives b = 3.
        if (m_minusB) b = -b;
        if (m_minusC) c = -c;
        ga = a;
        gb = b;
        gC = c;
        // The kind and D of the numbers exactly as typed: "0.3" is three tenths.
        const auto exact = [](const NumericBox* box, bool minus) {
            const mpq_class value = boxes::exactFraction(box);
            // Negating an mpq_class yields a GMP expression object, so the conversion gives both
            // arms of the choice the same type.
            return minus ? mpq_class(-value) : value;
        };
        const mpq_class exactA = exact(txtcoeffa, false);
        // Both readings must be nonzero. A value as small as 1e-400 is nonzero as a rational but
        // becomes 0 as a double, and the factoring and the graph work with the double.
        if (sgn(exactA) == 0 || a == 0) {
            errorBox(QStringLiteral("Coefficient 'a' can't = 0 !"));
            txtcoeffa->setText(QStringLiteral("1"));
            txtcoeffa->setFocus();
            return;
        }

        // Exact input keeps a zero discriminant zero. With a = 1, b = 0.2 and c = 0.01, D is 0.04
        // - 0.04 = 0, while in doubles 0.2 * 0.2 already lands slightly above 0.04 and would leave
        // a small remainder.
        const equations::QuadraticRoots roots = equations::quadraticRoots(
            exactA, exact(txtcoeffb, m_minusB), exact(txtconstc, m_minusC));
        const QString discriminant = QStringLiteral("D = ") + equations::discriminantText(roots);
        lblDscr->setText(discriminant);
        lblDscr->setToolTip(QStringLiteral(" Discriminant "));
        if (roots.real) {
            const QString x1 = rt::shownFormatNum(roots.x1, 8), x2 = rt::shownFormatNum(roots.x2, 8);
            lblroot1->setText(x1);
            lblroot2->setText(x2);
            lblroottype->show();
            lblrtype->setText(QStringLiteral("Real"));
            lblRoot1i->hide();
            lblRoot2i->hide();
            // Enabled ahead of factorText because that call can raise an error: the roots can then
            // still be graphed and printed, and the report's factor line is blank since m_factors
            // was emptied on entry.
            cmdGraph->setEnabled(true);
            cmdPrtRep->setEnabled(true);
            // The roots stay on screen when the factoring overflows.
            m_factors = equations::factorText(a, b, c);
            setMoreInfo(m_factors);
            lblFactor->setText(m_factors);
            lblFactor->show();
            return;
        }
        // Complex roots share the real part in x1 and differ only in the sign before im. For x^2 +
        // 2x + 5, D = 4 - 20 = -16, so the rows read -1 + 2 i and -1 - 2 i. No factoring is tried
        // here, which leaves m_factors empty.
        const QString re = rt::shownFormatNum(roots.x1, 6), im = rt::shownFormatNum(roots.im, 6);
        lblroot1->setText(re);
        lblroot2->setText(re);
        lblRoot1i->setText(QStringLiteral(" + ") + im + QStringLiteral(" i"));
        lblRoot2i->setText(QStringLiteral(" - ") + im + QStringLiteral(" i"));
        lblRoot1i->show();
        lblRoot2i->show();
        lblroottype->show();
        lblrtype->setText(QStringLiteral("Imaginary"));
        cmdGraph->setEnabled(true);
        cmdPrtRep->setEnabled(true);
    } catch (const rt::RuntimeError& error) {
        // The error is recognised by its description text, and an Overflow raised anywhere in the
        // try block gets this message, not just one from the factoring.
        if (error.description() == u"Overflow")
            errorBox(QStringLiteral("Numbers are too large to factor"), QStringLiteral("Overflow"));
        else
            reportError(error);
    }
}

// Writes the equation from the box texts and sign flags rather than from ga, gb and gC, so "1/2"
// prints as typed. This relies on clearResults disabling the button after each change, which keeps
// the boxes in step with the root labels. For real roots the two imaginary labels are empty and
// add nothing.
void frmRoots::PrintRootsReport()
{
    const QString signB = m_minusB ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString signC = m_minusC ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QStringList lines = {
        QString(),
        QString(),
        QStringLiteral("The roots of the equation [") + txtcoeffa->text() + QStringLiteral(" x^2 ") + signB
            + txtcoeffb->text() + QStringLiteral(" x ") + signC + txtconstc->text() + QStringLiteral(" = 0] are ")
            + lblrtype->text() + QStringLiteral(" and equal to: "),
        QString(),
        QStringLiteral("x(1) =   ") + lblroot1->text() + QStringLiteral("  ") + lblRoot1i->text(),
        QString(),
        QStringLiteral("x(2) =   ") + lblroot2->text() + QStringLiteral("  ") + lblRoot2i->text(),
        QString(),
        m_factors,
    };
    printReport(lines, 14);
}

void frmRoots::cmdGraph_Click()
{
    // The signs are already inside gb and gC, so the receiving form needs no flags: 3 behind a
    // minus picture is sent as -3. Fractions arrive as decimal text, since the doubles are sent
    // and not the box contents.
    ToolHandOff(this, {QStringLiteral("frmQuad"), false, HandOffPlacement::AfterWrites,
                       {{QStringLiteral("txtAN"), rt::str(ga)},
                        {QStringLiteral("txtBN"), rt::str(gb)},
                        {QStringLiteral("txtCN"), rt::str(gC)}}});
}

void frmRoots::cmdCubic_Click()
{
    VariantSwitch(this, QStringLiteral("frmCubicEqn"), -473, QStringLiteral("Cubic"), QStringLiteral("C"));
}

// Calling QWidget directly steps over ModuleWindow's own double-click handling, so a double click
// on the background does not move the window.
void frmRoots::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the factor text centres this window.
    QWidget::mouseDoubleClickEvent(event);
}

bool frmRoots::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblFactor && event->type() == QEvent::MouseButtonDblClick) {
        CenterForm();
        // Returning true ends the event here, so the label does not also select a word; other
        // events go on to the base class filter.
        return true;
    }
    return ModuleWindow::eventFilter(watched, event);
}
