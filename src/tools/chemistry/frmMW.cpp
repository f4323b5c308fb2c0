#include "tools/chemistry/frmMW.h"

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/frmMoreInfo.h"
#include "tools/chemistry/AtomPicture.h"
#include "tools/chemistry/MwCalc.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace chem;

frmMW::frmMW() : ModuleWindow(55, QStringLiteral("Calculate Molecuar Weights"))
{
    setObjectName(QStringLiteral("frmMW"));
    setWindowTitle(QStringLiteral("   Molecular Weight"));
    setDesignSize(9000, 5520);

    ElemTable = molecularWeightTable();

    for (int i = 0; i < 6; ++i) {
        const int left = 240 + i * 1440;
        txtE[i] = addNumericBox(QStringLiteral("txtE_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        txtE[i]->setFilter([i](int& key) { NumOnly(QStringLiteral("E"), i, key); });
        txtE[i]->setToolTip(QStringLiteral(" element/ion %1 ").arg(i + 1));
        nameBy(txtE[i], txtE[i]->toolTip());
        place(txtE[i], left, 240, 840, 420);
        txtE[i]->installEventFilter(this);
        txtS[i] = addNumericBox(QStringLiteral("txtS_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        txtS[i]->setFilter([i](int& key) { NumOnly(QStringLiteral("S"), i, key); });
        txtS[i]->setToolTip(QStringLiteral(" subscript %1 ").arg(i + 1));
        nameBy(txtS[i], txtS[i]->toolTip());
        place(txtS[i], left + 870, 450, 450, 360);
        for (NumericBox* box : {txtE[i], txtS[i]}) connect(box, &QLineEdit::textChanged, this, &frmMW::clearResults);
    }

    lblMW = addLabel(QStringLiteral("lblMW"), QString());
    QFont bold = lblMW->font();
    bold.setPointSize(12);
    bold.setBold(true);
    lblMW->setFont(bold);
    lblMW->setAlignment(Qt::AlignCenter);
    place(lblMW, 240, 960, 8520, 420);

    txtOut = new QPlainTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    txtOut->setAccessibleName(QStringLiteral("Break Down and Percent Composition"));
    txtOut->setLineWrapMode(QPlainTextEdit::NoWrap);
    place(txtOut, 240, 1500, 6600, 3840);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate MW"));
    cmdCalc->setToolTip(QStringLiteral(" Calculate "));
    cmdInfo = addButton(QStringLiteral("cmdInfo"), QStringLiteral("&Info"));
    cmdInfo->setToolTip(QStringLiteral(" List of elements/ions "));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Reset"));
    cmdClear->setToolTip(QStringLiteral(" Reset "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print form "));
    place(cmdCalc, 7080, 1500, 1680, 720);
    place(cmdInfo, 7080, 2340, 1680, 420);
    place(cmdClear, 7080, 2880, 1680, 420);
    place(cmdPrint, 7080, 3420, 1680, 420);
    place(new AtomPicture(QStringLiteral("Image1"), this), 7080, 4080, 780, 780);
    place(new AtomPicture(QStringLiteral("Image2"), this), 7980, 4080, 780, 780);
    connect(cmdCalc, &QPushButton::clicked, this, &frmMW::cmdCalc_Click);
    connect(cmdInfo, &QPushButton::clicked, this, &frmMW::cmdInfo_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmMW::cmdClear_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);

    QWidget* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        for (QWidget* box : {static_cast<QWidget*>(txtE[i]), static_cast<QWidget*>(txtS[i])}) {
            if (previous) setTabOrder(previous, box);
            previous = box;
        }
    }
    for (QWidget* next : {static_cast<QWidget*>(cmdCalc), static_cast<QWidget*>(cmdInfo),
                          static_cast<QWidget*>(cmdClear), static_cast<QWidget*>(cmdPrint),
                          static_cast<QWidget*>(txtOut)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    cmdCalc->setText(QStringLiteral("&Calculate\nMW"));
}

void frmMW::NumOnly(const QString& type, int, int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool letter = (keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z');
    if (keyAscii == '.') {
        keyAscii = 0;
        return;
    }
    const bool keep = keyAscii == 8 || digit || (type != u"S" && letter);
    if (!keep) keyAscii = 0;
}

void frmMW::clearResults()
{
    lblMW->clear();
    txtOut->clear();
}

void frmMW::txtE_LostFocus(int index) { txtE[index]->setText(fixCapitals(txtE[index]->text())); }

bool frmMW::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window or a menu is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < 6; ++i)
                if (watched == txtE[i]) txtE_LostFocus(i);
        }
    }
    return ModuleWindow::eventFilter(watched, event);
}

void frmMW::cmdCalc_Click()
{
    for (int i = 0; i < 6; ++i) txtE_LostFocus(i);
    for (NumericBox* box : txtE) box->setText(fixIonPairs(box->text()));
    txtOut->clear();
    try {
        MwInput input;
        for (int i = 0; i < 6; ++i) {
            input.symbols[i] = txtE[i]->text();
            input.counts[i] = txtS[i]->text();
        }
        const MwResult result = calculateMw(ElemTable, input);
        if (result.notFound) {
            rt::dialogs().msgBox(QStringLiteral("Element not found. Check Capitalization."), rt::vbExclamation,
                                 QStringLiteral("Not Found"));
            txtE[*result.notFound]->setFocus();
            return;
        }
        lblMW->setText(result.label);
        txtOut->setPlainText(QString(result.breakdown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmMW::cmdInfo_Click()
{
    strMoreInfo = tableListing(ElemTable, QStringLiteral("The following elements/polyatomic ions are supported"));
    frmMoreInfo2::showInfo();
}

void frmMW::cmdClear_Click()
{
    for (int i = 0; i < 6; ++i) {
        txtE[i]->clear();
        txtS[i]->clear();
    }
    txtOut->clear();
    lblMW->clear();
    txtE[0]->setFocus();
}
