#pragma once
// The built help file read back with chmlib, and a fixture that opens it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chm_lib.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace helpfile {

// The pages of a compiled help file.
class ChmFile {
public:
    explicit ChmFile(const char* path) : m_file(chm_open(path), chm_close) {}
    bool isOpen() const { return m_file != nullptr; }
    std::optional<QByteArray> read(const QString& name) const;
    // A page as the reader sees it: markup gone, references decoded.
    QString text(const QString& name) const;

private:
    std::unique_ptr<chmFile, void (*)(chmFile*)> m_file;
};

QString pageOf(int module);
// Every page of the file: the start page, the main window's page and one page per module.
QStringList allPages();
// The numbers of the modules in the catalogue, in its order.
std::vector<int> moduleNumbers();

// The part of a page's markup under a heading, up to the next heading ("" when there is none).
QString section(const QByteArray& html, const QString& heading);

// The texts in double quotes of a page's "Messages" sections.
QStringList quotedMessages(const QByteArray& html);
// The texts in double quotes of a page outside its "Messages" sections: what the page quotes a
// window as writing (a caption, a line of the answer, a title). A phrase that is no window's text
// is not set in double quotes.
QStringList quotedWindowTexts(const QByteArray& html);

// A text in double quotes of a "Messages" section, with the list item that holds it. A guard is an
// item marked class="guard": a message the program keeps as a safeguard though no ordinary input
// brings it up.
struct QuotedMessage {
    QString quote;
    QString item; // the item's text (the paragraph's, outside a list)
    bool guard = false;
    // The item starts with it: one of the messages the item explains ("Overflow", "Not Found" or
    // ...: what to do), not a title or a word quoted in the explanation.
    bool leading = false;
};
std::vector<QuotedMessage> quotedMessageItems(const QByteArray& html);

class HelpFile : public testing::Test {
protected:
    ChmFile chm{TQ_HELP_FILE};
    void SetUp() override { ASSERT_TRUE(chm.isOpen()) << "cannot open " << TQ_HELP_FILE; }
};

} // namespace helpfile
