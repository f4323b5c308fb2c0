/*
 * Collects the string literals of a tool's own C++ sources and checks quotations from help pages
 * against them. A window class name leads to seed files, the seeds lead through sibling files and
 * includes to a closure, and addFile turns the literals of each file into whole texts and
 * fragments. canShow and writes search only those two lists, so the files have to be added before
 * either is asked. The map of tool sources and the file contents live in function-local statics,
 * shared by all ToolTexts objects for the whole run.
 */
#include "ToolTexts.h"

#include "shell/Catalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <vector>

namespace helpfile {

namespace {

// The macro must be a string literal, since the compiler joins it to "/../src". The ".." stays in
// the path until QDir::cleanPath takes it out.
const QString kSource = QStringLiteral(TQ_HELP_SOURCE "/../src");

// An unreadable file gives the same empty text as an empty one, so it adds no literals and raises
// no error.
QString readSource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every source file of the tools' folders, by the name an include gives it ("tools/x/y.h"; the
// calculations under core/ mirror that path).
const QHash<QString, QStringList>& toolSources()
{
    // The folders are walked once, on the first call; a source added later in the run is not seen.
    static const QHash<QString, QStringList> sources = [] {
        QHash<QString, QStringList> byName;
        // Both roots give keys with the same prefix, so one key can hold two paths: x/Gas.h under
        // each root stands twice under "tools/x/Gas.h".
        for (const QString& root : {kSource + QStringLiteral("/tools"), kSource + QStringLiteral("/core/tools")}) {
            QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = QDir::cleanPath(it.next());
                byName[QStringLiteral("tools/") + QDir(root).relativeFilePath(path)] << path;
            }
        }
        return byName;
    }();
    return sources;
}

// The reference points into the hash, and a later call that inserts may move the entry, so finish
// with the text, or copy it, before asking for another file.
const QString& contentOf(const QString& path)
{
    static QHash<QString, QString> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.insert(path, readSource(path));
    return *it;
}

// The files a window class starts from: those that name it, declare it or define its members, and
// the class its registration builds ("return new frmGases", "SolverWindow::open(...)").
QStringList seedsOf(const QString& windowClass)
{
    QStringList classes = {windowClass};
    QStringList seeds;
    // "." does not match a line break, so the registration and its return must stand on one line.
    // "return new frmGases" gives frmGases; "return SolverWindow::open(" gives SolverWindow,
    // because \w stops at the colon.
    const QRegularExpression built(QStringLiteral("registerWindow\\(\"%1\".*return (?:new )?(\\w+)").arg(windowClass));
    for (const QStringList& paths : toolSources())
        for (const QString& path : paths)
            if (QFileInfo(path).fileName().startsWith(QLatin1String("Register"))) {
                const QRegularExpressionMatch m = built.match(contentOf(path));
                if (m.hasMatch()) classes << m.captured(1);
            }
    for (const QStringList& paths : toolSources())
        for (const QString& path : paths) {
            // A Register file holds the class name in quotes, so it would pass the test below and
            // become a seed together with whatever it includes.
            if (QFileInfo(path).fileName().startsWith(QLatin1String("Register"))) continue;
            const QString& code = contentOf(path);
            // A file that matches two of the classes is listed twice; closureOf drops the repeat.
            for (const QString& name : std::as_const(classes))
                if (code.contains('"' + name + '"') || code.contains(name + QStringLiteral("::"))
                    || code.contains(QRegularExpression(QStringLiteral("class %1\\b").arg(name))))
                    seeds << path;
        }
    return seeds;
}

// The sources that define what a header without a source of its own declares: a calculation
// header ("tools/word/WordProblems.h") whose functions live in several files that include it.
QStringList implementersOf(const QString& header)
{
    QStringList files;
    const QStringList paths = toolSources().value(header);
    // A header outside the tools' folders has no paths, and paths.first() below needs at least
    // one.
    if (paths.isEmpty() || !header.endsWith(QLatin1String(".h"))) return files;
    // chopped(2) takes off ".h". A source with the header's own name is already found by closureOf
    // as a sibling, so no search is needed.
    for (const QString& path : paths)
        if (QFileInfo::exists(path.chopped(2) + QStringLiteral(".cpp"))) return files;
    const QString included = QStringLiteral("#include \"%1\"").arg(header);
    const QString folder = QFileInfo(paths.first()).path();
    for (const QStringList& sources : toolSources())
        for (const QString& source : sources)
            if (source.endsWith(QLatin1String(".cpp")) && QFileInfo(source).path() == folder
                && contentOf(source).contains(included))
                files << source;
    return files;
}

QStringList closureOf(QStringList queue)
{
    // Each path is expanded once, which lets the walk end even when headers include each other.
    QSet<QString> seen;
    QStringList files;
    const QRegularExpression include(QStringLiteral("#include \"([^\"]+)\""));
    while (!queue.isEmpty()) {
        const QString path = queue.takeFirst();
        if (seen.contains(path)) continue;
        seen.insert(path);
        files << path;
        const QFileInfo info(path);
        // A header brings its source and a source its header. The file also finds itself here, and
        // seen drops it.
        for (const char* suffix : {".h", ".cpp"}) {
            const QString sibling = info.path() + '/' + info.completeBaseName() + QLatin1String(suffix);
            if (QFileInfo::exists(sibling)) queue << sibling;
        }
        for (const QRegularExpressionMatch& m : include.globalMatch(contentOf(path))) {
            // Names that are not keys of toolSources, such as "shell/Catalogue.h", give an empty
            // list, so the walk stays within the tools' folders.
            queue << toolSources().value(m.captured(1));
            queue << implementersOf(m.captured(1));
        }
    }
    return files;
}

bool reportsRuntimeErrors(const QStringList& files)
{
    // The names are looked for as plain text, so a mention in a comment counts as much as a call.
    for (const QString& path : files) {
        const QString& code = contentOf(path);
        if (code.contains(QLatin1String("reportError(")) || code.contains(QLatin1String("reportCalculationError("))
            || code.contains(QLatin1String("description()")))
            return true;
    }
    return false;
}

// A blank, punctuation or a number: what a message may hold between its fixed texts.
qsizetype fillerAt(const QString& text, qsizetype pos)
{
    // With the anchored match the number has to begin exactly at pos, and it is taken as long as
    // it goes: "-1.5E+3" gives 7.
    static const QRegularExpression number(QStringLiteral("[-+]?\\d+(?:[.,]\\d+)*(?:E[-+]?\\d+)?"));
    const QRegularExpressionMatch m = number.match(text, pos, QRegularExpression::NormalMatch,
                                                   QRegularExpression::AnchorAtOffsetMatchOption);
    if (m.hasMatch()) return m.capturedLength();
    const QChar c = text[pos];
    // Zero tells the caller that no filler starts here. pos must lie inside the text, because the
    // character is read without a check.
    return c.isLetterOrNumber() ? 0 : 1;
}

} // namespace

