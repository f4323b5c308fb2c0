// Writes the help file's pages, table of contents, index and project from the tool catalogue and
// the hand-written texts in help/, ready for the CHM compiler.
//
//   tq_helpgen <help source folder> <output folder>
//
// A module's text (help/modules/NN.html) starts with "@title <page title>" (optional: the tag
// title of the first window otherwise), "@caption <window caption>" lines (one per window of the
// module), "@unlisted <text>" (a caption or tooltip left out of the index because it is misspelt),
// "@keywords a, b, ..." lines (what a student looks up in the index: the calculations
// and the formulas' names) and "@example ..." lines (steps that the help test replays through the
// tools); the rest is the page's body, where "@include <file>" stands for a part that several
// pages share (help/parts/, the solvers' messages for one), and "<kbd>1e300</kbd>" marks a text a
// student types into a box of the tool (the help test types it there, key by key).
#include "CharacterReferences.h"
#include "shell/Catalogue.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

struct ModuleText {
    QString title;
    QStringList captions;
    QStringList keywords;
    QStringList unlisted; // the window's own texts kept out of the index (a misspelt caption)
    QString body;
};

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

// Pages are plain ASCII: every other character becomes a numeric reference, which every viewer
// reads whatever code page it assumes. The one exception is a page's title (see titleBytes).
QByteArray ascii(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() < 128) out += char(c.unicode());
        else out += "&#" + QByteArray::number(c.unicode()) + ';';
    }
    return out;
}

// A page's <title> as the search results show it: the compiler copies the title's text into the
// file undecoded, so it is written with plain characters rather than references, an ampersand
// bare (a browser reads "& " as itself) and a Latin-1 letter as a byte of the page's code page.
QByteArray titleBytes(const QString& title)
{
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title[i];
        const bool bareAmpersand = c == u'&' && (i + 1 == title.size() || title[i + 1].isSpace());
        if (c.unicode() > 0xff || c.unicode() < 0x20 || c == u'<' || (c == u'&' && !bareAmpersand))
            throw std::runtime_error("a page title must be written as it reads: \"" + title.toStdString() + '"');
    }
    return "<title>" + title.toLatin1() + "</title>";
}

// A reference to a sign that touches a word ("&middot;cos", "&minus;nFE") set apart by an element
// of no appearance: a reader that builds its search index from the markup (kchmviewer) puts the
// sign into the word beside it and never finds the word, but ends a word at any tag. A letter's
// reference stays, as it belongs to its word. Markup: "<" before a name, "/" or "!" starts a tag.
QByteArray signsApart(const QByteArray& markup)
{
    static const QRegularExpression reference(QStringLiteral("^&(#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);"));
    const QString text = QString::fromLatin1(markup);
    const auto inWord = [&text](qsizetype at) { return at >= 0 && at < text.size() && (text[at].isLetterOrNumber() || text[at] == u'_'); };
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'<' && i + 1 < text.size() && (text[i + 1].isLetter() || text[i + 1] == u'/' || text[i + 1] == u'!')) {
            // Copied to its end, quoted values and all.
            qsizetype end = i + 1;
            for (QChar quote; end < text.size(); ++end) {
                if (!quote.isNull()) {
                    if (text[end] == quote) quote = QChar();
                } else if (text[end] == u'"' || text[end] == u'\'') quote = text[end];
                else if (text[end] == u'>') break;
            }
            out += text.mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        const QRegularExpressionMatch m = c == u'&' ? reference.match(QStringView(text).mid(i)) : QRegularExpressionMatch();
        if (!m.hasMatch()) {
            out += c;
            ++i;
            continue;
        }
        const QString shown = references::decode(m.captured(0));
        const bool sign = !shown.isEmpty() && !shown[0].isLetterOrNumber();
        const qsizetype end = i + m.capturedLength();
        if (sign && (inWord(i - 1) || inWord(end))) out += QStringLiteral("<span>") + m.captured(0) + QStringLiteral("</span>");
        else out += m.captured(0);
        i = end;
    }
    return out.toLatin1();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + path.toStdString());
    file.write(bytes);
}

