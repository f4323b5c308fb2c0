#include "tools/statistics/frmGuess.h"

#include "platform/CheckedMath.h"
#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Choice.h"
#include "shell/Fonts.h"
#include "shell/Module1.h"
#include "tools/statistics/StatPictures.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The largest numbers a game can pick, written with the locale's group separator wherever they
// show ("1,000", "(0 - 1,000)"; "1.000" in German), as the messages write them.
const int16_t kMaxima[4] = {10, 100, 1000, 10000};
QString maxText(int max) { return rt::format(max, QStringLiteral("#,###")); }
QString rangeText(int max) { return QStringLiteral("(0 - ") + maxText(max) + QLatin1Char(')'); }
const QString kSection = QStringLiteral("Guess");

} // namespace

frmGuess::frmGuess() : ModuleWindow(38, QStringLiteral("Guess a random number in fewest tries"))
{
    setObjectName(QStringLiteral("frmGuess"));
    setWindowTitle(QStringLiteral("   Guess the Number"));
    setDesignSize(7275, 5160);
    rt::setBackColor(this, 0x80FFFFu);

    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("Line1"));
    divider->setFrameShape(QFrame::VLine);
    place(divider, 2505, 60, 30, 5040);

    const int arrowSide = rt::twipsToPixels(1680);
    imgHgr = addLabel(QStringLiteral("imgHgr"), QString());
    imgHgr->setPixmap(stats::blockArrow(true, arrowSide));
    imgHgr->setAccessibleName(QStringLiteral("Higher"));
    place(imgHgr, 420, 120, 1680, 1680);
    imgLwr = addLabel(QStringLiteral("imgLwr"), QString());
    imgLwr->setPixmap(stats::blockArrow(false, arrowSide));
    imgLwr->setAccessibleName(QStringLiteral("Lower"));
    place(imgLwr, 420, 3360, 1680, 1680);
    imgHgr->hide();
    imgLwr->hide();
    lblHL = addLabel(QStringLiteral("lblHL"), QString());
    lblHL->setFont(sizedFont(font(), 24, true));
    lblHL->setAlignment(Qt::AlignCenter);
    place(lblHL, 60, 2220, 2400, 555);

    lblCnt = addLabel(QStringLiteral("lblCnt"), QStringLiteral("Try # 0"));
    lblCnt->setFont(sizedFont(font(), 18));
    lblCnt->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblCnt, 255u);
    place(lblCnt, 3060, 180, 1815, 435);

    txtGss = addNumericBox(QStringLiteral("txtGss"), {NumericBox::Filter});
    txtGss->setFilter([this](int& key) { NumOnly(key); });
    txtGss->setFont(sizedFont(font(), 24));
    txtGss->setAlignment(Qt::AlignCenter);
    rt::setForeColor(txtGss, 0xC00000u);
    rt::setBackColor(txtGss, 0xC0FFFFu);
    nameBy(txtGss, QStringLiteral("Guess"));
    place(txtGss, 3150, 1000, 1635, 675);
    connect(txtGss, &QLineEdit::textChanged, this, &frmGuess::clearAnswer);
    connect(txtGss, &NumericBox::enterPressed, this, [this] {
        cmdGss_Click();
        txtGss->selectAll();
    });

    cmdGss = addButton(QStringLiteral("cmdGss"), QStringLiteral("&Guess"));
    cmdGss->setFont(sizedFont(font(), 16));
    cmdGss->setIcon(stats::questionIcon(32));
    cmdGss->setIconSize(QSize(32, 32));
    rt::setBackColor(cmdGss, 0xFF8080u);
    place(cmdGss, 3090, 2060, 1755, 1275);
    cmdNew = addButton(QStringLiteral("cmdNew"), QStringLiteral("&New"));
    rt::setBackColor(cmdNew, 0xFF8080u);
    place(cmdNew, 3090, 3540, 1755, 375);
    connect(cmdGss, &QPushButton::clicked, this, &frmGuess::cmdGss_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmGuess::cmdNew_Click);

    auto* fraMaxVal = new QGroupBox(QStringLiteral("Maximum Value"), this);
    fraMaxVal->setObjectName(QStringLiteral("fraMaxVal"));
    place(fraMaxVal, 3090, 4260, 3615, 615);
    for (int i = 0; i < 4; ++i) {
        optMax[i] = new QRadioButton(maxText(kMaxima[i]), fraMaxVal);
        optMax[i]->setObjectName(QStringLiteral("optMax_%1").arg(i));
        const int lefts[4] = {90, 720, 1560, 2520};
        const int widths[4] = {630, 840, 960, 1060};
        place(optMax[i], lefts[i], 270, widths[i], 285);
        choice::onChosen(optMax[i], this, [this, i] { optMax_Click(i); });
    }

    QLabel* guesses = addLabel(QStringLiteral("Label1"), QStringLiteral("Guesses"));
    rt::setForeColor(guesses, 0xC00000u);
    guesses->setAlignment(Qt::AlignCenter);
    place(guesses, 5490, 120, 1215, 285);
    lstLast = new QListWidget(this);
    lstLast->setObjectName(QStringLiteral("lstLast"));
    rt::setForeColor(lstLast, 0xC00000u);
    rt::setBackColor(lstLast, 0x80FFFFu);
    nameBy(lstLast, guesses);
    place(lstLast, 5490, 420, 1215, 3540);

    setTabChain({txtGss, cmdGss, cmdNew, optMax[0], optMax[1], optMax[2], optMax[3], lstLast});

    // A stored maximum other than the four the window writes falls back to the default.
    const QString stored = rt::GetSetting(kSection, QStringLiteral("Max"), QStringLiteral("100"));
    int choice = 1;
    for (int i = 0; i < 4; ++i)
        if (stored == QString::number(kMaxima[i])) choice = i;
    for (QRadioButton* option : optMax) option->blockSignals(true);
    optMax[choice]->setChecked(true);
    for (QRadioButton* option : optMax) option->blockSignals(false);
    intMax = kMaxima[choice];
    lblCnt->setText(rangeText(intMax));
    drawNumber();
    intcnt = 0;
}

