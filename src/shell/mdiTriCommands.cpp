// The File, Edit, background and Help commands of the main window.
#include "shell/mdiTri.h"

#include "platform/Colour.h"
#include "platform/DataFiles.h"
#include "platform/Dialogs.h"
#include "shell/KeyFilteredBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// The selection of a control that has one; false for controls without a text selection.
bool selectionOf(QWidget* control, QString& selected)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        selected = box->selectedText();
        return true;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        selected = edit->textCursor().selection().toPlainText();
        return true;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        selected = edit->textCursor().selection().toPlainText();
        return true;
    }
    return false;
}

// Replaces the selection as code does: no key filter runs, the change handler does.
bool replaceSelection(QWidget* control, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) control = combo->lineEdit();
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->insert(text);
        return true;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(control)) {
        edit->textCursor().insertText(text);
        return true;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
        edit->textCursor().insertText(text);
        return true;
    }
    return false;
}

// Pastes as the control's own paste does: a box with a key pipeline takes what could be typed.
bool pasteInto(QWidget* control, const QString& text)
{
    if (auto* filtered = dynamic_cast<KeyFilteredBox*>(control)) {
        filtered->pasteText(text);
        return true;
    }
    return replaceSelection(control, text);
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
    if (!control || !selectionOf(control, selected)) return editError("Nothing to cut from", "Cut Error");
    QApplication::clipboard()->setText(selected);
    replaceSelection(control, QString());
    setPasteEnabled(true);
}

void mdiTri::mnuEditCopy_Click()
{
    QWidget* control = activeControl();
    QString selected;
    if (!control || !selectionOf(control, selected)) return editError("Nothing to copy from", "Copy Error");
    QApplication::clipboard()->setText(selected);
    setPasteEnabled(true);
}

void mdiTri::mnuEditPaste_Click()
{
    QWidget* control = activeControl();
    if (!control || !pasteInto(control, QApplication::clipboard()->text()))
        return editError("Nothing to paste into", "Paste Error");
    setCutCopyEnabled(false);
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