void writeFile(const QString& path, const QString& text) { writeBytes(path, ascii(text)); }

struct Page {
    QString title;
    QString rest; // the markup after the title
};

const QByteArray kPageHead = "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n";

void writePage(const QString& path, const Page& page)
{
    writeBytes(path, kPageHead + titleBytes(page.title) + signsApart(ascii(page.rest)));
}

// A menu caption as the user reads it: "&" marks the access key, "&&" is an ampersand.
QString plain(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// Text for a page: "&", "<" and ">" escaped, a quotation mark written as itself. A reader that
// builds its own search index from the markup (kchmviewer) would read "&quot;" as part of the
// word it touches, so a quoted word would never be found.
QString esc(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'&') out += QStringLiteral("&amp;");
        else if (c == u'<') out += QStringLiteral("&lt;");
        else if (c == u'>') out += QStringLiteral("&gt;");
        else out += c;
    }
    return out;
}

// A module's menu item as the help names it: one blank where the menu writes several
// ("Half-Life /  Decay"), which a contents or index label would show as a gap.
QString itemText(const ModuleRow& row) { return plain(row.item).simplified(); }

QString menuPath(const ModuleRow& row) { return plain(row.menu) + QStringLiteral(" > ") + itemText(row); }

QString pageName(int module) { return QStringLiteral("mod%1.html").arg(module, 2, 10, QLatin1Char('0')); }

Page page(const QString& title, const QString& body)
{
    return {title, QStringLiteral("\n<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\">\n</head>\n<body>\n"
                                  "<p class=\"nav\"><a href=\"index.html\">Contents</a> | <a href=\"main.html\">Main window</a></p>\n"
                                  "<h1>%1</h1>\n%2</body>\n</html>\n")
                       .arg(esc(title), body)};
}

ModuleText readModule(const QString& folder, int number)
{
    const QString path = folder + QStringLiteral("/modules/%1.html").arg(number, 2, 10, QLatin1Char('0'));
    ModuleText text;
    QStringList body;
    for (const QString& line : readText(path).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("@title "))) text.title = line.mid(7).trimmed();
        else if (line.startsWith(QLatin1String("@caption "))) text.captions << line.mid(9).trimmed();
        else if (line.startsWith(QLatin1String("@keywords ")))
            for (const QString& word : line.mid(10).split(QLatin1Char(','), Qt::SkipEmptyParts)) text.keywords << word.trimmed();
        else if (line.startsWith(QLatin1String("@unlisted "))) text.unlisted << line.mid(10).trimmed();
        else if (line.startsWith(QLatin1String("@include "))) body << readText(folder + QLatin1Char('/') + line.mid(9).trimmed()).trimmed();
        else if (!line.startsWith(QLatin1Char('@'))) body << line;
    }
    if (text.captions.isEmpty()) throw std::runtime_error(path.toStdString() + ": no @caption line");
    if (text.keywords.isEmpty()) throw std::runtime_error(path.toStdString() + ": no @keywords line");
    text.body = body.join(QLatin1Char('\n')).trimmed() + QLatin1Char('\n');
    return text;
}

// A toolbar tooltip as the button shows it, its blanks run together.
QString tooltipText(const QString& tooltip) { return shownTooltip(tooltip).simplified(); }

QString titleOf(const ModuleRow& row, const ModuleText& text)
{
    return text.title.isEmpty() ? row.tagTitles.first().trimmed() : text.title;
}

