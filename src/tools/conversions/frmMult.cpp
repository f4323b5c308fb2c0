/*
 * Runs a times-table drill: it shows a problem, checks the typed answer and keeps score for the
 * numbers 1 to 12. Next draws a problem from m_session into m_problem; Go has the answer judged
 * against it, then refreshes the score table, chart and history. The enabled states of the two
 * buttons carry the drill's state: Go is on while a problem is open, Next while none is. The four
 * build steps must finish before the saved options are applied, since choosing an option runs a
 * handler that touches their widgets.
 */
#include "tools/conversions/frmMult.h"

#include "platform/Chart.h"
#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Choice.h"
#include "shell/Module1.h"
#include "shell/NumericBox.h"
#include "tools/conversions/ConversionWidgets.h"
#include "tools/conversions/Pictures.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Mult");
// Colours here are written blue-green-red: 0xFF is full red, 0xFF0000 full blue and 0x8000 a
// half-strength green. Reading them as RGB would turn the reds into blues.
constexpr uint32_t kGreen = 0x8000;
constexpr uint32_t kPale = 0xC0FFFF;
constexpr uint32_t kProblemText = 0xC00000;

// The answer box: a number box with no select-all on focus, taking digits only (those of the
// Arabic script too, as every number box does); Enter and "+" submit.
class AnswerBox : public NumericBox {
public:
    AnswerBox(QWidget* parent, std::function<void(int)> onKey) : NumericBox(parent), m_onKey(std::move(onKey))
    {
        setPipeline({Filter});
        setFilter(&frmMult::NumOnly);
        connect(this, &NumericBox::enterPressed, this, [this] { m_onKey(13); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (event->text() == u"+" && !shortcut) {
            // Handled ahead of the base class: NumOnly keeps digits and backspace, so a plus sent
            // on to the filter would be lost.
            m_onKey('+');
            return;
        }
        // Escape goes on to the window, which starts over.
        if (event->key() == Qt::Key_Escape) {
            // An ignored key event travels to the parent widget, where frmMult::keyPressEvent
            // takes it. Accepting it here would stop Escape from resetting the drill while the
            // caret is in the box.
            event->ignore();
            return;
        }
        NumericBox::keyPressEvent(event);
    }

    // The caret goes where the click puts it: no select-all, unlike other number boxes.
    void focusInEvent(QFocusEvent* event) override { QLineEdit::focusInEvent(event); }

private:
    std::function<void(int)> m_onKey;
};

// Folds the 64-bit millisecond clock into 32 bits by XORing its high half into its low half; the
// cast then drops the rest. A clock of 2^32 + 5 has halves 1 and 5 and gives 4.
uint32_t clockSeed()
{
    return uint32_t(QDateTime::currentMSecsSinceEpoch() ^ (QDateTime::currentMSecsSinceEpoch() >> 32));
}

} // namespace

frmMult::frmMult() : ModuleWindow(64, QStringLiteral("Multiplication Table Practice")), m_session(clockSeed())
{
    setObjectName(QStringLiteral("frmMult"));
    setWindowTitle(QStringLiteral("   Multiplication / Division Practice"));
    setDesignSize(9540, 8115);
    rt::setBackColor(this, QColor(Qt::white));

    // The widget pointers are not set until these calls have run. Positions and sizes are in
    // twips, 1440 to the inch, and children of a group box are placed relative to that box.
    buildPractice();
    buildProblem();
    buildStats();
    buildChart();

    // Load: the stored list index (0 to 11, else the default "10") and practice type.
    bool ok = false;
    const int index = rt::GetSetting(kSection, QStringLiteral("LIndex"), QStringLiteral("9")).trimmed().toInt(&ok);
    // Index i stands for the number i + 1. A stored "11" selects 12, while "12", "-1" or a text
    // that is no number selects 9, which shows 10.
    cmbSize->setCurrentIndex(ok && index >= 0 && index < 12 ? index : 9);
    const int practice = rt::GetSetting(kSection, QStringLiteral("EType"), QStringLiteral("M")) == u"D" ? 1 : 0;
    // Choosing the option runs its handler.
    optType[size_t(practice)]->setChecked(true);
    m_session.reset();
    resetChart();
}

void frmMult::buildPractice()
{
    QLabel* caption = addLabel(QStringLiteral("lblType"), QStringLiteral("Type of Practice"));
    place(caption, 270, 90, 1700, 240);
    auto* fraType = new QGroupBox(this);
    fraType->setObjectName(QStringLiteral("fraType"));
    place(fraType, 105, 322, 1800, 840);
    const char* captions[] = {"Multiplication ", "Division           "};
    const char* tips[] = {" Multiplication Practice ", " Division Practice "};
    for (int i = 0; i < 2; ++i) {
        optType[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), fraType);
        optType[size_t(i)]->setObjectName(QStringLiteral("optType_%1").arg(i));
        optType[size_t(i)]->setToolTip(QString::fromLatin1(tips[i]));
        rt::setForeColor(optType[size_t(i)], kGreen);
        place(optType[size_t(i)], 105, 180 + i * 315, 1515, 240);
        choice::onChosen(optType[size_t(i)], this, [this, i] { optType_Click(i); });
    }
    conversions::exclusiveSet(this, {optType[0], optType[1]});

