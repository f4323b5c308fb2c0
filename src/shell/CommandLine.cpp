#include "shell/CommandLine.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

CommandLine parseCommandLine(const QString& text)
{
    CommandLine line;
    if (text.isEmpty()) return line;
    line.empty = false;
    if (!text.startsWith(QLatin1String("/m "))) {
        line.formatError = true;
        return line;
    }
    const QString rest = text.mid(3);
    if (rest.isEmpty()) return line;
    for (const QString& part : rest.split(QLatin1Char(','))) {
        CommandLineItem item;
        item.text = part;
        try {
            item.number = rt::toInt16(part);
            item.valid = item.number >= 1 && item.number <= 67;
        } catch (const rt::RuntimeError&) {
            // Empty, not a number, or beyond a 16-bit number: reported like a number out of range.
            item.valid = false;
        }
        line.items.append(item);
    }
    return line;
}

namespace {

// More than any module number needs; a message box laid out around a huge item would take
// seconds and hundreds of megabytes to appear.
constexpr qsizetype kLongestShownItem = 40;

} // namespace

QString notAModuleMessage(const CommandLineItem& item)
{
    QString shown = item.text.trimmed();
    try {
        shown = QString::number(rt::toInt16(item.text));
    } catch (const rt::RuntimeError&) {
        if (shown.isEmpty()) shown = QStringLiteral("(empty)");
        if (shown.size() > kLongestShownItem) shown = shown.left(kLongestShownItem) + QStringLiteral("...");
    }
    return shown + QStringLiteral("  Is not an existing module number.\nMust be between 1 and 67");
}

QString commandLineFormatMessage()
{
    return QStringLiteral("Proper fomat for option is:\n'/m a,b,c. ...' where 'a' is the module number");
}
