/*
 * Keeps the main window's edit commands, status line and child window positions in step with the
 * active tool window, and readies typed decimal keys for the key filters. The window routines keep
 * no state: they ask shellHost() afresh and do nothing while it returns null. A decimal key passes
 * through DecimalKeyIn, then filters such as OneDecPt, then DecimalKeyOut, each changing the same
 * key code in place.
 */
#include "shell/Module1.h"

#include "platform/CheckedMath.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/ModuleWindow.h"
#include "shell/ShellHost.h"
#include "shell/TextSelection.h"
#include "shell/Version.h"

#include <QApplication>
#include <QClipboard>
#include <cmath>
#include <limits>

QString VersionText() { return QStringLiteral(TQ_VERSION); }

QString VersionLine()
{
    return QStringLiteral("Tallyquad   (V.") + VersionText() + QStringLiteral(")   by Pelko Quennford");
}

void SetCutCopyState()
{
    ShellHost* host = shellHost();
    if (!host) return;
    QString selected;
    bool editable = false;
    if (QWidget* child = host->activeChild()) {
        QWidget* focused = child->focusWidget();
        if (textselection::selected(focused, selected)) editable = textselection::editable(focused);
    }
    // A read-only box's selection can be copied, not cut.
    host->setCutCopyEnabled(!selected.isEmpty() && editable, !selected.isEmpty());
}

void SetEditState()
{
    SetCutCopyState();
    if (ShellHost* host = shellHost()) host->setPasteEnabled(!QApplication::clipboard()->text().isEmpty());
}

void CentreChild(QWidget* child, int heightDivisor)
{
    ShellHost* host = shellHost();
    if (!host || !child) return;
    const QSize screen = host->screenSize();
    const QSize frame = host->frameSize(child);
    // With 900 of screen height, a 600 high frame and divisor 3, the top lands at 100, leaving 200
    // below. The divisor must not be 0.
    host->moveFrame(child, QPoint((screen.width() - frame.width()) / 2,
                                  (screen.height() - frame.height()) / heightDivisor));
}

void ArrangeForms()
{
    ShellHost* host = shellHost();
    if (!host) return;
    if (host->visibleWindowCount() == 2) {
        if (QWidget* child = host->activeChild()) CentreChild(child);
    } else {
        host->arrange(0);
    }
}

void ShowFormTag()
{
    ShellHost* host = shellHost();
    if (!host) return;
    // The cast gives null for no child or another kind of window, and the old message then stays.
    if (auto* window = qobject_cast<ModuleWindow*>(host->activeChild())) host->setStatusMessage(window->tag());
}

void ShowVersionMsg()
{
    if (ShellHost* host = shellHost()) host->setStatusMessage(VersionLine());
}

void OneDecPt(int& keyAscii, const QString& text)
{
    if (keyAscii == '.' && (text.contains(QLatin1Char('.')) || text.contains(rt::decimalPoint()))) keyAscii = 0;
}

void DecimalKeyIn(int& keyAscii, bool keypad)
{
    // The locale's own separator key too where numbers are typed with another (Arabic "\u066b").
    const QString own = rt::numberLocale().decimalPoint();
    // The size test guards at(0) and rules out separators longer than one character.
    const bool separator = keyAscii == rt::decimalPoint().unicode() || (own.size() == 1 && keyAscii == own.at(0).unicode());
    if (separator || (keypad && (keyAscii == '.' || keyAscii == ','))) keyAscii = '.';
}

void DecimalKeyOut(int& keyAscii)
{
    // A key the filters set to 0 is no longer ".", so it stays dropped.
    if (keyAscii == '.') keyAscii = rt::decimalPoint().unicode();
}

void CenterForm()
{
    ShellHost* host = shellHost();
    if (!host) return;
    QWidget* child = host->activeChild();
    if (!child || host->isMinimized(child)) return;
    // Uses the default third, whatever divisor the window set for its resize rule.
    CentreChild(child);
}
