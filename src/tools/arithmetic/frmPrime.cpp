/*
 * Factors one or two numbers and, for two, also finds their LCM and GCF. Each side is a Panel with
 * its own box, verdict and two lists; buildPanel creates it, clearPanel empties it and fillPanel
 * fills it from arith::analyse. cmdCalc_Click treats an empty right box as a request for a single
 * number. Editing a box clears its panel and the shared totals and disables Print, so the report,
 * which is built from the lists on screen, matches the boxes. Both LCM and GCF are kept from the
 * last two-number calculation for that report.
 */
#include "tools/arithmetic/frmPrime.h"

#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/LabelClick.h"
#include "shell/Module1.h"
#include "tools/arithmetic/PrimeFactors.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

// Two lists of 1950 with the second set 2070 to the right: 2070 + 1950 = 4020.
constexpr int kPanelWidth = 4020;

// Restores the normal pointer when the calculation leaves, whichever way it does.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    // Puts the pointer back early, before a message box opens. Qt keeps override cursors on a
    // stack, so m_on makes sure this object removes its own entry once and the destructor does not
    // pop someone else's.
    void release()
    {
        if (m_on) QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

// Paints the small picture for the clickable image. The y values are text baselines, not top
// edges, and the label scales the pixmap to its own size.
QPixmap digitsPicture()
{
    QPixmap picture(44, 44);
    picture.fill(QColor(255, 255, 224));
    QPainter painter(&picture);
    painter.setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    const struct {
        int x, y;
        const char* text;
        QColor colour;
    } marks[] = {{3, 12, "7", Qt::red},     {16, 10, "+", Qt::blue},    {30, 13, "3", Qt::darkGreen},
                 {6, 27, "x", Qt::darkBlue}, {20, 25, "9", Qt::magenta}, {33, 29, "=", Qt::red},
                 {4, 41, "2", Qt::blue},     {18, 40, "/", Qt::black},   {29, 41, "5", Qt::darkRed}};
    for (const auto& m : marks) {
        painter.setPen(m.colour);
        painter.drawText(m.x, m.y, QLatin1String(m.text));
    }
    return picture;
}

} // namespace

frmPrime::frmPrime() : ModuleWindow(10, QStringLiteral("Prime Factors, Factor Pairs, LCM & GCF of Two Numbers"))
{
    setObjectName(QStringLiteral("frmPrime"));
    setWindowTitle(QStringLiteral("   Prime Factors & Factor Pairs. GCF, LCM"));
    setDesignSize(9300, 6525);
    rt::setBackColor(this, 0xC0C000);
    buildPanel(left, QString(), 120);
    buildPanel(right, QStringLiteral("2"), 5160);
    QLabel* captions[] = {addLabel(QStringLiteral("Label2"), QStringLiteral(" Prime Factors")),
                          addLabel(QStringLiteral("Label3"), QStringLiteral("Factor Pairs ")),
                          addLabel(QStringLiteral("Label4"), QStringLiteral(" Prime Factors")),
                          addLabel(QStringLiteral("Label1"), QStringLiteral("Factor Pairs "))};
    // The first two captions belong to the left panel and the others to the right; i = 3 lands at
    // 5160 + 2070 = 7230, above the right panel's pairs list.
    for (int i = 0; i < 4; ++i) place(captions[i], (i < 2 ? 120 : 5160) + (i % 2) * 2070, 960, 1950, 270);
    nameBy(left.primes, captions[0]->text());
    nameBy(left.pairs, captions[1]->text());
    nameBy(right.primes, captions[2]->text());
    nameBy(right.pairs, captions[3]->text());

    lblLCM = addLabel(QStringLiteral("lblLCM"), QString());
    lblLCM->setToolTip(QStringLiteral(" Least Common Multiple "));
    place(lblLCM, 120, 5880, kPanelWidth, 360);
    lblGCF = addLabel(QStringLiteral("lblGCF"), QString());
    lblGCF->setToolTip(QStringLiteral(" Greatest Common Factor  "));
    place(lblGCF, 5160, 5880, kPanelWidth, 360);
    for (QLabel* l : {lblLCM, lblGCF}) {
        l->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        l->setAlignment(Qt::AlignCenter);
        rt::setForeColor(l, 0xC00000);
    }
    buildMiddle();

    // The chain names widgets from both panels and the middle, so it has to follow buildPanel and
    // buildMiddle.
    setTabChain({left.box, right.box, cmdCalc, left.primes, left.pairs, right.primes, right.pairs,
                    cmdClear, cmdPrint, Image1});
}

