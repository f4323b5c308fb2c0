/*
 * Runs a stopwatch and a countdown in one window, with two frames on the same spot and one of them
 * visible. Button clicks switch a TickSource on or off, and its ticks move the count kept in sw or
 * cd, from which the read-out is then rewritten. The two counts are separate, so one goes on
 * ticking while the other frame is shown. The enabled buttons carry the run state: the click
 * handlers rely on them for a fitting order, such as Stop after Start.
 */
#include "tools/dates_finance/frmTimer.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Choice.h"
#include "shell/LabelClick.h"
#include "shell/ToolbarIcons.h"
#include "tools/dates_finance/DateText.h"
#include "tools/dates_finance/TickSource.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Full length of the bar. It starts at 175 on a back strip running from 150 to 6750, so it ends at
// 6725 and leaves 25 twips at both ends.
constexpr int kBarTwips = 6550;
constexpr uint32_t kTeal = 0xC0C000;
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kDarkBlue = 0xC00000;

struct Preset {
    const char* caption;
    int list;  // 0 hours, 1 minutes, 2 seconds
    // Has to equal an entry's text exactly, leading zero included: lblPre_Click looks it up as
    // text, so "5" would not find "05".
    const char* item;
};
const Preset kPresets[] = {
    {"1H", 0, "01"}, {"45M", 1, "45"}, {"30M", 1, "30"}, {"15M", 1, "15"},
    {"10M", 1, "10"}, {"5M", 1, "05"}, {"1M", 1, "01"}, {"30S", 2, "30"},
};

QLabel* frameLabel(QWidget* frame, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, frame);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* readout(QWidget* frame, const QString& name, const QString& text)
{
    QLabel* label = frameLabel(frame, name, text);
    QFont font(QStringLiteral("Courier New"), 20);
    font.setBold(true);
    label->setFont(font);
    rt::setForeColor(label, kDarkBlue);
    return label;
}

QComboBox* numberList(QWidget* frame, const QString& name, int last)
{
    auto* list = new QComboBox(frame);
    list->setObjectName(name);
    // Adds the numbers in order from 0 to last inclusive, so an entry's index equals its number
    // and index 0 stands for zero.
    for (int i = 0; i <= last; ++i) list->addItem(timers::twoDigits(i));
    list->setCurrentIndex(0);
    return list;
}

} // namespace

frmTimer::frmTimer() : ModuleWindow(16, QStringLiteral("Stopwatch / Countdown Timer"))
{
    setObjectName(QStringLiteral("frmTimer"));
    setWindowTitle(QStringLiteral("   Timers"));
    setDesignSize(6900, 4080);
    rt::setBackColor(this, 0xC0E0FF);

    Timer1 = new TickSource(QStringLiteral("Timer1"), 100, this);
    Timer2 = new TickSource(QStringLiteral("Timer2"), 1000, this);
    connect(Timer1, &TickSource::tick, this, &frmTimer::Timer1_Timer);
    connect(Timer2, &TickSource::tick, this, &frmTimer::Timer2_Timer);

    buildStopwatch();
    buildCountdown();
    buildModeChoice();

    // The back strip is made before the bar because Qt paints later siblings over earlier ones;
    // the other way round it would cover the bar.
    lblBarBack = addLabel(QStringLiteral("lblBarBack"), QString());
    rt::setBackColor(lblBarBack, 0xC0FFFF);
    place(lblBarBack, 150, 3600, 6600, 300);
    lblBar = addLabel(QStringLiteral("lblBar"), QString());
    rt::setBackColor(lblBar, kTeal);
    resetBar();

    // Lists widgets from all three builders, so it has to follow them; the pointers are unset
    // until then.
    setTabChain({cmdSWStart, cmdSWStop, cmdSWReset, cmdLap, cmbLap, cmdPrint, cmbH, cmbM, cmbS,
                    cmdCDStart, cmdCDStop, cmdCDResume, cmdCDReset, optSW, optCD});

    // Only "SW" and "CD" are ever written; anything else opens the stopwatch.
    const bool countdown = rt::GetSetting(QStringLiteral("Timer"), QStringLiteral("Type"), QStringLiteral("SW")) == u"CD";
    (countdown ? optCD : optSW)->setChecked(true);
    // The frames fill the same rectangle, so the one not wanted is hidden here before the window
    // first appears.
    showMode(!countdown);
    if (countdown) lblPer->setText(QStringLiteral("100% Left"));
}