void frmGuess::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kWhole); }

void frmGuess::drawNumber() { intNum = int16_t(rt::drawWhole(intMax)); }

void frmGuess::clearAnswer()
{
    imgHgr->hide();
    imgLwr->hide();
    lblHL->clear();
}

void frmGuess::newGame()
{
    intcnt = 0;
    drawNumber();
    clearAnswer();
    txtGss->clear();
    lstLast->clear();
}

void frmGuess::cmdNew_Click()
{
    newGame();
    txtGss->setFocus();
    lblCnt->setText(rangeText(intMax));
}

void frmGuess::optMax_Click(int index)
{
    intMax = kMaxima[index];
    lblCnt->setText(rangeText(intMax));
    newGame();
}

void frmGuess::cmdGss_Click()
{
    try {
        if (txtGss->text().isEmpty()) {
            rt::dialogs().msgBox(QStringLiteral("You must first provide a number"), rt::vbCritical,
                                 QStringLiteral("No Guess"));
            txtGss->setFocus();
            return;
        }
        const int16_t guess = rt::toInt16(txtGss->text());
        if (guess > intMax) {
            rt::dialogs().msgBox(QStringLiteral("Number must be between 0 and ") + maxText(intMax),
                                 rt::vbCritical, QStringLiteral("Out of Range"));
            txtGss->setFocus();
            return;
        }
        const int16_t count = rt::toInt16(double(intcnt) + 1);
        intGss = guess;
        intcnt = count;
        lblCnt->setText(QStringLiteral("Try # ") + rt::str(int(intcnt)));
        QString mark;
        if (intGss == intNum) {
            lblHL->setText(QStringLiteral("Correct !"));
            rt::setForeColor(lblHL, 255u);
            imgHgr->hide();
            imgLwr->hide();
            mark = QStringLiteral("  ***");
        } else if (intGss < intNum) {
            lblHL->setText(QStringLiteral("Higher"));
            rt::setForeColor(lblHL, 0xFF00u);
            imgHgr->show();
            imgLwr->hide();
            mark = QStringLiteral("  L");
        } else {
            lblHL->setText(QStringLiteral("Lower"));
            rt::setForeColor(lblHL, 0xFF0000u);
            imgLwr->show();
            imgHgr->hide();
            mark = QStringLiteral("  H");
        }
        lstLast->addItem(rt::str(int(intGss)) + mark);
        lstLast->setCurrentRow(lstLast->count() - 1);
        if (intGss != intNum) txtGss->setFocus();
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmGuess::saveSettings() { rt::SaveSetting(kSection, QStringLiteral("Max"), rt::str(int(intMax))); }