// Creates one side of the window at offset x. The suffix keeps object names apart: the left panel
// has txtNum and the right one txtNum2.
void frmPrime::buildPanel(Panel& panel, const QString& suffix, int x)
{
    panel.enter = addLabel(QStringLiteral("lblEnter") + suffix, QStringLiteral("Enter a number"));
    panel.enter->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    rt::setForeColor(panel.enter, 0x800000);
    panel.verdict = addLabel(QStringLiteral("lblList") + suffix, QString());
    panel.verdict->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
    rt::setForeColor(panel.verdict, 0xC0);
    panel.verdict->setToolTip(QStringLiteral(" A prime number is one that is only divisible by one and itself "));
    // The prompt and the verdict share one spot, so one is hidden when the other is shown;
    // eventFilter and fillPanel do the swapping.
    for (QLabel* l : {panel.enter, panel.verdict}) {
        l->setAlignment(Qt::AlignCenter);
        place(l, x, 120, kPanelWidth, 270);
    }

    panel.box = addNumericBox(QStringLiteral("txtNum") + suffix, {NumericBox::Filter});
    panel.box->setFilter([](int& key) {
        if (key == '.') key = 0;
        if (key == '+') SendKeys(QStringLiteral("{TAB}"));
        NumOnly(key);
    });
    panel.box->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    panel.box->setAlignment(Qt::AlignCenter);
    rt::setBackColor(panel.box, 0xFFFF00);
    place(panel.box, x, 420, kPanelWidth, 420);
    nameBy(panel.box, panel.enter);
    // Focus changes of the box then reach eventFilter, which brings the prompt back.
    panel.box->installEventFilter(this);
    // The pointer refers to the window's own left or right panel, so it stays valid for as long as
    // the connection does.
    Panel* p = &panel;
    connect(panel.box, &QLineEdit::textChanged, this, [this, p] { numberChanged(*p); });

    panel.primes = new QListWidget(this);
    panel.primes->setObjectName(QStringLiteral("lstPrime") + suffix);
    panel.pairs = new QListWidget(this);
    panel.pairs->setObjectName(QStringLiteral("lstFP") + suffix);
    int column = 0;
    for (QListWidget* list : {panel.primes, panel.pairs}) {
        list->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
        rt::setBackColor(list, 0xFFFF00);
        // The postfix step puts the prime list at x and the pairs list at x + 2070.
        place(list, x + column++ * 2070, 1260, 1950, 4500);
    }
}

void frmPrime::buildMiddle()
{
    Image1 = addLabel(QStringLiteral("Image1"), QString());
    Image1->setPixmap(digitsPicture());
    Image1->setScaledContents(true);
    Image1->setToolTip(QStringLiteral("FACTOR"));
    place(Image1, 4320, 420, 660, 660);
    onLabelClick(Image1, [this] { cmdCalc_Click(); });

    // Spells FACTOR down the tall button, with a blank line between letters. The ampersand makes F
    // the shortcut key.
    QString caption = QStringLiteral("&F");
    for (QChar letter : QStringLiteral("ACTOR")) caption += QStringLiteral("\r\n\r\n") + letter;
    cmdCalc = addButton(QStringLiteral("cmdCalc"), caption);
    cmdCalc->setFont(QFont(QStringLiteral("MS Sans Serif"), 10, QFont::Bold));
    place(cmdCalc, 4320, 1260, 660, 3660);
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    place(cmdClear, 4260, 5040, 780, 390);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdPrint, 4260, 5520, 780, 390);
    // There is nothing to print until a calculation has filled a panel; cmdCalc_Click enables the
    // button.
    cmdPrint->setEnabled(false);
    for (QPushButton* b : {cmdCalc, cmdClear, cmdPrint}) rt::setBackColor(b, 0xC000);
    connect(cmdCalc, &QPushButton::clicked, this, &frmPrime::cmdCalc_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmPrime::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrime::cmdPrint_Click);
}

void frmPrime::NumOnly(int& keyAscii) { DigitsOnly(keyAscii); }

