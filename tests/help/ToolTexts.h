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
    const QStringList& files() const { return m_files; }

private:
    void addFile(const QString& path);
    QStringList m_files;
    QStringList m_fragments;
};

// The string literals of C++ source text, adjacent literals joined, escapes decoded.
QStringList stringLiterals(const QString& code);

} // namespace helpfile
