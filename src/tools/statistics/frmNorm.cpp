#include "tools/statistics/frmNorm.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/KeyFilters.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/Fonts.h"
#include "shell/Module1.h"
#include "tools/statistics/NormalCalc.h"
#include "tools/statistics/StatPictures.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("Norm");
constexpr int kTickSpacing = 788;
constexpr int kClientWidth = 7905;

} // namespace

frmNormDef::frmNormDef(QWidget* parent) : InfoWindow(QStringLiteral("frmNormDef"), QStringLiteral("   Probability Density"), parent)
{
    setPalette(QApplication::palette());
    setFixedSize(rt::twipsToPixels(5955), rt::twipsToPixels(3675));
    auto* title = new QLabel(QStringLiteral("Probability Density Function"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(sizedFont(title->font(), 18));
    title->setAlignment(Qt::AlignCenter);
    rt::setForeColor(title, 0x800000u);
    title->setGeometry(0, rt::twipsToPixels(180), width(), rt::twipsToPixels(480));
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(stats::densityFormula());
    image->setAccessibleName(QStringLiteral("f(x) = 1 / square root of (2 pi sigma squared) times e to the power "
                                            "-(x - mu) squared / (2 sigma squared)"));
    image->setGeometry((width() - 243) / 2, rt::twipsToPixels(900), 243, 76);
    cmdClose = new QPushButton(QStringLiteral("&Close Form"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    cmdPrint = new QPushButton(QStringLiteral("&Print Form"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    const int buttonWidth = rt::twipsToPixels(1500), buttonHeight = rt::twipsToPixels(420);
    const int top = height() - rt::twipsToPixels(600);
    cmdClose->setGeometry(rt::twipsToPixels(240), top, buttonWidth, buttonHeight);
    cmdPrint->setGeometry(width() - rt::twipsToPixels(240) - buttonWidth, top, buttonWidth, buttonHeight);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, &frmNormDef::cmdPrint_Click);
    centreOverArea();
}

void frmNormDef::cmdPrint_Click()
{
    // The printed image shows the formula only; the buttons come back whatever happens.
    cmdPrint->hide();
    cmdClose->hide();
    rt::dialogs().printWindow(this);
    cmdClose->show();
    cmdPrint->show();
}

void frmNormDef::showFormula()
{
    frmNormDef window(QApplication::activeWindow());
    rt::dialogs().showModal(&window);
}

frmNorm::frmNorm() : ModuleWindow(28, QStringLiteral("Calculations with Normal Distribution"))
{
    setObjectName(QStringLiteral("frmNorm"));
    setWindowTitle(QStringLiteral("   Normal Distribution"));
    setDesignSize(kClientWidth, 6135);
    rt::setBackColor(this, 0xC0C000u);

    auto box = [this](const QString& name, const QString& caption, const QString& text, uint32_t colour, int left,
                      int top) {
        QLabel* label = addLabel(name + QStringLiteral("Caption"), caption);
        label->setFont(sizedFont(label->font(), 12, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rt::setForeColor(label, 0xFF0000u);
        place(label, left, top, 1260, 420);
        NumericBox* b = addNumericBox(name, {NumericBox::PlusTabs, NumericBox::OneDecPoint, NumericBox::Filter});
        b->setFilter(&frmNorm::NumOnly);
        b->setEditStateOnFocus(true);
        b->setAlignment(Qt::AlignCenter);
        b->setFont(sizedFont(b->font(), 13.5));
        rt::setForeColor(b, colour);
        rt::setBackColor(b, 0xFFFFC0u);
        b->setText(text);
        place(b, left + 1380, top, 1380, 420);
        nameBy(b, label);
        connect(b, &QLineEdit::textChanged, this, &frmNorm::inputChanged);
        return b;
    };
    txtV1 = box(QStringLiteral("txtV1"), QStringLiteral("Value 1"), QStringLiteral("-1"), 0x8000u, 60, 180);
    txtV2 = box(QStringLiteral("txtV2"), QStringLiteral("Value 2"), QStringLiteral("1"), 0x8000u, 60, 720);
    txtMean = box(QStringLiteral("txtMean"), QStringLiteral("Mean"), QStringLiteral("0"), 0xC00000u, 2940, 180);
    txtSD = box(QStringLiteral("txtSD"), QStringLiteral("Std Dev"), QStringLiteral("1"), 0xC00000u, 2940, 720);

    imgNorm = new stats::BellCurvePicture(this);
    imgNorm->setObjectName(QStringLiteral("imgNorm"));
    imgNorm->setAccessibleName(QStringLiteral("Normal distribution curve"));
    place(imgNorm, 120, 1320, 3855, 2595);
    txtOut = new QPlainTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    txtOut->setAccessibleName(QStringLiteral("Results"));
    txtOut->setToolTip(QStringLiteral(" P(x) = area inside, NOT P(x) = area outside "));
    txtOut->setFont(sizedFont(QFont(QStringLiteral("Arial")), 13.5));
    txtOut->setLineWrapMode(QPlainTextEdit::NoWrap);
    rt::setForeColor(txtOut, 0x8000u);
    rt::setBackColor(txtOut, 0xC0C000u);
    txtOut->setFrameShape(QFrame::NoFrame);
    place(txtOut, 120, 1320, 3855, 2595);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    cmdFormula = addButton(QStringLiteral("cmdFormula"), QStringLiteral("&Formula"));
    place(cmdCalc, 4320, 1320, 2160, 1020);
    place(cmdPrint, 4320, 2460, 2160, 420);
    place(cmdClear, 4320, 2980, 2160, 420);
    place(cmdFormula, 4320, 3500, 2160, 420);
    for (QPushButton* b : {cmdCalc, cmdPrint, cmdClear, cmdFormula}) rt::setBackColor(b, 0xFFFF80u);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmNorm::cmdCalc_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    connect(cmdClear, &QPushButton::clicked, this, &frmNorm::cmdClear_Click);
    connect(cmdFormula, &QPushButton::clicked, this, &frmNorm::cmdFormula_Click);

    setTabChain({txtV1, txtV2, txtMean, txtSD, cmdCalc, cmdPrint, cmdClear, cmdFormula});

    buildBar();

    txtSD->setText(rt::GetNumberSetting(kSection, QStringLiteral("SD"), QStringLiteral("1")));
    txtMean->setText(rt::GetNumberSetting(kSection, QStringLiteral("MN"), QStringLiteral("0")));
    HideResults();
}

void frmNorm::buildBar()
{
    const QFont base = font();
    for (int i = 0; i <= 10; ++i) {
        const int centre = i * kTickSpacing;
        lblNum[i] = addLabel(QStringLiteral("lblNum_%1").arg(i), QString::number(i % 10));
        rt::setForeColor(lblNum[i], 0x800000u);
        // The last digit stands at the window's right edge: it ends there rather than being cut.
        const bool last = centre + 90 > kClientWidth;
        lblNum[i]->setAlignment(last ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        place(lblNum[i], last ? kClientWidth - 180 : std::max(0, centre - 90), 4600, 180, 200);
        lblMid[i] = addLabel(QStringLiteral("lblMid_%1").arg(i), i < 10 ? QStringLiteral(".") : QString());
        lblMid[i]->setFont(sizedFont(base, 13.5, true));
        lblMid[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        place(lblMid[i], centre + kTickSpacing / 2 - 90, 4850, 180, 250);
        lblscl[i] = addLabel(QStringLiteral("lblscl_%1").arg(i), QStringLiteral("|"));
        lblscl[i]->setAlignment(Qt::AlignCenter);
        lblscl[i]->setToolTip(QStringLiteral(" %1 ").arg(i));
        place(lblscl[i], std::max(0, centre - 60), 5100, 120, 195);
    }
    lblscl[11] = addLabel(QStringLiteral("lblscl_11"), QStringLiteral("90 - 100"));
    place(lblscl[11], 120, 5700, 2400, 285);
    lbl100 = addLabel(QStringLiteral("lbl100"), QString());
    rt::setBackColor(lbl100, 0xFF0000u);
    place(lbl100, 0, 4800, 0, 300);
    lbl90 = addLabel(QStringLiteral("lbl90"), QString());
    place(lbl90, 0, 5310, 0, 300);
    // The half marks stand over the bar.
    for (QLabel* mid : lblMid) mid->raise();
}

void frmNorm::NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }

void frmNorm::HideResults()
{
    for (int i = 0; i <= 10; ++i) {
        lblscl[i]->hide();
        lblNum[i]->hide();
        lblMid[i]->hide();
    }
    lblscl[11]->hide();
    lbl100->hide();
    lbl90->hide();
    txtOut->hide();
}

void frmNorm::inputChanged()
{
    HideResults();
    txtOut->clear();
}

void frmNorm::cmdCalc_Click()
{
    try {
        for (NumericBox* b : {txtV1, txtV2}) {
            if (b->text().isEmpty()) {
                rt::dialogs().msgBox(QStringLiteral("Must have a value"), rt::vbExclamation, QStringLiteral("No Data"));
                b->setFocus();
                return;
            }
        }
        if (txtSD->text().isEmpty()) {
            rt::dialogs().msgBox(QStringLiteral("No Value entered, using 1"), rt::vbInformation,
                                 QStringLiteral("Default Value"));
            txtSD->setText(QStringLiteral("1"));
        }
        if (txtMean->text().isEmpty()) {
            rt::dialogs().msgBox(QStringLiteral("No Value entered, using 0"), rt::vbInformation,
                                 QStringLiteral("Default Value"));
            txtMean->setText(QStringLiteral("0"));
        }
        txtOut->show();
        const stats::NormalResult r = stats::normalBetween(rt::toDouble(txtV1->text()), rt::toDouble(txtV2->text()),
                                                           rt::toDouble(txtMean->text()), rt::toDouble(txtSD->text()));
        txtOut->setPlainText(QString(r.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        lbl100->show();
        lbl100->resize(rt::twipsToPixels(r.barWidth), lbl100->height());
        lbl100->setToolTip(r.barTip);
        for (int i = 0; i <= 10; ++i) {
            lblscl[i]->show();
            lblNum[i]->show();
            lblMid[i]->show();
        }
        if (r.magnifier) {
            lbl90->show();
            lbl90->resize(rt::twipsToPixels(r.magnifierWidth), lbl90->height());
            rt::setBackColor(lbl90, r.magnifierColour);
            lbl90->setToolTip(r.magnifierTip);
            lblscl[11]->show();
            lblscl[11]->setText(r.range);
        }
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmNorm::cmdClear_Click()
{
    HideResults();
    txtOut->clear();
    txtV1->setText(QStringLiteral("-1"));
    txtV2->setText(QStringLiteral("1"));
    txtSD->setText(QStringLiteral("1"));
    txtMean->setText(QStringLiteral("0"));
}

void frmNorm::cmdFormula_Click() { frmNormDef::showFormula(); }

void frmNorm::saveSettings()
{
    rt::SaveNumberSetting(kSection, QStringLiteral("SD"), txtSD->text());
    rt::SaveNumberSetting(kSection, QStringLiteral("MN"), txtMean->text());
}
