#include "tools/statistics/frmDice.h"

#include "platform/Chart.h"
#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Fonts.h"
#include "shell/Module1.h"
#include "tools/statistics/StatPictures.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVector>
#include <algorithm>

using namespace stats;

namespace {

const QString kSection = QStringLiteral("Dice");
constexpr uint32_t kPredictedColour = 0x8000;
constexpr uint32_t kActualColour = 0xFF;

} // namespace

frmDice::frmDice() : ModuleWindow(45, QStringLiteral("Simulate rolling of 2 dice"))
{
    setObjectName(QStringLiteral("frmDice"));
    setWindowTitle(QStringLiteral("   Dice"));
    setDesignSize(9600, 7320);

    QLabel* caption = addLabel(QStringLiteral("Label1"), QStringLiteral("Number of rolls"));
    place(caption, 120, 150, 1620, 300);
    txtRolls = addNumericBox(QStringLiteral("txtRolls"), {NumericBox::PlusTabs, NumericBox::Filter});
    txtRolls->setFilter(&frmDice::NumOnly);
    txtRolls->setAlignment(Qt::AlignCenter);
    rt::setBackColor(txtRolls, 0xC0FFFFu);
    nameBy(txtRolls, caption);
    place(txtRolls, 1800, 90, 1380, 375);

    cmdD1 = addButton(QStringLiteral("cmdD1"), QStringLiteral("&Roll"));
    cmdTimer = addButton(QStringLiteral("cmdTimer"), QStringLiteral("&Auto"));
    cmdStop = addButton(QStringLiteral("cmdStop"), QStringLiteral("&Stop"));
    cmdReset = addButton(QStringLiteral("cmdReset"), QStringLiteral("&Reset"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    int left = 120;
    for (QPushButton* b : {cmdD1, cmdTimer, cmdStop, cmdReset, cmdPrint}) {
        place(b, left, 600, 1080, 420);
        left += 1200;
    }
    setDefaultButton(cmdStop);
    connect(cmdD1, &QPushButton::clicked, this, &frmDice::cmdD1_Click);
    connect(cmdTimer, &QPushButton::clicked, this, &frmDice::cmdTimer_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmDice::cmdStop_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmDice::cmdReset_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    for (int f = 1; f <= 6; ++f) {
        imgD1[f] = addLabel(QStringLiteral("imgD1_%1").arg(f), QString());
        imgD2[f] = addLabel(QStringLiteral("imgD2_%1").arg(f), QString());
        for (QLabel* img : {imgD1[f], imgD2[f]}) {
            img->setPixmap(dieFace(f));
            img->setAccessibleName(QStringLiteral("Die showing %1").arg(f));
            img->hide();
        }
        place(imgD1[f], 6300, 150, 600, 600);
        place(imgD2[f], 7080, 150, 600, 600);
    }
    lblTotVal = addLabel(QStringLiteral("lblTotVal"), QString());
    lblTotVal->setFont(sizedFont(lblTotVal->font(), 18, true));
    lblTotVal->setAlignment(Qt::AlignCenter);
    place(lblTotVal, 7860, 150, 1080, 600);
    lblTotNumRoll = addLabel(QStringLiteral("lblTotNumRoll"), QString());
    rt::setForeColor(lblTotNumRoll, 0x800000u);
    place(lblTotNumRoll, 6300, 840, 3180, 300);

    buildTable();

    chtOut = new rt::ChartControl(this);
    chtOut->setObjectName(QStringLiteral("chtOut"));
    chtOut->setSeriesPen(0, rt::fromBgr(kActualColour), 2);
    chtOut->setSeriesMarker(0, rt::ChartControl::Marker::Circle, 4);
    chtOut->setSeriesName(0, QStringLiteral("Actual"));
    chtOut->setSeriesPen(1, rt::fromBgr(kPredictedColour), 2);
    chtOut->setSeriesMarker(1, rt::ChartControl::Marker::Square, 4);
    chtOut->setSeriesName(1, QStringLiteral("Predicted"));
    chtOut->setLegendVisible(true);
    chtOut->setAxisRange(rt::ChartControl::Axis::X, kFirstSum - 1, kLastSum + 1, 12);
    chtOut->setAxisNumbers(rt::ChartControl::Axis::X, rt::ChartControl::Numbers::Whole);
    chtOut->setAccessibleName(QStringLiteral("Actual and predicted count of each total"));
    place(chtOut, 120, 3960, 9360, 3240);

    tmrRoll = new QTimer(this);
    tmrRoll->setObjectName(QStringLiteral("tmrRoll"));
    tmrRoll->setInterval(1000);
    connect(tmrRoll, &QTimer::timeout, this, &frmDice::tmrRoll_Timer);
    // The next part of a long batch rolls once the events that came meanwhile are handled.
    m_nextPart = new QTimer(this);
    m_nextPart->setSingleShot(true);
    m_nextPart->setInterval(0);
    connect(m_nextPart, &QTimer::timeout, this, &frmDice::rollPart);

    setTabChain({txtRolls, cmdD1, cmdTimer, cmdStop, cmdReset, cmdPrint});

    ShowSumChart();
    // A stored batch size that is not a whole number opens with the default.
    try {
        lngNumRolls = rt::toInt32(rt::GetNumberSetting(kSection, QStringLiteral("NumRolls"), QStringLiteral("1")));
    } catch (const rt::RuntimeError&) {
        lngNumRolls = 1;
    }
    txtRolls->setText(rt::str(int(lngNumRolls)));
}

void frmDice::buildTable()
{
    QFont bold = font();
    bold.setBold(true);
    // Two bands: the totals 2 to 7, then 8 to 12.
    for (int band = 0; band < 2; ++band) {
        const int top = 1260 + band * 1320;
        const struct {
            const char* text;
            uint32_t colour;
        } heads[4] = {{"Predicted", kPredictedColour}, {"%", kPredictedColour}, {"Actual", kActualColour}, {"%", kActualColour}};
        for (int row = 0; row < 4; ++row) {
            QLabel* head = addLabel(QStringLiteral("lblHead_%1").arg(band * 4 + row), QString::fromLatin1(heads[row].text));
            rt::setForeColor(head, heads[row].colour);
            place(head, 120, top + 240 * (row + 1), 1140, 240);
        }
        const int first = band == 0 ? kFirstSum : 8;
        const int last = band == 0 ? 7 : kLastSum;
        for (int s = first; s <= last; ++s) {
            const int x = 1320 + (s - first) * 1320;
            QLabel* sum = addLabel(QStringLiteral("lblTot_%1").arg(s), QString::number(s));
            sum->setFont(bold);
            sum->setAlignment(Qt::AlignCenter);
            place(sum, x, top, 1200, 240);
            QLabel** rows[4] = {lblPred, lblPP, lblAct, lblAP};
            const char* names[4] = {"lblPred_%1", "lblPP_%1", "lblAct_%1", "lblAP_%1"};
            for (int row = 0; row < 4; ++row) {
                QLabel* l = addLabel(QString::fromLatin1(names[row]).arg(s), QStringLiteral("0"));
                l->setAlignment(Qt::AlignCenter);
                rt::setForeColor(l, row < 2 ? kPredictedColour : kActualColour);
                place(l, x, top + 240 * (row + 1), 1200, 240);
                rows[row][s] = l;
            }
        }
    }
}

void frmDice::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kWhole); }

int32_t frmDice::batchSize() const { return txtRolls->text().isEmpty() ? 1 : rt::toInt32(txtRolls->text()); }

void frmDice::ShowDieFace(int die, int face)
{
    QLabel** pictures = die == 1 ? imgD1 : imgD2;
    for (int i = 1; i <= 6; ++i) pictures[i]->setVisible(i == face);
}

void frmDice::ShowSumChart()
{
    const QVector<QVector<double>> grid = diceChartGrid(m_tally, m_tally.total());
    chtOut->setData(grid, rt::ChartControl::Layout::SharedX);
    // Counts of rolls, actual and predicted, on whole ticks reaching past the highest of them, so
    // that its marker shows whole.
    double highest = 0;
    for (const QVector<double>& row : grid) highest = std::max({highest, row.value(1), row.value(2)});
    chtOut->setCountAxis(rt::ChartControl::Axis::Y, highest, rt::ChartControl::CountTop::RoomAbove);
}

void frmDice::ShowSumLabels()
{
    const int32_t total = m_tally.total();
    for (int s = kFirstSum; s <= kLastSum; ++s) lblAct[s]->setText(rt::str(int(m_tally.count[s])));
    for (int s = kFirstSum; s <= kLastSum; ++s) lblAP[s]->setText(actualPercentText(m_tally.count[s], total));
    for (int s = kFirstSum; s <= kLastSum; ++s) lblPred[s]->setText(predictedText(total, s));
    lblTotNumRoll->setText(QStringLiteral("Total rolls = ") + rt::str(int(total)));
    for (int s = kFirstSum; s <= kLastSum; ++s) lblPP[s]->setText(predictedPercentText(s));
}

void frmDice::roll(bool fromTimer)
{
    // A tick while a batch is still rolling waits for the next one.
    if (rolling()) return;
    setCursor(Qt::BusyCursor);
    m_batchFromTimer = fromTimer;
    try {
        lngNumRolls = batchSize();
    } catch (const rt::RuntimeError& error) {
        failBatch(error);
        return;
    }
    m_batch = DiceBatch(lngNumRolls);
    rollPart();
}

void frmDice::rollPart()
{
    try {
        m_batch.rollPart(m_tally);
    } catch (const rt::RuntimeError& error) {
        failBatch(error);
        return;
    }
    if (m_batch.done()) {
        endBatch();
        return;
    }
    // Roll waits for the end of the batch; Stop ends it.
    if (cmdD1->hasFocus()) cmdStop->setFocus();
    cmdD1->setEnabled(false);
    showProgress();
    m_nextPart->start();
}

void frmDice::showProgress()
{
    lblTotNumRoll->setText(QStringLiteral("Rolling: ") + rt::str(int(m_batch.rolled())) + QStringLiteral(" of ")
                           + rt::str(int(m_batch.size())));
}

void frmDice::showFaces(const LastRoll& last)
{
    if (!last.die1) return;
    ShowDieFace(1, last.die1);
    ShowDieFace(2, last.die2);
}

void frmDice::endBatch()
{
    const LastRoll last = m_batch.last();
    m_batch = DiceBatch();
    m_nextPart->stop();
    cmdD1->setEnabled(true);
    try {
        showFaces(last);
        lblTotVal->setText(rt::str(last.total()));
        ShowSumChart();
        ShowSumLabels();
    } catch (const rt::RuntimeError& error) {
        failBatch(error);
        return;
    }
    unsetCursor();
}

void frmDice::failBatch(const rt::RuntimeError& error)
{
    showFaces(m_batch.last());
    m_batch = DiceBatch();
    m_nextPart->stop();
    cmdD1->setEnabled(true);
    if (m_batchFromTimer) tmrRoll->stop();
    unsetCursor();
    reportError(error);
}

void frmDice::cmdD1_Click() { roll(false); }

void frmDice::tmrRoll_Timer() { roll(true); }

void frmDice::cmdTimer_Click()
{
    try {
        const int32_t rolls = batchSize();
        tmrRoll->setInterval(rollInterval(rolls, tmrRoll->interval()));
        tmrRoll->start();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmDice::cmdStop_Click()
{
    tmrRoll->stop();
    if (rolling()) endBatch();
}

void frmDice::cmdReset_Click() { ResetDice(); }

void frmDice::ResetDice()
{
    m_tally = {};
    ShowSumChart();
    for (int s = kFirstSum; s <= kLastSum; ++s)
        for (QLabel* l : {lblAct[s], lblPred[s], lblAP[s], lblPP[s]}) l->setText(QStringLiteral("0"));
    for (int f = 1; f <= 6; ++f) {
        imgD1[f]->hide();
        imgD2[f]->hide();
    }
    lblTotVal->clear();
    lblTotNumRoll->clear();
}

void frmDice::saveSettings()
{
    rt::SaveNumberSetting(kSection, QStringLiteral("NumRolls"),
                          txtRolls->text().isEmpty() ? QStringLiteral("1000") : txtRolls->text());
}