Page modulePage(const ModuleRow& row, const ModuleText& text)
{
    const QString bar = row.toolbar == QLatin1String("Toolbar2") ? QStringLiteral("upper (Elementary)")
                                                                  : QStringLiteral("lower (Advanced)");
    QStringList windows;
    for (const QString& caption : text.captions) windows << u'"' + esc(caption) + u'"';
    QString facts = QStringLiteral("<table class=\"facts\">\n");
    facts += QStringLiteral("<tr><th>Menu</th><td>%1</td></tr>\n").arg(esc(menuPath(row)));
    facts += QStringLiteral("<tr><th>Toolbar button</th><td>\"%1\", on the %2 toolbar</td></tr>\n").arg(esc(tooltipText(row.tooltip)), bar);
    facts += QStringLiteral("<tr><th>Window</th><td>%1</td></tr>\n").arg(windows.join(QStringLiteral(" or ")));
    facts += QStringLiteral("<tr><th>Module</th><td>%1 (start it with <code>tallyquad /m %1</code>)</td></tr>\n</table>\n").arg(row.number);
    return page(titleOf(row, text), facts + text.body);
}

Page startPage(const QString& intro, const std::vector<ModuleText>& texts)
{
    QString menus;
    for (const ToolMenu& menu : ToolMenus()) {
        menus += QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(esc(plain(QString::fromUtf8(menu.caption))));
        for (int number : menu.modules) {
            if (number == 0) continue;
            const ModuleRow& row = *findModule(number);
            menus += QStringLiteral("<li><a href=\"%1\">%2</a> &ndash; %3</li>\n")
                         .arg(pageName(number), esc(itemText(row)), esc(titleOf(row, texts[size_t(number - 1)])));
        }
        menus += QStringLiteral("</ul>\n");
    }
    return page(QStringLiteral("Tallyquad Help"), intro + menus);
}

// The contents and the index hold labels as HTML attribute values, escaped: a bare "&" starts a
// character reference for the viewers that read these files (xchm drops the rest of the label),
// and the compiler ends a name at a bare ">". An item without a page is a book of the contents.
QString sitemapItem(const QString& name, const QString& local = QString())
{
    const QString page = local.isEmpty() ? QString() : QStringLiteral("<param name=\"Local\" value=\"%1\">").arg(local);
    return QStringLiteral("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">%2</object>\n").arg(name.toHtmlEscaped(), page);
}

const QString kSitemapHead = QStringLiteral("<html>\n<head>\n</head>\n<body>\n<ul>\n");
const QString kSitemapFoot = QStringLiteral("</ul>\n</body>\n</html>\n");

QString contents()
{
    QString toc = kSitemapHead;
    toc += sitemapItem(QStringLiteral("Tallyquad Help"), QStringLiteral("index.html"));
    toc += sitemapItem(QStringLiteral("The main window"), QStringLiteral("main.html"));
    // A menu's book opens no page: a viewer that names a page after its contents entry (a tab's
    // title) would otherwise name the start page after the last book.
    for (const ToolMenu& menu : ToolMenus()) {
        toc += sitemapItem(plain(QString::fromUtf8(menu.caption))) + QStringLiteral("<ul>\n");
        for (int number : menu.modules)
            if (number != 0) toc += sitemapItem(itemText(*findModule(number)), pageName(number));
        toc += QStringLiteral("</ul>\n");
    }
    return toc + kSitemapFoot;
}

// One name of the index and the pages it names. A name that several pages give leads to the one
// page that lists it among its keywords; the others (or all of them, when no page or several
// pages claim it) get the name followed by their menu item, so each entry opens one page.
struct IndexName {
    QString shown;
    QStringList pages;
    QStringList claimedBy;
};

QString index(const std::vector<ModuleText>& texts)
{
    QMap<QString, IndexName> names; // keyed by the lower-case name, so "Slope" and "slope" are one
    const auto add = [&names](const QString& name, const QString& local, bool keyword) {
        IndexName& entry = names[name.toLower()];
        if (entry.shown.isEmpty()) entry.shown = name;
        if (!entry.pages.contains(local)) entry.pages << local;
        if (keyword && !entry.claimedBy.contains(local)) entry.claimedBy << local;
    };
    QMap<QString, QString> qualifierOfPage;
    for (const ModuleRow& row : ModuleTable()) {
        const QString local = pageName(row.number);
        const ModuleText& text = texts[size_t(row.number - 1)];
        // The menu item names the page briefly; two tools share "Factoring", told apart by their menus.
        int sameItem = 0;
        for (const ModuleRow& other : ModuleTable()) sameItem += itemText(other) == itemText(row);
        qualifierOfPage.insert(local, sameItem == 1 ? itemText(row) : itemText(row) + QStringLiteral(", ") + plain(row.menu));
        add(itemText(row) + QStringLiteral(" (") + plain(row.menu) + QLatin1Char(')'), local, false);
        add(titleOf(row, text), local, false);
        QStringList own = text.captions;
        own << tooltipText(row.tooltip);
        for (const QString& name : std::as_const(own))
            if (!text.unlisted.contains(name.simplified())) add(name.simplified(), local, false);
        for (const QString& keyword : text.keywords) add(keyword, local, true);
    }
    for (const char* name : {"Main window", "Command line /m", "Toolbars", "Menus", "Background colour", "Copy and paste",
                             "Cut, Copy and Paste", "Maximize All", "Window menu", "Arrange windows"})
        add(QString::fromUtf8(name), QStringLiteral("main.html"), true);
    qualifierOfPage.insert(QStringLiteral("main.html"), QStringLiteral("main window"));

    QMap<QString, QString> entries; // label, sorted without regard to case -> page
    const auto put = [&entries](const QString& label, const QString& local) { entries.insert(label.toLower() + QLatin1Char('\n') + label, local); };
    for (const IndexName& name : std::as_const(names)) {
        const QString owner = name.claimedBy.size() == 1 ? name.claimedBy.first() : QString();
        for (const QString& local : name.pages) {
            if (name.pages.size() == 1 || local == owner) put(name.shown, local);
            else put(name.shown + QStringLiteral(" (") + qualifierOfPage.value(local) + QLatin1Char(')'), local);
        }
    }
    QString hhk = kSitemapHead;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) hhk += sitemapItem(it.key().section(QLatin1Char('\n'), 1), it.value());
    return hhk + kSitemapFoot;
}