QStringList stringLiterals(const QString& code)
{
    QStringList out;
    QString current;
    bool open = false; // a literal was read and only blanks followed it so far
    qsizetype i = 0;
    const qsizetype n = code.size();
    // An empty literal is kept too, since open, not the length of current, tells whether one was
    // read.
    const auto close = [&] {
        if (open) out << current;
        current.clear();
        open = false;
    };
    while (i < n) {
        const QChar c = code[i];
        // Comments are skipped without close(), so literals with only a comment between them still
        // join, as the compiler joins them.
        if (c == '/' && i + 1 < n && code[i + 1] == '/') {
            while (i < n && code[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && code[i + 1] == '*') {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c == '\'') {
            // Character constants are stepped over so that '"' does not open a string; a backslash
            // takes the next character with it, as in '\''.
            ++i;
            while (i < n && code[i] != '\'') i += code[i] == '\\' ? 2 : 1;
            ++i;
            close();
        } else if (c == 'R' && i + 1 < n && code[i + 1] == '"' && (i == 0 || !code[i - 1].isLetterOrNumber())) {
            // For R"x(a"b)x" the closing mark becomes )x" and the text a"b is taken as it stands,
            // with no escapes decoded.
            const qsizetype paren = code.indexOf('(', i + 2);
            const QString delimiter = ')' + code.mid(i + 2, paren - i - 2) + '"';
            const qsizetype end = code.indexOf(delimiter, paren);
            current += code.mid(paren + 1, end - paren - 1);
            open = true;
            i = end + delimiter.size();
        } else if (c == '"') {
            ++i;
            while (i < n && code[i] != '"') {
                if (code[i] == '\\' && i + 1 < n) {
                    const QChar e = code[i + 1];
                    i += 2;
                    // Line breaks and tabs become blanks, which simplified() later folds together
                    // with their neighbours.
                    if (e == 'n' || e == 'r' || e == 't') current += ' ';
                    else if (e == 'x' || e == 'u') {
                        qsizetype j = i;
                        while (j < n && j - i < (e == 'u' ? 4 : 2) && isxdigit(code[j].toLatin1())) ++j;
                        current += QChar(code.mid(i, j - i).toUInt(nullptr, 16));
                        i = j;
                    } else current += e;
                } else current += code[i++];
            }
            ++i;
            open = true;
        } else {
            // Anything but a blank ends the run: "a" "b" is one literal ab, while "a", "b" are
            // two.
            if (!c.isSpace()) close();
            ++i;
        }
    }
    close();
    return out;
}

void ToolTexts::addFile(const QString& path)
{
    if (m_files.contains(path)) return;
    m_files << path;
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const QString& literal : stringLiterals(contentOf(path))) {
        // An "&" before a visible character marks an access key and goes: "&File" becomes "File",
        // and "A && B" becomes "A & B".
        static const QRegularExpression accessKey(QStringLiteral("&(?=\\S)"));
        m_literals << QString(literal).replace(placeholder, QStringLiteral("...")).remove(accessKey).simplified();
        // "Try # %1 of %2" leaves the fragments "Try #" and "of". Empty parts must stay out,
        // because writes takes the last character of each fragment.
        for (const QString& part : literal.split(placeholder)) {
            const QString fragment = part.simplified();
            if (!fragment.isEmpty()) m_fragments << fragment;
        }
    }
}

ToolTexts ToolTexts::ofModule(const ModuleRow& row)
{
    ToolTexts texts;
    QStringList seeds;
    for (const QString& windowClass : row.windows) seeds << seedsOf(windowClass);
    const QStringList own = closureOf(seeds);
    for (const QString& path : own) texts.addFile(path);
    for (const char* shared : {"shell/ModuleWindow.h", "shell/ModuleWindow.cpp", "shell/Module1.cpp", "shell/NumericBox.cpp",
                               "shell/KeyFilteredBox.cpp", "shell/HandOff.cpp", "shell/BoxReading.cpp", "shell/frmMoreInfo.cpp",
                               "core/platform/NumberText.cpp", "core/platform/NumberRoutines.cpp"})
        texts.addFile(kSource + '/' + QLatin1String(shared));
    // Only the tool's own files decide this; a report in the shared window code does not bring in
    // the run-time errors' texts.
    if (reportsRuntimeErrors(own)) texts.addFile(kSource + QStringLiteral("/core/platform/RuntimeError.cpp"));
    texts.m_fragments.removeDuplicates();
    texts.m_literals.removeDuplicates();
    return texts;
}

ToolTexts ToolTexts::ofShell()
{
    ToolTexts texts;
    // Without the Subdirectories flag only the sources directly in the shell folder are read.
    QDirIterator it(kSource + QStringLiteral("/shell"), {QStringLiteral("*.cpp")}, QDir::Files);
    while (it.hasNext()) texts.addFile(it.next());
    texts.m_fragments.removeDuplicates();
    return texts;
}

bool ToolTexts::canShow(const QString& quoted) const
{
    const QString message = quoted.simplified();
    // reached[i]: the first i characters are made of the tool's texts and fillers.
    std::vector<bool> reached(size_t(message.size()) + 1, false);
    // Nothing comes before position 0, so it counts as reached. For the same reason an empty
    // message is accepted here, while writes refuses one.
    reached[0] = true;
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (!reached[size_t(i)]) continue;
        if (message.mid(i, 3) == QLatin1String("...")) {
            // Any text the tool fills in; what follows it must still be the tool's own.
            if (i + 3 == message.size()) reached.back() = true;
            // The end itself is left out. In "Error ... found" positions 9 to 14 become reached,
            // and the fragment "found" must still lead from 10 to the end at 15.
            for (qsizetype j = i + 3; j < message.size(); ++j) reached[size_t(j)] = true;
            continue;
        }
        if (const qsizetype filler = fillerAt(message, i)) reached[size_t(i + filler)] = true;
        // Text the page cut short with "..." may be the start of one of the tool's texts.
        const qsizetype cut = message.indexOf(QLatin1String("..."), i);
        const QString head = cut > i ? message.mid(i, cut - i).trimmed() : QString();
        for (const QString& fragment : m_fragments) {
            // A text with letters counts from three characters on, so single letters do not spell a message.
            const bool hasLetters = std::any_of(fragment.cbegin(), fragment.cend(), [](QChar c) { return c.isLetter(); });
            // Short fragments without letters, such as "=", still count.
            if (hasLetters && fragment.size() < 3) continue;
            // Near the end mid() returns fewer characters and the comparison fails, so the index
            // never passes the last element.
            if (message.mid(i, fragment.size()) == fragment) reached[size_t(i + fragment.size())] = true;
            // Only the place of the "..." is marked; the loop then reaches it and treats it as
            // filled-in text.
            if (head.size() >= 3 && fragment.startsWith(head)) reached[size_t(cut)] = true;
        }
    }
    return reached.back();
}