    QLabel* maxCaption = addLabel(QStringLiteral("lblMax"), QStringLiteral("Max Value"));
    place(maxCaption, 1995, 405, 1100, 240);
    cmbSize = new QComboBox(this);
    cmbSize->setObjectName(QStringLiteral("cmbSize"));
    cmbSize->setToolTip(QStringLiteral(" Highest value to use "));
    // The item texts double as data: cmdNext_Click parses the current text to get the highest
    // number, so they must stay plain whole numbers.
    for (int n = 1; n <= 12; ++n) cmbSize->addItem(QString::number(n));
    place(cmbSize, 1995, 705, 750, 420);
    nameBy(cmbSize, maxCaption);

    lblCorrect = addLabel(QStringLiteral("lblCorrect"), QString());
    QFont verdict(QStringLiteral("Times New Roman"));
    verdict.setPointSizeF(27.75);
    lblCorrect->setFont(verdict);
    lblCorrect->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rt::setForeColor(lblCorrect, kGreen);
    place(lblCorrect, 2895, 450, 3150, 630);

    const int side = rt::twipsToPixels(1395);
    imgS = addLabel(QStringLiteral("imgS"), QString());
    imgS->setPixmap(conversions::face(true, side));
    imgN = addLabel(QStringLiteral("imgN"), QString());
    imgN->setPixmap(conversions::face(false, side));
    // Both faces share one spot, so at most one may be visible. showFace swaps them after an
    // answer, and cmdNext_Click and cmdReset_Click hide both.
    for (QLabel* img : {imgS, imgN}) {
        place(img, 7213, 45, 1395, 1395);
        img->hide();
    }
}