QString project(const QStringList& files)
{
    return QStringLiteral("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=Tallyquad.chm\nContents file=toc.hhc\n"
                          "Index file=index.hhk\nDefault topic=index.html\nDisplay compile progress=No\n"
                          "Full-text search=Yes\nLanguage=0x409 English (United States)\nTitle=Tallyquad Help\n"
                          // The viewers show the binary contents and index before the files: their
                          // labels are plain strings (tq_helpfix decodes what chmcmd copies as written).
                          "Binary TOC=Yes\nBinary Index=Yes\n\n[FILES]\n")
        + files.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tq_helpgen <help source folder> <output folder>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    try {
        QDir().mkpath(out);
        QStringList files = {QStringLiteral("index.html"), QStringLiteral("main.html"), QStringLiteral("help.css")};
        std::vector<ModuleText> texts;
        for (const ModuleRow& row : ModuleTable()) texts.push_back(readModule(source, row.number));
        writePage(out + QStringLiteral("/index.html"), startPage(readText(source + QStringLiteral("/start.html")), texts));
        writePage(out + QStringLiteral("/main.html"), page(QStringLiteral("The main window"), readText(source + QStringLiteral("/main.html"))));
        writeFile(out + QStringLiteral("/help.css"), readText(source + QStringLiteral("/help.css")));
        for (const ModuleRow& row : ModuleTable()) {
            writePage(out + QLatin1Char('/') + pageName(row.number), modulePage(row, texts[size_t(row.number - 1)]));
            files << pageName(row.number);
        }
        writeFile(out + QStringLiteral("/toc.hhc"), contents());
        writeFile(out + QStringLiteral("/index.hhk"), index(texts));
        writeFile(out + QStringLiteral("/Tallyquad.hhp"), project(files));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tq_helpgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
