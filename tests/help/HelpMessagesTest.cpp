// Every message a help page quotes is one its tool can show: the quotes under "Messages" are
// looked up in the texts of the tool's own sources (see ToolTexts.h).
#include "HelpFile.h"
#include "ToolTexts.h"
#include "shell/Catalogue.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace helpfile {
namespace {

// The texts in double quotes of a page's "Messages" section.
QStringList quotedMessages(const QByteArray& html)
{
    const QString text = QTextDocumentFragment::fromHtml(section(html, QStringLiteral("Messages"))).toPlainText();
    QStringList quotes;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(text)) quotes << m.captured(1);
    return quotes;
}

TEST(ToolTexts, ReadsLiteralsAsTheCompilerJoinsAndDecodesThem)
{
    const QString code = QStringLiteral("// \"not this\"\nx = QStringLiteral(\"one \\\"two\\\"\" \" three\"); c = '\"';\n"
                                        "/* \"nor this\" */ y = tr(\"degrees\\u00B0\"); z = R\"(raw \"text\")\";");
    EXPECT_EQ(stringLiterals(code), (QStringList{QStringLiteral("one \"two\" three"), QStringLiteral("degrees\u00B0"),
                                                 QStringLiteral("raw \"text\"")}));
}

TEST(ToolTexts, ComposesAMessageFromTheToolsTextsAndNumbersOnly)
{
    const ToolTexts shell = ToolTexts::ofShell();
    EXPECT_TRUE(shell.canShow(QStringLiteral("99  Is not an existing module number. Must be between 1 and 67")));
    EXPECT_TRUE(shell.canShow(QStringLiteral("Proper fomat for option is: '/m a,b,c. ...' where 'a' is the module number")));
    EXPECT_FALSE(shell.canShow(QStringLiteral("99 is not a module")));
    EXPECT_FALSE(shell.canShow(QStringLiteral("Proper fomat ... followed by words of no tool")));
    const ToolTexts dates = ToolTexts::ofModule(*findModule(18));
    EXPECT_FALSE(dates.canShow(QStringLiteral("A number of days to add must be a whole number")));
    EXPECT_FALSE(dates.files().isEmpty());
}

class HelpMessages : public HelpFile {};

TEST_F(HelpMessages, EveryQuotedMessageIsOneItsToolCanShow)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const ToolTexts texts = ToolTexts::ofModule(row);
        ASSERT_FALSE(texts.files().isEmpty());
        for (const QString& message : quotedMessages(chm.read(pageOf(row.number)).value_or(QByteArray())))
            EXPECT_TRUE(texts.canShow(message)) << "module " << row.number << " cannot show \"" << message.toStdString() << '"';
    }
}

TEST_F(HelpMessages, TheMainWindowPageQuotesTheShellsOwnMessages)
{
    const QStringList messages = quotedMessages(chm.read(QStringLiteral("main.html")).value_or(QByteArray()));
    EXPECT_FALSE(messages.isEmpty());
    const ToolTexts shell = ToolTexts::ofShell();
    for (const QString& message : messages) EXPECT_TRUE(shell.canShow(message)) << message.toStdString();
}

} // namespace
} // namespace helpfile