void frmMult::buildProblem()
{
    QLabel* histCaption = addLabel(QStringLiteral("lblHist"), QStringLiteral("History"));
    histCaption->setAlignment(Qt::AlignCenter);
    place(histCaption, 120, 1260, 1800, 240);
    lstHist = new QListWidget(this);
    lstHist->setObjectName(QStringLiteral("lstHist"));
    lstHist->setToolTip(QStringLiteral(" History of attempts "));
    rt::setBackColor(lstHist, 0xFFFFC0);
    place(lstHist, 120, 1530, 1800, 6300);
    nameBy(lstHist, histCaption);

    const QFont big(QStringLiteral("Arial"), 36);
    lblEqn = addLabel(QStringLiteral("lblEqn"), QString());
    lblEqn->setFont(big);
    lblEqn->setAlignment(Qt::AlignCenter);
    rt::setBackColor(lblEqn, kPale);
    rt::setForeColor(lblEqn, kProblemText);
    place(lblEqn, 2190, 1695, 3855, 885);
    QLabel* equals = addLabel(QStringLiteral("lblEquals"), QStringLiteral("="));
    equals->setFont(big);
    equals->setAlignment(Qt::AlignCenter);
    place(equals, 6345, 1725, 420, 825);

    txtIn = new AnswerBox(this, [this](int key) { answerKey(key); });
    txtIn->setObjectName(QStringLiteral("txtIn"));
    txtIn->setFont(big);
    txtIn->setAlignment(Qt::AlignCenter);
    rt::setBackColor(txtIn, kPale);
    rt::setForeColor(txtIn, kProblemText);
    place(txtIn, 7110, 1665, 1600, 945);
    nameBy(txtIn, QStringLiteral("Answer"));

    const QList<QPushButton*> buttons = addButtons({
        {"cmdNext", "&Next Problem", " Next Problem ", 2190, 2750, 3855, 600, [this] { cmdNext_Click(); }},
        {"cmdGo", "&Go", " Check Answer ", 7110, 2750, 1600, 600, [this] { cmdGo_Click(); }},
        {"cmdPrint", "&Print", " Print out Results ", 2190, 3495, 1000, 360, [this] { PrintResults(); }},
        {"cmdReset", "&Reset All", " Reset All Values ", 4650, 3480, 1395, 360, [this] { cmdReset_Click(); }},
    });
    // The indices follow the order of the rows above, so a row moved or inserted there must be
    // matched here.
    cmdNext = buttons[0];
    cmdGo = buttons[1];
    cmdPrint = buttons[2];
    cmdReset = buttons[3];
    // No problem is open yet. With Go disabled, answerKey sends Enter to Next instead of judging
    // an empty m_problem.
    cmdGo->setEnabled(false);
    for (QPushButton* b : buttons) rt::setBackColor(b, 0xFF00);
    setDefaultButton(cmdNext);
}

void frmMult::buildStats()
{
    fraStats = new QGroupBox(this);
    fraStats->setObjectName(QStringLiteral("fraStats"));
    place(fraStats, 2100, 3870, 7260, 2070);
    struct Heading {
        const char *name, *text, *tip;
        uint32_t colour;
        int top;
    };
    const Heading headings[] = {
        {"lblNumber", "Number", "", 0xFF0000, 375},
        {"lblCorrectHead", "Correct", " Number of times correct ", kGreen, 750},
        {"lblIncorrectHead", "Incorrect", " Number of times incorrect ", 0x80, 1140},
        {"lblPercentHead", "Percent", " Percentage correct of total ", 0xFF0000, 1515},
    };
    auto cell = [this](const QString& name, const QString& text, uint32_t colour, int centre, int top, int width) {
        auto* l = new QLabel(text, fraStats);
        l->setObjectName(name);
        l->setAlignment(Qt::AlignCenter);
        rt::setForeColor(l, colour);
        // Centred on the column, wide enough for "12" and "66.7".
        ModuleWindow::place(l, centre - width / 2, top, width, 240);
        return l;
    };
    for (const Heading& h : headings) {
        auto* l = new QLabel(QString::fromLatin1(h.text), fraStats);
        l->setObjectName(QString::fromLatin1(h.name));
        l->setToolTip(QString::fromLatin1(h.tip));
        rt::setForeColor(l, h.colour);
        place(l, 60, h.top, 915, 240);
    }
    for (int k = 0; k < 12; ++k) {
        // Column centres are 510 twips apart, from 1335 for k = 0 to 6945 for k = 11. With cells
        // 480 wide the last one ends at 7185, inside the frame's 7260.
        const int centre = 1245 + 510 * k + 90;
        cell(QStringLiteral("lblN_%1").arg(k), QString::number(k + 1), 0xFF0000, centre, 405, 480);
        lblC[size_t(k)] = cell(QStringLiteral("lblC_%1").arg(k), QString(), kGreen, centre, 765, 480);
        lblI[size_t(k)] = cell(QStringLiteral("lblI_%1").arg(k), QString(), 0x80, centre, 1155, 480);
        lblP[size_t(k)] = cell(QStringLiteral("lblP_%1").arg(k), QString(), 0xFF0000, centre + (k >= 8 ? 15 : 0), 1545, 500);
    }
    conversions::addRule(fraStats, QStringLiteral("Line1"), 0, 150, 675, 6950);
    conversions::addRule(fraStats, QStringLiteral("Line2"), 0, 150, 1450, 6950);
    conversions::addRule(fraStats, QStringLiteral("Line3"), 0, 1100, 270, 1605, true);
}

