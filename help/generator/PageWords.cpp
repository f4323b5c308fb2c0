#include "PageWords.h"
#include "CharacterReferences.h"

#include <QSet>

namespace pagewords {
namespace {

// Elements that run on inside a line of text: a word may go on across their tags ("<b>Ohm</b>'s").
// Every other tag, a subscript's and a superscript's too, ends the word before it.
bool runsOn(const QString& tag)
{
    static const QSet<QString> inlineTags = {"a",    "abbr",   "acronym", "b",    "big", "cite", "code", "dfn",
                                             "em",   "font",   "i",       "kbd",  "q",   "s",    "samp", "small",
                                             "span", "strike", "strong",  "tt",   "u",   "var"};
    return inlineTags.contains(tag);
}

// Elements whose content is never shown on the page (the head's title is read on its own).
bool hidden(const QString& tag)
{
    return tag == QLatin1String("head") || tag == QLatin1String("script") || tag == QLatin1String("style");
}

// Where the tag that starts at `from` ends: past its ">", an attribute's quoted value skipped.
qsizetype tagEnd(const QString& html, qsizetype from)
{
    QChar quote;
    QChar previous; // the last character outside quotes that is not a blank
    for (qsizetype i = from + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if ((c == u'"' || c == u'\'') && previous == u'=') quote = c;
        else if (c == u'>') return i + 1;
        if (!c.isSpace()) previous = c;
    }
    return html.size();
}

// The tag's name in lower case, without the "/" of a closing tag.
QString tagName(const QString& html, qsizetype from, bool& closing)
{
    qsizetype i = from + 1;
    closing = i < html.size() && html[i] == u'/';
    if (closing) ++i;
    QString name;
    while (i < html.size() && html[i].isLetterOrNumber()) name += html[i++].toLower();
    return name;
}

bool wordCharacter(QChar c) { return c.unicode() <= 0xff && (c.isLetter() || c.isDigit()); }

bool apostrophe(QChar c) { return c == u'\'' || c == QChar(0x2019); }

} // namespace

ShownPage shownPage(const QByteArray& bytes)
{
    const QString html = QString::fromLatin1(bytes);
    ShownPage page;
    QString title;
    bool inTitle = false;
    QString hiddenIn;   // the element whose content is skipped
    qsizetype from = 0; // where the text since the last tag starts
    const auto takeText = [&](qsizetype to) {
        const QString text = html.mid(from, to - from);
        if (inTitle) title += text;
        else if (hiddenIn.isEmpty()) page.text += references::decode(text);
    };
    for (qsizetype i = 0; i < html.size();) {
        // A "<" starts markup only before a name, "/" or "!"; otherwise a browser shows it.
        const bool markup = html[i] == u'<' && i + 1 < html.size()
                            && (html[i + 1].isLetter() || html[i + 1] == u'/' || html[i + 1] == u'!');
        if (!markup) {
            ++i;
            continue;
        }
        takeText(i);
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = from = end < 0 ? html.size() : end + 3;
            continue;
        }
        bool closing = false;
        const QString tag = tagName(html, i, closing);
        i = from = tagEnd(html, i);
        if (tag == QLatin1String("title")) inTitle = !closing;
        else if (inTitle || tag.isEmpty()) continue;
        else if (!hiddenIn.isEmpty()) {
            if (closing && tag == hiddenIn) hiddenIn.clear();
        } else if (!closing && hidden(tag)) hiddenIn = tag;
        else if (!runsOn(tag)) page.text += u'\n';
    }
    takeText(html.size());
    page.title = references::decode(title).simplified();
    return page;
}

std::vector<fulltext::WordAt> searchWords(const QString& text, uint32_t first)
{
    std::vector<fulltext::WordAt> words;
    uint32_t position = first;
    for (qsizetype i = 0; i < text.size();) {
        if (!wordCharacter(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size()
               && (wordCharacter(text[end]) || (apostrophe(text[end]) && end + 1 < text.size() && wordCharacter(text[end + 1]))))
            ++end;
        QString word = text.mid(i, end - i).toLower();
        word.replace(QChar(0x2019), u'\'');
        words.push_back({word.toLatin1().toStdString(), position});
        if (const qsizetype cut = word.indexOf(u'\''); cut > 0) words.push_back({word.left(cut).toLatin1().toStdString(), position});
        ++position;
        i = end;
    }
    return words;
}

fulltext::PageWords pageWords(uint32_t topic, const QByteArray& html)
{
    const ShownPage page = shownPage(html);
    fulltext::PageWords words{topic, searchWords(page.title), {}};
    words.text = searchWords(page.text, words.title.empty() ? 0 : words.title.back().position + 1);
    return words;
}

} // namespace pagewords