bool ToolTexts::writes(const QString& quote) const
{
    const QString text = quote.simplified();
    if (text.isEmpty()) return false;
    // Found whole in one literal; "..." on the page stands for any text the tool fills in.
    QStringList pieces;
    // The pieces are escaped because captions may hold characters such as "(" or "?" that a
    // pattern would read as its own.
    for (const QString& piece : text.split(QStringLiteral("..."))) pieces << QRegularExpression::escape(piece.trimmed());
    // The look-around keeps the quote to whole words: "cat" is not found in "concatenate".
    const QRegularExpression whole(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(pieces.join(QStringLiteral("\\s*.*?\\s*"))));
    if (std::any_of(m_literals.cbegin(), m_literals.cend(), [&](const QString& literal) { return literal.contains(whole); }))
        return true;
    // Else made of whole texts of the tool, each standing as words of its own, with the numbers,
    // blanks and punctuation the tool writes between them ("Try # " and a count: "Try # 2").
    std::vector<bool> reached(size_t(text.size()) + 1, false);
    reached[0] = true;
    const auto wordAt = [&](qsizetype pos) { return pos < text.size() && text[pos].isLetterOrNumber(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!reached[size_t(i)]) continue;
        // Here "..." is no wildcard: its dots pass one by one as punctuation. In "Try # 2" the
        // fragment "Try #" reaches 5, the blank 6 and the number 7, the end.
        if (const qsizetype filler = fillerAt(text, i)) reached[size_t(i + filler)] = true;
        // No fragment may begin inside a word. Together with the check at its end this lets
        // one-letter texts count here, which canShow leaves out.
        if (i > 0 && text[i - 1].isLetterOrNumber() && text[i].isLetterOrNumber()) continue;
        for (const QString& fragment : m_fragments) {
            const qsizetype end = i + fragment.size();
            if (text.mid(i, fragment.size()) != fragment) continue;
            if (fragment.back().isLetterOrNumber() && wordAt(end)) continue;
            reached[size_t(end)] = true;
        }
    }
    return reached.back();
}

} // namespace helpfile
