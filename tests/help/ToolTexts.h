#pragma once
// The texts a tool can show, read from its own sources, so a help page cannot quote a message
// that no tool shows: every string literal of the files that build the tool's windows (the files
// that name the window class and what they include from the tools' folders), of the window code
// every tool shares, and the run-time errors' descriptions where the tool reports them.
#include <QString>
#include <QStringList>

struct ModuleRow;

namespace helpfile {

class ToolTexts {
public:
    static ToolTexts ofModule(const ModuleRow& row);
    // The main window's own texts (command line, help viewer).
    static ToolTexts ofShell();

    // True when the message is made of the tool's texts, with numbers, blanks and punctuation
    // between them ("99  Is not an existing module number..."); "..." on the page stands for any
    // text the tool fills in.
    bool canShow(const QString& message) const;
    // True when a text a page quotes the window as writing is one of the tool's texts: found whole
    // in one of its literals (a caption, a title, "  L" for "L"), or made of them as canShow allows.
    bool writes(const QString& quote) const;
    const QStringList& files() const { return m_files; }

private:
    void addFile(const QString& path);
    QStringList m_files;
    QStringList m_fragments;
    QStringList m_literals; // each literal simplified, its %1 placeholders as "..."
};

// The string literals of C++ source text, adjacent literals joined, escapes decoded.
QStringList stringLiterals(const QString& code);

} // namespace helpfile