// When a number box gains the focus, its prompt replaces the verdict. The event is still passed to
// the base class, so the box handles it as usual.
bool frmPrime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (Panel* p : {&left, &right}) {
            if (watched != p->box) continue;
            p->enter->show();
            p->verdict->hide();
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

void frmPrime::clearPanel(Panel& panel)
{
    panel.primes->clear();
    // Clearing a QListWidget removes its items but not its tool tip, which would go on describing
    // the old number.
    panel.primes->setToolTip(QString());
    panel.pairs->clear();
}

// The totals depend on both numbers, so a change on either side clears them, while the other
// panel's lists still hold for their own number and are kept.
void frmPrime::numberChanged(Panel& panel)
{
    clearPanel(panel);
    panel.verdict->clear();
    lblLCM->clear();
    lblGCF->clear();
    cmdPrint->setEnabled(false);
}

// Expects a panel that clearPanel has just emptied: addItems appends, so a second call without it
// would list the factors twice. The conversion comes first, so a text that cannot be converted
// raises before anything in the panel changes.
void frmPrime::fillPanel(Panel& panel, bool single)
{
    const int32_t n = rt::toInt32(panel.box->text());
    intNumber = n;
    const arith::PrimeAnalysis a = arith::analyse(n, single);
    blnIsPrime = a.prime;
    panel.verdict->setText(a.prime ? QStringLiteral("IS prime") : QStringLiteral("NOT prime"));
    panel.verdict->show();
    panel.primes->addItems(a.primeFactors);
    panel.primes->setToolTip(a.primeTip);
    panel.pairs->addItems(a.pairs);
    panel.enter->hide();
}

// Validates the boxes, fills one or both panels and enables Print at the end of either path.
// Conversions of the text may raise an error, and the catch below turns it into a message.
void frmPrime::cmdCalc_Click()
{
    WaitCursor wait;
    try {
        if (right.box->text().isEmpty()) {
            clearPanel(left);
            right.primes->setToolTip(QString());
            QString message;
            if (left.box->text().isEmpty())
                message = QStringLiteral("You must enter a number (or two)");
            else if (rt::toDouble(left.box->text()) < 1)
                message = QStringLiteral("Number must be larger than 1");
            if (!message.isEmpty()) {
                // The pointer is released before the message box, which would otherwise open under
                // the wait cursor.
                wait.release();
                errorBox(message);
                left.box->setFocus();
                left.box->setCursorPosition(0);
                return;
            }
            fillPanel(left, true);
            cmdPrint->setEnabled(true);
            return;
        }
        clearPanel(left);
        clearPanel(right);
        if (left.box->text().isEmpty()) {
            wait.release();
            errorBox(QStringLiteral("Use the right panel only when comparing two numbers.\r\n\r\nUse left panel for single numbers."));
            left.box->setFocus();
            return;
        }
        // Remembers whether the left number is too small, so the focus can go to the box at fault.
        // With 0 and 0 the left one is picked; with 5 and 0 the right one.
        const bool firstLow = rt::toDouble(left.box->text()) < 1;
        if (firstLow || rt::toDouble(right.box->text()) < 1) {
            wait.release();
            errorBox(QStringLiteral("Number must be larger than 1"));
            NumericBox* box = firstLow ? left.box : right.box;
            box->setFocus();
            box->selectAll();
            return;
        }
        fillPanel(left, false);
        wait.release();
        fillPanel(right, false);
        // Both texts were already converted by fillPanel, so these conversions repeat ones that
        // succeeded.
        const int32_t a = rt::toInt32(left.box->text());
        const int32_t b = rt::toInt32(right.box->text());
        // The results are kept in members as well as shown, because cmdPrint_Click passes them to
        // the report.
        LCM = arith::leastCommonMultiple(a, b);
        lblLCM->setText(QStringLiteral("LCM = ") + arith::grouped(LCM));
        GCF = arith::greatestCommonFactor(a, b);
        lblGCF->setText(QStringLiteral("GCF = ") + arith::grouped(GCF));
        cmdPrint->setEnabled(true);
    } catch (const rt::RuntimeError& error) {
        // The error may come before or after an earlier release; a second call does nothing.
        wait.release();
        // A type mismatch means some text was not a number, so reportInvalid looks for the box. An
        // overflow gets its own message, and anything else goes to the general handler.
        if (error.number() == rt::ErrTypeMismatch)
            reportInvalid();
        else if (error.number() == rt::ErrOverflow)
            errorBox(QStringLiteral("Numbers are too large"));
        else
            reportError(error);
    }
}

void frmPrime::reportInvalid()
{
    if (!rt::isNumeric(left.box->text())) {
        errorBox(QStringLiteral("First box contains an invalid number"));
        left.box->setFocus();
        left.box->selectAll();
    }
    // An empty right box is a valid entry for a single number and is not reported.
    if (!right.box->text().isEmpty() && !rt::isNumeric(right.box->text())) {
        errorBox(QStringLiteral("Second box contains an invalid number"));
        right.box->setFocus();
        right.box->selectAll();
    }
    errorBox(QStringLiteral("One or both boxes contain invalid numbers"));
}

void frmPrime::cmdClear_Click()
{
    left.box->clear();
    right.box->clear();
    // Clearing a box that is already empty emits no change, so the lists and labels are emptied
    // here without relying on numberChanged.
    clearPanel(left);
    clearPanel(right);
    for (QLabel* l : {left.verdict, lblLCM, lblGCF}) l->clear();
    cmdPrint->setEnabled(false);
}

void frmPrime::cmdPrint_Click()
{
    // Copies the list texts as shown, so the report repeats the screen and nothing is factored
    // again.
    auto items = [](QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    };
    const arith::PrimePanel first{left.box->text(), items(left.primes), items(left.pairs)};
    const arith::PrimePanel second{right.box->text(), items(right.primes), items(right.pairs)};
    // A null second panel marks a report on one number. The pointer refers to a local, so it is
    // good for the length of this call and must not be kept.
    printReport(arith::primeReport(first, right.box->text().isEmpty() ? nullptr : &second, LCM, GCF));
}