void frmMult::buildChart()
{
    chtOut = new rt::ChartControl(this);
    chtOut->setObjectName(QStringLiteral("chtOut"));
    chtOut->setToolTip(QStringLiteral(" Green = Correct, Red = Incorrect "));
    // Inside the window, beside the history list.
    place(chtOut, 2100, 5970, 7335, 2070);
    // Series 0 is the wrong answers and series 1 the right ones. UpdateChart and resetChart fill
    // their columns in this order, so changing one side alone would swap the colours and names.
    chtOut->setSeriesPen(0, rt::fromBgr(0xFF), 2);
    chtOut->setSeriesMarker(0, rt::ChartControl::Marker::Circle, 6);
    chtOut->setSeriesName(0, QStringLiteral("Incorrect"));
    chtOut->setSeriesPen(1, rt::fromBgr(0x8000), 2);
    chtOut->setSeriesMarker(1, rt::ChartControl::Marker::Square, 6);
    chtOut->setSeriesName(1, QStringLiteral("Correct"));
    // The range goes one past each end of 1 to 12, which keeps the outermost markers off the
    // chart's edges.
    chtOut->setAxisRange(rt::ChartControl::Axis::X, 0, 13, 13);
    chtOut->setAxisNumbers(rt::ChartControl::Axis::X, rt::ChartControl::Numbers::Whole);
}

void frmMult::NumOnly(int& key) { KeepOnly(key, keys::kWhole); }

// key is 13 or '+'. Because Go is tested first, Enter cannot skip an open problem, and '+' does
// nothing when none is open.
void frmMult::answerKey(int key)
{
    // Enter and "+" answer the problem on show; with no problem open Enter asks for the next.
    if (cmdGo->isEnabled()) cmdGo_Click();
    else if (key == 13 && cmdNext->isEnabled()) cmdNext->click();
}

void frmMult::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdReset_Click();
        return;
    }
    ModuleWindow::keyPressEvent(event);
}

// Switching the practice type drops the open problem but keeps the counts, history and chart, so
// one session can mix both types. strPractice holds the same M or D that saveSettings stores.
void frmMult::optType_Click(int index)
{
    strPractice = index == 0 ? QStringLiteral("M") : QStringLiteral("D");
    cmdNext->setEnabled(true);
    // The problem on show is gone, so there is nothing to answer until the next one.
    cmdGo->setEnabled(false);
    lblEqn->clear();
    txtIn->clear();
}

void frmMult::showFace(bool smiling)
{
    imgS->setVisible(smiling);
    imgN->setVisible(!smiling);
}

