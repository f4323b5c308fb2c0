// The File, Edit, background and Help commands of the main window.
#include "shell/mdiTri.h"

#include "platform/Colour.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "shell/KeyFilteredBox.h"
#include "shell/Module1.h"
#include "shell/TextSelection.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextEdit>

namespace {

// Replaces the selection as code does: no key filter runs, the change handler does.
void replaceSelection(QWidget* control, const QString& text)
{
    QWidget* edit = textselection::textOf(control);
    if (auto* box = qobject_cast<QLineEdit*>(edit)) box->insert(text);
    else if (auto* multi = qobject_cast<QTextEdit*>(edit)) multi->textCursor().insertText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) plain->textCursor().insertText(text);
}

// Cuts as the control's own cut does: a box that keeps its text in step itself (a date box keeps
// its "/") cuts through its own key; a read-only box keeps its text.
void cutFrom(QWidget* control)
{
    if (!textselection::editable(control)) return;
    if (textselection::isOwnText(control)) replaceSelection(control, QString());
    else textselection::pressEditKey(control, QKeySequence::Cut);
}

// Pastes as the control's own paste does: a box with a key pipeline takes what could be typed, a
// date box reads a date. False for a control that takes no text.
bool pasteInto(QWidget* control, const QString& text)
{
    QString selected;
    if (!textselection::selected(control, selected) || !textselection::editable(control)) return false;
    if (auto* filtered = dynamic_cast<KeyFilteredBox*>(control)) filtered->pasteText(text);
    else if (textselection::isOwnText(control)) replaceSelection(control, text);
    else textselection::pressEditKey(control, QKeySequence::Paste);
    return true;
}

void editError(const char* text, const char* title)
{
    rt::dialogs().msgBox(QLatin1String(text), rt::vbInformation, QLatin1String(title));
}

} // namespace

QWidget* mdiTri::activeControl() const
{
    QWidget* child = activeChild();
    if (!child) return nullptr;
    QWidget* focus = child->focusWidget();
    return focus && child->isAncestorOf(focus) ? focus : nullptr;
}

void mdiTri::mnuFileClose_Click()
{
    if (QMdiSubWindow* sub = activeFrame()) sub->close();
}

void mdiTri::mnuFileCAll_Click() { m_area->closeAllSubWindows(); }

void mdiTri::mnuFileExit_Click() { close(); }

void mdiTri::mnuEditCut_Click()
{
    QWidget* control = activeControl();
    QString selected;
    if (!control || !textselection::selected(control, selected)) return editError("Nothing to cut from", "Cut Error");
    QApplication::clipboard()->setText(selected);
    cutFrom(control);
    setPasteEnabled(true);
}

void mdiTri::mnuEditCopy_Click()
{
    QWidget* control = activeControl();
    QString selected;
    if (!control || !textselection::selected(control, selected)) return editError("Nothing to copy from", "Copy Error");
    QApplication::clipboard()->setText(selected);
    setPasteEnabled(true);
}

void mdiTri::mnuEditPaste_Click()
{
    QWidget* control = activeControl();
    if (!control || !pasteInto(control, QApplication::clipboard()->text()))
        return editError("Nothing to paste into", "Paste Error");
    // The paste replaced the selection (unless the box refused it): Cut and Copy show which.
    SetEditState();
}

void mdiTri::mnuWinBColor_Click()
{
    // A cancel leaves the background as it was, without a word.
    if (const std::optional<QColor> chosen = rt::dialogs().chooseColour(rt::fromBgr(m_backColour)))
        setBackColour(rt::toBgr(*chosen));
}

void mdiTri::mnuWinRstBkC_Click() { setBackColour(0); }

void mdiTri::mnuHelpOpenTQ_Click()
{
    // The first help viewer found on the PATH gets the help file, beside the program or installed.
    const QString name = QStringLiteral("Tallyquad.chm");
    const QString helpFile = rt::dataFolder(name) + QLatin1Char('/') + name;
    for (const char* viewer : {"xchm", "kchmviewer"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(viewer));
        if (!path.isEmpty()) {
            rt::dialogs().startProgram(path, {helpFile});
            return;
        }
    }
    rt::dialogs().msgBox(QStringLiteral("xchm does not exist.. can't run help file"), rt::vbCritical,
                         QStringLiteral("no help pgm"));
}