void frmTimer::buildStopwatch()
{
    fraSW = new QGroupBox(QStringLiteral("Stopwatch"), this);
    fraSW->setObjectName(QStringLiteral("fraSW"));
    place(fraSW, 120, 60, 6660, 2460);

    const char* heads[] = {"H", "M", "S"};
    const int headLeft[] = {980, 1860, 2880};
    for (int i = 0; i < 3; ++i)
        place(frameLabel(fraSW, QStringLiteral("Label4_%1").arg(i), QString::fromLatin1(heads[i])), headLeft[i], 300, 420, 255);
    lblSWOut = readout(fraSW, QStringLiteral("lblSWOut"), sw.text());
    place(lblSWOut, 240, 540, 4200, 600);

    cmbLap = new QComboBox(fraSW);
    cmbLap->setObjectName(QStringLiteral("cmbLap"));
    nameBy(cmbLap, QStringLiteral("Laps"));
    place(cmbLap, 240, 1320, 4200, 360);
    cmbLap->hide();

    cmdSWStart = runButton(fraSW, QStringLiteral("cmdSWStart"), QStringLiteral("&Start"), 0);
    cmdSWStop = runButton(fraSW, QStringLiteral("cmdSWStop"), QStringLiteral("Sto&p"), 1);
    cmdSWReset = runButton(fraSW, QStringLiteral("cmdSWReset"), QStringLiteral("&Reset"), 2);
    cmdLap = runButton(fraSW, QStringLiteral("cmdLap"), QStringLiteral("&Lap"), 3);
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setParent(fraSW);
    cmdPrint->setToolTip(QStringLiteral(" Print results "));
    place(cmdPrint, 240, 1860, 1200, 420);
    setStopwatchButtons(true, false, false, false, false);

    connect(cmdSWStart, &QPushButton::clicked, this, &frmTimer::cmdSWStart_Click);
    connect(cmdSWStop, &QPushButton::clicked, this, &frmTimer::cmdSWStop_Click);
    connect(cmdSWReset, &QPushButton::clicked, this, &frmTimer::cmdSWReset_Click);
    connect(cmdLap, &QPushButton::clicked, this, &frmTimer::cmdLap_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmTimer::cmdPrint_Click);
}