// Opens a new problem. The buttons change last: if the parse or makeProblem throws, Next stays
// enabled and Go disabled, so the user can try again.
void frmMult::cmdNext_Click()
{
    try {
        blnRight = false;
        const int16_t highest = rt::toInt16(cmbSize->currentText());
        lblCorrect->clear();
        imgS->hide();
        imgN->hide();
        m_problem = m_session.makeProblem(highest, strPractice == u"D");
        lblEqn->setText(m_problem.text);
        txtIn->clear();
        txtIn->setFocus();
        cmdNext->setEnabled(false);
        cmdGo->setEnabled(true);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// Judges one attempt. An empty box or a text that toInt16 rejects returns before judge is called,
// so neither enters the statistics or the history.
void frmMult::cmdGo_Click()
{
    if (txtIn->text().isEmpty()) {
        errorBox(QStringLiteral("Must provide a value"), QStringLiteral("No Value"));
        txtIn->setFocus();
        return;
    }
    int16_t answer = 0;
    try {
        answer = rt::toInt16(txtIn->text());
    } catch (const rt::RuntimeError& error) {
        reportError(error);
        return;
    }
    // judge comes first because ShowStats, further down, reads the counts from the session. A
    // wrong answer leaves m_problem in place, so the same problem can be tried again, with a
    // history line for each try.
    const bool right = m_session.judge(m_problem, answer);
    showFace(right);
    lblCorrect->setText(right ? QStringLiteral("Correct !") : QStringLiteral("Try Again"));
    // A wrong entry is cleared for the next try while a right one stays on show. The history line
    // below uses answer, not the box, which may be empty by then.
    if (!right) txtIn->clear();
    blnRight = right;
    ShowStats();
    lstHist->addItem(conversions::historyLine(m_problem, answer, right));
    // Next is still disabled while ShowStats runs after a right answer, and a disabled widget
    // cannot take the focus, so the focus moves to it after this line.
    cmdNext->setEnabled(right);
    cmdGo->setEnabled(!right);
    (right ? static_cast<QWidget*>(cmdNext) : txtIn)->setFocus();
    lstHist->setCurrentRow(lstHist->count() - 1);
}

void frmMult::ShowStats()
{
    for (int n = 1; n <= 12; ++n) {
        lblC[size_t(n - 1)]->setText(QString::number(m_session.right(n)));
        lblI[size_t(n - 1)]->setText(QString::number(m_session.wrong(n)));
        const QString percent = m_session.percentText(n);
        // An empty percent text leaves the cell as it was; cmdReset_Click is what blanks it.
        if (!percent.isEmpty()) lblP[size_t(n - 1)]->setText(percent);
    }
    if (blnRight) {
        if (cmdNext->isEnabled()) cmdNext->setFocus();
    } else {
        txtIn->setFocus();
    }
    UpdateChart();
}

// Each row is the number, its wrong count and its right count: 2 wrong and 5 right for number 7
// make {7, 2, 5}. The Y axis is set from the largest count, so it follows the scores as they grow.
void frmMult::UpdateChart()
{
    chtOut->setCountAxis(rt::ChartControl::Axis::Y, m_session.largestCount());
    QVector<QVector<double>> grid;
    for (int n = 1; n <= 12; ++n) grid.push_back({double(n), double(m_session.wrong(n)), double(m_session.right(n))});
    chtOut->setData(grid, rt::ChartControl::Layout::SharedX);
}

void frmMult::resetChart()
{
    QVector<QVector<double>> grid;
    for (int n = 1; n <= 12; ++n) grid.push_back({double(n), 0, 0});
    chtOut->setData(grid, rt::ChartControl::Layout::SharedX);
    chtOut->setCountAxis(rt::ChartControl::Axis::Y, 0);
}

// Returns the drill to its start but keeps the practice type and the maximum, which are settings.
// Score cells go blank, not to 0, until the next judged answer.
void frmMult::cmdReset_Click()
{
    m_session.reset();
    for (size_t k = 0; k < 12; ++k) {
        lblC[k]->clear();
        lblI[k]->clear();
        lblP[k]->clear();
    }
    lstHist->clear();
    lblEqn->clear();
    txtIn->clear();
    lblCorrect->clear();
    cmdNext->setEnabled(true);
    // m_problem still holds the old problem; with Go off neither the button nor answerKey can have
    // it judged.
    cmdGo->setEnabled(false);
    imgS->hide();
    imgN->hide();
    resetChart();
}

void frmMult::PrintResults()
{
    QStringList history;
    for (int i = 0; i < lstHist->count(); ++i) history << lstHist->item(i)->text();
    if (lstHist->count() > 0) lstHist->setCurrentRow(lstHist->count() - 1);
    printReport(m_session.reportLines(history), 12);
}

void frmMult::saveSettings()
{
    // LIndex is the list position, not the number: a maximum of 10 is stored as 9, which is what
    // the constructor expects back.
    rt::SaveSetting(kSection, QStringLiteral("EType"), strPractice);
    rt::SaveSetting(kSection, QStringLiteral("LIndex"), QString::number(cmbSize->currentIndex()));
}
