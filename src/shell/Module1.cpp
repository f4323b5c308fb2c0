#include "shell/Module1.h"

#include "platform/CheckedMath.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/ModuleWindow.h"
#include "shell/ShellHost.h"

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

QString VersionText() { return QStringLiteral("67.67.6"); }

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

double Factorial(int16_t n)
{
    double product = 1;
    for (int i = 2; i <= n; ++i) product = rt::mul(product, i);
    return product;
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

int32_t RoundNum(double& x)
{
    const double whole = std::trunc(x);
    const double fraction = std::fabs(x) - std::fabs(whole);
    if (x >= 0)
        x = fraction >= 0.5 ? whole + 1 : whole;
    else
        x = fraction >= 0.5 ? whole - 1 : whole;
    if (x > std::numeric_limits<int32_t>::max() || x < std::numeric_limits<int32_t>::min())
        rt::raise(rt::ErrOverflow);
    return static_cast<int32_t>(x);
}

namespace {

constexpr double kDegreesPerRadian = 180 / kPi;

// The arcsine through the arctangent; at exactly 1 and -1 the quotient would divide by zero,
// so those give their exact angles.
double arcSinRadians(double x)
{
    if (std::fabs(x) > 1) rt::raise(rt::ErrInvalidCall);
    const double rest = 1 - x * x;
    if (rest == 0) return x > 0 ? 90 / kDegreesPerRadian : -90 / kDegreesPerRadian;
    return std::atan(x / std::sqrt(rest));
}

} // namespace

double ArcSinD(double x)
{
    if (std::fabs(x) == 1) return x > 0 ? 90.0 : -90.0;
    return arcSinRadians(x) * 180 / kPi;
}

double ArcCosD(double x)
{
    if (x == 1) return 0.0;
    if (x == -1) return 180.0;
    return (-arcSinRadians(x) + 2 * std::atan(1.0)) * 180 / kPi;
}

double ArcTanD(double x) { return std::atan(x) * 180 / kPi; }

QString FormatNum(double x, int16_t n)
{
    rt::checked(x);
    const double size = std::fabs(x);
    if (size > 100000 || (size < 0.001 && x != 0)) {
        const QString pattern = QStringLiteral("0.0") + QString(std::max(0, n - 1), QLatin1Char('#'))
                                + QStringLiteral("E+0");
        return rt::format(x, pattern);
    }
    return rt::str(rt::round(x, std::max<int>(0, n)));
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