void frmTimer::buildCountdown()
{
    fraCD = new QGroupBox(QStringLiteral("Countdown"), this);
    fraCD->setObjectName(QStringLiteral("fraCD"));
    place(fraCD, 120, 60, 6660, 2460);

    lblCDOut = readout(fraCD, QStringLiteral("lblCDOut"), QStringLiteral("00:00:00"));
    place(lblCDOut, 240, 300, 3240, 600);

    const char* heads[] = {"H", "M", "S"};
    QComboBox** lists[] = {&cmbH, &cmbM, &cmbS};
    const char* names[] = {"cmbH", "cmbM", "cmbS"};
    for (int i = 0; i < 3; ++i) {
        QLabel* head = frameLabel(fraCD, QStringLiteral("lblCD%1").arg(QLatin1String(heads[i])), QString::fromLatin1(heads[i]));
        place(head, 240 + i * 1080, 960, 900, 255);
        *lists[i] = numberList(fraCD, QString::fromLatin1(names[i]), i == 0 ? 24 : 59);
        place(*lists[i], 240 + i * 1080, 1230, 900, 360);
        nameBy(*lists[i], head);
    }

    for (int i = 0; i < int(std::size(kPresets)); ++i) {
        QLabel* preset = frameLabel(fraCD, QStringLiteral("lblPre_%1").arg(i), QString::fromLatin1(kPresets[i].caption));
        preset->setToolTip(QStringLiteral(" Preset "));
        rt::setForeColor(preset, 0x8000);
        QFont font = preset->font();
        font.setBold(true);
        preset->setFont(font);
        place(preset, 240 + i * 540, 1860, 500, 315);
        onLabelClick(preset, [this, i] { lblPre_Click(i); });
    }

    cmdCDStart = runButton(fraCD, QStringLiteral("cmdCDStart"), QStringLiteral("&Start"), 0);
    cmdCDStop = runButton(fraCD, QStringLiteral("cmdCDStop"), QStringLiteral("Sto&p"), 1);
    cmdCDResume = runButton(fraCD, QStringLiteral("cmdCDResume"), QStringLiteral("Resu&me"), 2);
    cmdCDReset = runButton(fraCD, QStringLiteral("cmdCDReset"), QStringLiteral("Rese&t"), 3);
    // Reset is on even before a run, since it also sets the three lists back to 00.
    setCountdownButtons(true, false, false, true);

    connect(cmdCDStart, &QPushButton::clicked, this, &frmTimer::cmdCDStart_Click);
    connect(cmdCDStop, &QPushButton::clicked, this, &frmTimer::cmdCDStop_Click);
    connect(cmdCDResume, &QPushButton::clicked, this, &frmTimer::cmdCDResume_Click);
    connect(cmdCDReset, &QPushButton::clicked, this, &frmTimer::cmdCDReset_Click);
}

void frmTimer::buildModeChoice()
{
    fraType = new QGroupBox(this);
    fraType->setObjectName(QStringLiteral("fraType"));
    place(fraType, 120, 2580, 6660, 900);

    // Auto-exclusive buttons exclude one another only within one parent, so both have to sit in
    // fraType for one choice to release the other.
    auto option = [this](const QString& name, const QString& picture, const QString& tip, int left) {
        auto* b = new QToolButton(fraType);
        b->setObjectName(name);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setIcon(toolbarIcon(picture));
        b->setIconSize(QSize(rt::twipsToPixels(480), rt::twipsToPixels(480)));
        b->setToolTip(tip);
        b->setAccessibleName(tip.trimmed());
        place(b, left, 150, 660, 660);
        return b;
    };
    optSW = option(QStringLiteral("optSW"), QStringLiteral("TIMER01"), QStringLiteral(" Count Up "), 240);
    optCD = option(QStringLiteral("optCD"), QStringLiteral("cal2"), QStringLiteral(" Count Down "), 1020);
    choice::onChosen(optSW, this, [this] { showMode(true); });
    choice::onChosen(optCD, this, [this] { showMode(false); });

    picSW = frameLabel(fraType, QStringLiteral("picSW"), QString());
    picSW->setPixmap(toolbarIcon(QStringLiteral("TIMER01")).pixmap(rt::twipsToPixels(480)));
    picSW->setToolTip(QStringLiteral(" Stopwatch "));
    picSW->setAccessibleName(QStringLiteral("Stopwatch"));
    place(picSW, 1980, 150, 660, 660);

    lblPer = frameLabel(fraType, QStringLiteral("lblPer"), QStringLiteral("100% Left"));
    lblPer->setToolTip(QStringLiteral(" Countdown "));
    rt::setForeColor(lblPer, 0xFF0000);
    QFont font = lblPer->font();
    font.setBold(true);
    font.setPointSize(12);
    lblPer->setFont(font);
    place(lblPer, 3480, 270, 3000, 420);
}

QPushButton* frmTimer::runButton(QWidget* frame, const QString& name, const QString& caption, int row)
{
    QPushButton* button = addButton(name, caption);
    button->setParent(frame);
    place(button, 4680, 300 + 480 * row, 1800, 420);
    return button;
}

// Swaps the frames and nothing else: running ticks, the bar, the percentage and the picture carry
// on unchanged in either mode.
void frmTimer::showMode(bool stopwatch)
{
    fraSW->setVisible(stopwatch);
    fraCD->setVisible(!stopwatch);
}

