/*
 * Reads pages out of the compiled help file and picks from their markup the texts that the tests
 * compare with the program. ChmFile hands over raw bytes or plain text, and the free functions
 * work on those raw bytes, read as Latin-1. The quote readers find sections by their literal h2
 * tags first and turn the markup into plain text afterwards, because the headings can't be found
 * once the tags are gone. Page names and their order follow the module table.
 */
#include "HelpFile.h"
#include "shell/Catalogue.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace helpfile {

// The name comes without a leading slash, which is added here. A missing object and an incomplete
// read both give nullopt, while an object of length zero gives an empty array.
std::optional<QByteArray> ChmFile::read(const QString& name) const
{
    chmUnitInfo unit;
    if (chm_resolve_object(m_file.get(), ("/" + name).toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    QByteArray data(qsizetype(unit.length), '\0');
    const LONGINT64 got = chm_retrieve_object(m_file.get(), &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
                                              LONGINT64(unit.length));
    if (got != LONGINT64(unit.length)) return std::nullopt;
    return data;
}

// A page that can't be read gives an empty string, the same as a page without text.
QString ChmFile::text(const QString& name) const
{
    const std::optional<QByteArray> html = read(name);
    return html ? QTextDocumentFragment::fromHtml(QString::fromLatin1(*html)).toPlainText() : QString();
}

// Pads the number to two digits: 7 gives "mod07.html", 12 gives "mod12.html".
QString pageOf(int module) { return QStringLiteral("mod%1.html").arg(module, 2, 10, QLatin1Char('0')); }

std::vector<int> moduleNumbers()
{
    std::vector<int> numbers;
    for (const ModuleRow& row : ModuleTable()) numbers.push_back(row.number);
    return numbers;
}

QStringList allPages()
{
    QStringList pages = {QStringLiteral("index.html"), QStringLiteral("main.html")};
    for (const ModuleRow& row : ModuleTable()) pages << pageOf(row.number);
    return pages;
}

// Finds only the first such heading, and only when its tag has no attributes; callers that want
// later sections cut the page first.
QString section(const QByteArray& html, const QString& heading)
{
    const QString page = QString::fromLatin1(html);
    const QString start = QStringLiteral("<h2>") + heading + QStringLiteral("</h2>");
    const qsizetype from = page.indexOf(start);
    if (from < 0) return {};
    const qsizetype to = page.indexOf(QStringLiteral("<h2>"), from + start.size());
    // A length of -1 takes everything to the end, for the last section of a page.
    return page.mid(from + start.size(), to < 0 ? -1 : to - from - start.size());
}

QStringList quotedMessages(const QByteArray& html)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    QStringList quotes;
    QByteArray rest = html;
    for (qsizetype at = rest.indexOf("<h2>Messages</h2>"); at >= 0; at = rest.indexOf("<h2>Messages</h2>")) {
        // Cutting the page to start at this heading makes section() return this one rather than an
        // earlier one.
        rest = rest.mid(at);
        // Going through plain text drops quoted attributes and decodes quote entities, so only
        // quotes the reader sees are matched.
        const QString text = QTextDocumentFragment::fromHtml(section(rest, QStringLiteral("Messages"))).toPlainText();
        for (const QRegularExpressionMatch& m : quoted.globalMatch(text)) quotes << m.captured(1);
        // Dropping the first character breaks the heading just handled; otherwise the search would
        // find it again and never end.
        rest = rest.mid(1);
    }
    return quotes;
}

QStringList quotedWindowTexts(const QByteArray& html)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    QString page = QString::fromLatin1(html);
    // The lookahead leaves the next heading in place, so two "Messages" sections in a row are both
    // removed.
    static const QRegularExpression messages(QStringLiteral("<h2>Messages</h2>.*?(?=<h2>|$)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    page.remove(messages);
    QStringList quotes;
    const QString text = QTextDocumentFragment::fromHtml(page).toPlainText();
    for (const QRegularExpressionMatch& m : quoted.globalMatch(text)) quotes << m.captured(1);
    return quotes;
}

std::vector<QuotedMessage> quotedMessageItems(const QByteArray& html)
{
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    static const QRegularExpression itemStart(QStringLiteral("<li(\\s[^>]*)?>"));
    // Matches guard as a whole class name: "note guard" counts, "guarded" does not.
    static const QRegularExpression guardClass(QStringLiteral("class=\"([^\"]*\\s)?guard(\\s[^\"]*)?\""));
    std::vector<QuotedMessage> messages;
    const auto add = [&](const QString& markup, bool guard) {
        // In '"Overflow" or "Not Found": see "Help"' the run ends after "Not Found", so the first
        // two quotes are leading and "Help" is not.
        static const QRegularExpression leadingRun(QStringLiteral("^\"[^\"]+\"(\\s*(,|or|and)\\s*\"[^\"]+\")*"));
        const QString text = QTextDocumentFragment::fromHtml(markup).toPlainText().simplified();
        // Without a run at the start this is -1, and no quote counts as leading.
        const qsizetype runEnd = leadingRun.match(text).capturedEnd();
        for (const QRegularExpressionMatch& m : quoted.globalMatch(text))
            messages.push_back({m.captured(1), text, guard, m.capturedEnd() <= runEnd});
    };
    QByteArray rest = html;
    for (qsizetype at = rest.indexOf("<h2>Messages</h2>"); at >= 0; at = rest.indexOf("<h2>Messages</h2>")) {
        rest = rest.mid(at);
        const QString part = section(rest, QStringLiteral("Messages"));
        // The text before the first item, then each item up to the next.
        qsizetype from = 0;
        bool guard = false;
        // Each item start closes the stretch before it; the final pass, with no match, adds the
        // rest of the section and leaves the loop.
        for (QRegularExpressionMatch m = itemStart.match(part); ; m = itemStart.match(part, m.capturedEnd())) {
            const qsizetype to = m.hasMatch() ? m.capturedStart() : part.size();
            add(part.mid(from, to - from), guard);
            if (!m.hasMatch()) break;
            // Set after add(), since these attributes belong to the item that begins here, not to
            // the one just added.
            guard = m.captured(1).contains(guardClass);
            from = m.capturedEnd();
        }
        rest = rest.mid(1);
    }
    return messages;
}

} // namespace helpfile
