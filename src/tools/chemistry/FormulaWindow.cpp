/*
 * Provides the common part of a formula window: six pairs of boxes, a result label, a read-only
 * report and the buttons. Editing a box clears both results, and showResult fills them together.
 * An event filter on the txtE boxes turns a real loss of focus into a call of txtE_LostFocus with
 * the row number. No control is positioned here.
 */
#include "tools/chemistry/FormulaWindow.h"

#include "shell/Module1.h"
#include "shell/frmMoreInfo.h"
#include "tools/chemistry/AtomPicture.h"
#include "tools/chemistry/MwCalc.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

FormulaWindow::FormulaWindow(int moduleNumber, const QString& tagTitle, const QString& reportName)
    : ModuleWindow(moduleNumber, tagTitle)
{
    for (int i = 0; i < 6; ++i) {
        txtE[i] = addNumericBox(QStringLiteral("txtE_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        // Only the txtE boxes are watched for loss of focus; the txtS boxes just clear the results
        // when edited.
        txtE[i]->installEventFilter(this);
        txtS[i] = addNumericBox(QStringLiteral("txtS_%1").arg(i), {NumericBox::PlusTabs, NumericBox::Filter});
        // clearResults uses lblMW and txtOut, which are created below, so no box may be given text
        // before then.
        for (NumericBox* box : {txtE[i], txtS[i]})
            connect(box, &QLineEdit::textChanged, this, &FormulaWindow::clearResults);
    }

    lblMW = addLabel(QStringLiteral("lblMW"), QString());
    QFont bold = lblMW->font();
    bold.setPointSize(12);
    bold.setBold(true);
    lblMW->setFont(bold);
    lblMW->setAlignment(Qt::AlignCenter);

    txtOut = new QPlainTextEdit(this);
    txtOut->setObjectName(QStringLiteral("txtOut"));
    txtOut->setReadOnly(true);
    txtOut->setAccessibleName(reportName);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
    cmdCalc->setToolTip(QStringLiteral(" Calculate "));
    cmdInfo = addButton(QStringLiteral("cmdInfo"), QStringLiteral("&Info"));
    cmdInfo->setToolTip(QStringLiteral(" List of elements/ions "));
    cmdClear = addButton(QStringLiteral("cmdClear"), QStringLiteral("&Reset"));
    cmdClear->setToolTip(QStringLiteral(" Reset "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdPrint->setToolTip(QStringLiteral(" Print form "));
    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { cmdInfo_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    Image1 = new AtomPicture(QStringLiteral("Image1"), this);
    Image2 = new AtomPicture(QStringLiteral("Image2"), this);
}

void FormulaWindow::clearResults()
{
    lblMW->clear();
    txtOut->clear();
}

void FormulaWindow::showResult(const QString& label, const QString& report)
{
    lblMW->setText(label);
    // Reports may carry CR LF line ends; the copy given to the text box has plain line feeds, and
    // the caller's string is unchanged.
    txtOut->setPlainText(QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FormulaWindow::showTableList(const chem::MolarTable& table, const QString& heading)
{
    showMoreInfoReport(chem::tableListing(table, heading));
}

// Tab runs across each pair before going down, txtE[0], txtS[0], txtE[1] and so on, and then
// through the given widgets in their order.
void FormulaWindow::setTabOrderAfterBoxes(std::initializer_list<QWidget*> rest)
{
    QList<QWidget*> chain;
    for (int i = 0; i < 6; ++i) chain << txtE[i] << txtS[i];
    chain << QList<QWidget*>(rest);
    setTabChain(chain);
}

bool FormulaWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Switching to another window, a menu or a message box is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (int i = 0; i < 6; ++i)
                if (watched == txtE[i]) txtE_LostFocus(i);
        }
    }
    // The event is passed on in every case, so the box still does its own focus handling after
    // txtE_LostFocus has run.
    return ModuleWindow::eventFilter(watched, event);
}