// Print is hidden rather than disabled, and the callers show it only after a stop, when both times
// for the report are known.
void frmTimer::setStopwatchButtons(bool start, bool stop, bool reset, bool lap, bool print)
{
    cmdSWStart->setEnabled(start);
    cmdSWStop->setEnabled(stop);
    cmdSWReset->setEnabled(reset);
    cmdLap->setEnabled(lap);
    cmdPrint->setVisible(print);
}

// The callers keep Stop opposite to Start and Reset, so the buttons cannot restart or clear a
// count while Timer2 runs.
void frmTimer::setCountdownButtons(bool start, bool stop, bool resume, bool reset)
{
    cmdCDStart->setEnabled(start);
    cmdCDStop->setEnabled(stop);
    cmdCDResume->setEnabled(resume);
    cmdCDReset->setEnabled(reset);
}

void frmTimer::setBar(double fraction)
{
    // The width is held in single precision, as the bar's size always was.
    const float width = float(fraction * kBarTwips);
    // The cast drops the fraction of a twip: 0.25 gives 1637.5 and so a width of 1637. The top and
    // height leave 25 twips of the back strip above and below.
    place(lblBar, 175, 3625, int(width), 250);
}

void frmTimer::resetBar() { setBar(1.0); }

// Stopwatch

void frmTimer::cmdSWStart_Click()
{
    // The start time is taken on the first start only. A start after Stop continues the same
    // count, and the report still gives the first time; Reset clears the flag.
    if (!blnIsStarted) {
        dteStart = dates::now();
        blnIsStarted = true;
    }
    setStopwatchButtons(false, true, false, true, false);
    Timer1->setEnabled(true);
    // Start has just been disabled, so the focus moves to Lap, which had to be enabled first to
    // accept it.
    cmdLap->setFocus();
}

void frmTimer::cmdSWStop_Click()
{
    // Ticks end before the stop time is taken, so the count on show is the one the report prints.
    Timer1->setEnabled(false);
    dteStop = dates::now();
    setStopwatchButtons(true, false, true, false, true);
    // The blinking may have left the picture hidden.
    picSW->show();
    cmdSWStart->setFocus();
}

void frmTimer::cmdSWReset_Click()
{
    // Through the buttons this is reached only with Timer1 off, as Reset is disabled during a run.
    // The lap counter goes back to 0 with the list, so the next lap is number 1.
    sw = {};
    blnIsLap = false;
    blnIsStarted = false;
    lblSWOut->setText(sw.text());
    cmbLap->clear();
    cmbLap->hide();
    intLapCnt = 0;
    setStopwatchButtons(true, false, false, false, false);
    cmdSWStart->setFocus();
}

void frmTimer::cmdLap_Click()
{
    cmbLap->show();
    ++intLapCnt;
    blnIsLap = true;
    // The lap records the count as of the last tick, and the stopwatch runs on. Numbers continue
    // across a stop and restart, because only Reset clears them.
    cmbLap->addItem(timers::lapEntry(intLapCnt, sw));
    cmbLap->setCurrentIndex(cmbLap->count() - 1);
}

void frmTimer::cmdPrint_Click()
{
    // The total comes from the ticks counted, not from the two times, so pauses between Stop and
    // Start are left out of it while the start and stop times span them.
    QStringList lines = {QString(), QString(), QStringLiteral("Started on ") + dates::stampText(dteStart),
                         QStringLiteral("Stopped on ") + dates::stampText(dteStop), QString(),
                         QStringLiteral("Total elapsed time =  ") + sw.text(), QString()};
    if (blnIsLap) {
        lines << QStringLiteral("The following lap times were recorded") << QString();
        for (int i = 0; i < cmbLap->count(); ++i) lines << cmbLap->itemText(i);
    } else {
        lines << QString();
    }
    printReport(lines);
}

