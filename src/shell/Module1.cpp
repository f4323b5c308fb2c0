#include "shell/Module1.h"

#include "platform/CheckedMath.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/ModuleWindow.h"
#include "shell/ShellHost.h"
#include "shell/Version.h"

#include <cstring>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>
#include <limits>

bool blnZeroDenom = false;
QVector<QVector<double>> dblRegChart;
bool blnFromESL = false;
bool blnFromLinear = false;
QString strMoreInfo;
std::array<int16_t, 3> intFG{};
std::array<int16_t, 3> intBG{};
bool blnBGDefault = false;

QString VersionText() { return QStringLiteral(TQ_VERSION); }

QString VersionLine()
{
    return QStringLiteral("Tallyquad   (V.") + VersionText() + QStringLiteral(")   by Pelko Quennford");
}

void SetEditState()
{
    ShellHost* host = shellHost();
    if (!host) return;
    QString selected;
    if (QWidget* child = host->activeChild()) {
        QWidget* focused = child->focusWidget();
        if (auto* box = qobject_cast<QLineEdit*>(focused)) selected = box->selectedText();
        else if (auto* edit = qobject_cast<QTextEdit*>(focused)) selected = edit->textCursor().selectedText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) selected = plain->textCursor().selectedText();
    }
    host->setCutCopyEnabled(!selected.isEmpty());
    host->setPasteEnabled(!QApplication::clipboard()->text().isEmpty());
}

void DigitsOnly(int& keyAscii) { KeepOnly(keyAscii, "."); }

void KeepOnly(int& keyAscii, const char* extra)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool listed = keyAscii > 0 && keyAscii < 128 && std::strchr(extra, keyAscii) != nullptr;
    if (!digit && keyAscii != 8 && !listed) keyAscii = 0;
}

double FractVal(const QString& text, bool* valid)
{
    blnZeroDenom = false;
    if (valid) *valid = true;
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) return text.isEmpty() ? 0.0 : rt::toDouble(text);

    auto refuse = [&](const QString& message) {
        rt::dialogs().msgBox(message, rt::vbExclamation, QStringLiteral("Error"));
        if (valid) *valid = false;
        return 0.0;
    };
    if (text.indexOf(QLatin1Char('/'), slash + 1) >= 0) return refuse(QStringLiteral("Invalid fraction"));

    const double denominator = rt::toDouble(text.mid(slash + 1));
    if (denominator == 0) {
        refuse(QStringLiteral("Denominator of fraction can't = 0"));
        blnZeroDenom = true;
        return 0.0;
    }
    const double numerator = rt::toDouble(text.left(slash));
    return rt::div(numerator, denominator);
}

void CentreChild(QWidget* child, int heightDivisor)
{
    ShellHost* host = shellHost();
    if (!host || !child) return;
    const QSize screen = host->screenSize();
    const QSize frame = host->frameSize(child);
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
    const bool separator = keyAscii == rt::decimalPoint().unicode() || (own.size() == 1 && keyAscii == own.at(0).unicode());
    if (separator || (keypad && (keyAscii == '.' || keyAscii == ','))) keyAscii = '.';
}

void DecimalKeyOut(int& keyAscii)
{
    if (keyAscii == '.') keyAscii = rt::decimalPoint().unicode();
}

void CenterForm()
{
    ShellHost* host = shellHost();
    if (!host) return;
    QWidget* child = host->activeChild();
    if (!child || host->isMinimized(child)) return;
    CentreChild(child);
}
