/*
 * Turns the caller's flags and texts into modal Qt dialogs and translates what the user did back
 * into the caller's terms. A message box's button row serves twice: it supplies the buttons, and
 * it maps the clicked one to its answer code. Printing lets the user set up a printer, then draws
 * on that same printer. A window that is no QDialog blocks through a local event loop.
 */
#include "platform/QtDialogs.h"
#include "platform/Printing.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QWidget>

namespace rt {
namespace {

QWidget* dialogParent() { return QApplication::activeWindow(); }

QMessageBox::Icon qtIcon(int flags)
{
    switch (iconOf(flags)) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QList<QPair<QMessageBox::StandardButton, int>> buttons;
};

// The order counts, since msgBox finds the default button by its index in this row.
ButtonSet buttonSet(int flags)
{
    using B = QMessageBox;
    switch (buttonsOf(flags)) {
    case vbOKCancel: return {{{B::Ok, vbOK}, {B::Cancel, vbCancel}}};
    case vbAbortRetryIgnore: return {{{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}}};
    case vbYesNoCancel: return {{{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}}};
    case vbYesNo: return {{{B::Yes, vbYes}, {B::No, vbNo}}};
    case vbRetryCancel: return {{{B::Retry, vbRetry}, {B::Cancel, vbCancel}}};
    default: return {{{B::Ok, vbOK}}};
    }
}

bool askPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

int QtDialogs::msgBox(const QString& text, int flags, const QString& title)
{
    QMessageBox box(qtIcon(flags), title.isEmpty() ? appTitle() : title, text, QMessageBox::NoButton,
                    dialogParent());
    const ButtonSet set = buttonSet(flags);
    for (const auto& [button, answer] : set.buttons) box.addButton(button);
    // vbYesNoCancel with vbDefaultButton2 gives index 1, the No button. An index past the row,
    // such as 1 for a lone OK, sets no default and leaves the choice to Qt.
    int defaultIndex = (flags & vbDefaultButton3) ? 2 : (flags & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex < set.buttons.size()) box.setDefaultButton(set.buttons[defaultIndex].first);
    const int clicked = box.exec();
    for (const auto& [button, answer] : set.buttons)
        if (clicked == button) return answer;
    // Closed with Escape or the close box: the cancel-like answer.
    return buttonsOf(flags) == vbYesNo ? vbNo : (set.buttons.size() > 1 ? vbCancel : vbOK);
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), title.isEmpty() ? appTitle() : title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // An accepted empty box and a cancelled one both give an empty text; only ok tells them apart.
    if (!ok) return std::nullopt;
    return text;
}

namespace {
// Ends a local event loop when the watched window hides or goes away.
class HideWatch : public QObject {
public:
    explicit HideWatch(QEventLoop* loop) : m_loop(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) m_loop->quit();
        // The event is only watched, so the window still handles its own hiding.
        return false;
    }

private:
    QEventLoop* m_loop;
};
} // namespace

void QtDialogs::showModal(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    // The window may be deleted while the loop runs; the guard then turns null, and the filter is
    // not removed from a dead object.
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    HideWatch watch(&loop);
    // Modality has to be set before show, as a window already visible does not take it up.
    window->setWindowModality(Qt::ApplicationModal);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->installEventFilter(&watch);
    window->show();
    loop.exec();
    if (guard) guard->removeEventFilter(&watch);
}

bool QtDialogs::printWindow(QWidget* widget)
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled print dialog and a failed print both come back as false; after a cancel nothing
    // is drawn.
    return askPrinter(printer) && printWindowOn(printer, widget);
}

bool QtDialogs::printReport(const Report& report)
{
    QPrinter printer(QPrinter::HighResolution);
    return askPrinter(printer) && printReportOn(printer, report);
}

std::optional<QColor> QtDialogs::chooseColour(const QColor& initial)
{
    QColorDialog dialog(initial, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

bool QtDialogs::startProgram(const QString& program, const QStringList& arguments)
{
    // True means only that the program was started; it runs on by itself, and its exit code is not
    // seen here.
    return QProcess::startDetached(program, arguments);
}

} // namespace rt