void frmTimer::Timer1_Timer()
{
    // Tested before the count moves, so the picture toggles on the ticks that leave 0 and 5 and
    // holds in between.
    if (sw.ten == 0 || sw.ten == 5) picSW->setVisible(!picSW->isVisible());
    sw.tick();
    lblSWOut->setText(sw.text());
}

// Countdown

void frmTimer::cmdCDStart_Click()
{
    const int32_t hours = cmbH->currentText().toInt();
    const int32_t minutes = cmbM->currentText().toInt();
    const int32_t seconds = cmbS->currentText().toInt();
    // A refused start leaves a paused run as it was, so Resume still continues it.
    if (!cd.start(hours, minutes, seconds)) {
        rt::dialogs().msgBox(QStringLiteral("Must provide a starting time"), rt::vbExclamation, QStringLiteral("No time"));
        return;
    }
    // Kept for the end message, because the lists can be changed while the run goes on.
    strTime = timers::CountdownCount::lengthText(hours, minutes, seconds);
    resetBar();
    lblPer->setText(QStringLiteral("100% Left"));
    setCountdownButtons(false, true, false, false);
    cmdCDStop->setFocus();
    lblCDOut->setText(strTime);
    Timer2->setEnabled(true);
}

void frmTimer::cmdCDStop_Click()
{
    // cd keeps the time left, which is what Resume continues from; Start would take a fresh time
    // from the lists.
    Timer2->setEnabled(false);
    setCountdownButtons(true, false, true, true);
    cmdCDResume->setFocus();
}

void frmTimer::cmdCDResume_Click()
{
    Timer2->setEnabled(true);
    setCountdownButtons(false, true, false, false);
    cmdCDStop->setFocus();
}

void frmTimer::cmdCDReset_Click()
{
    cd.hrs = cd.min = cd.sec = 0;
    lblCDOut->setText(cd.text());
    setCountdownButtons(true, false, false, true);
    for (QComboBox* list : {cmbH, cmbM, cmbS}) list->setCurrentIndex(0);
    resetBar();
    rt::setBackColor(lblBar, kTeal);
    lblPer->setText(QStringLiteral("100% Left"));
    cmbH->setFocus();
}

// Sets one list and leaves the other two, so presets for different units add up: 1H and then 30M
// selects 01 and 30.
void frmTimer::lblPre_Click(int index)
{
    const Preset& preset = kPresets[index];
    QComboBox* list = preset.list == 0 ? cmbH : preset.list == 1 ? cmbM : cmbS;
    list->setCurrentIndex(list->findText(QString::fromLatin1(preset.item)));
}

void frmTimer::Timer2_Timer()
{
    // The end is tested before the step, so the last reading stays on show for one whole tick
    // before the message comes.
    if (cd.finished()) {
        // Off before the message box, so that no tick arrives while it is open and reports the end
        // again.
        Timer2->setEnabled(false);
        rt::dialogs().msgBox(QStringLiteral("Your Timing of ") + strTime + QStringLiteral(" has ended as of ")
                                 + dates::longTimeText(dates::now().time()),
                             rt::vbInformation, QStringLiteral("Countdown"));
        setCountdownButtons(true, false, false, true);
        resetBar();
        lblPer->setText(QStringLiteral("100% Left"));
        rt::setBackColor(lblBar, kTeal);
        return;
    }
    cd.step();
    setBar(cd.fraction());
    lblPer->setText(cd.percentText());
    // A quarter is included: with 0.25 left the bar is red, and it stays so on the later ticks.
    if (cd.fraction() <= 0.25) rt::setBackColor(lblBar, kRed);
    lblCDOut->setText(cd.text());
}

void frmTimer::saveSettings()
{
    // The options exclude each other, so an unchecked optSW means countdown. The constructor
    // compares with the same "CD".
    rt::SaveSetting(QStringLiteral("Timer"), QStringLiteral("Type"), optSW->isChecked() ? QStringLiteral("SW") : QStringLiteral("CD"));
}

void frmTimer::stopWork()
{
    // Closing ends both timers without an end message.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    ModuleWindow::stopWork();
}
