// Every message a help page quotes is one its tool can show (looked up in the texts of the tool's
// own sources, see ToolTexts.h), and every name it sets in bold one its windows write.
#include "HelpFile.h"
#include "ToolTexts.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace helpfile {
namespace {

// The names a page sets in bold: the boxes, buttons and lists a student looks for in the window.
QStringList boldNames(const QByteArray& html)
{
    QStringList names;
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& m : bold.globalMatch(QString::fromLatin1(html)))
        names << QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
    return names;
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

TEST(ToolTexts, WritesOnlyTheTextsOfItsOwnWindows)
{
    const ToolTexts trig = ToolTexts::ofModule(*findModule(2));
    EXPECT_TRUE(trig.writes(QStringLiteral("Enter 1 Leg & 1 Angle")));
    EXPECT_FALSE(trig.writes(QStringLiteral("Enter 1 Leg 1 Angle")));
    const ToolTexts guess = ToolTexts::ofModule(*findModule(38));
    for (const char* text : {"L", "***", "Try # 2", "Correct !"}) EXPECT_TRUE(guess.writes(QLatin1String(text))) << text;
    EXPECT_FALSE(guess.writes(QStringLiteral("Too low")));
    EXPECT_TRUE(ToolTexts::ofModule(*findModule(8)).writes(QStringLiteral("Factors to: ...")));
    EXPECT_EQ(quotedWindowTexts("<p>It reads \"Given\".</p><h2>Messages</h2><ul><li>\"Overflow\"</li></ul><h2>Formulas</h2><p>\"x\"</p>"),
              (QStringList{"Given", "x"}));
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

// What a page quotes a window as writing outside its messages (a caption, a line of the answer, a
// title) is a text of that tool's windows, word for word: "Enter 1 Leg & 1 Angle", not "Enter 1 Leg
// 1 Angle". Quotes without a letter ("." or ",") name no text.
TEST_F(HelpMessages, EveryQuotedWindowTextIsOneItsToolWrites)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const ToolTexts texts = ToolTexts::ofModule(row);
        // The page's table of facts quotes the tip of the tool's toolbar button, from the catalogue.
        const QString buttonTip = shownTooltip(row.tooltip).simplified();
        for (const QString& quote : quotedWindowTexts(chm.read(pageOf(row.number)).value_or(QByteArray()))) {
            if (std::none_of(quote.cbegin(), quote.cend(), [](QChar c) { return c.isLetter(); }) || quote == buttonTip) continue;
            EXPECT_TRUE(texts.writes(quote)) << "module " << row.number << "'s windows write no \"" << quote.toStdString() << '"';
        }
    }
}

// True for a box a label stands beside (touching it or a few pixels off): the student knows the
// box by that caption, whatever name a screen reader gives it.
bool captionedByALabel(const QWidget& window, const QWidget& box)
{
    if (!qobject_cast<const QLineEdit*>(&box) && !qobject_cast<const QAbstractSpinBox*>(&box)
        && !qobject_cast<const QComboBox*>(&box) && !qobject_cast<const QAbstractScrollArea*>(&box))
        return false;
    const QRect near = QRect(box.mapTo(&window, QPoint(0, 0)), box.size()).adjusted(-8, -8, 8, 8);
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel* label) {
        return !label->isHidden() && !label->text().trimmed().isEmpty()
               && near.intersects(QRect(label->mapTo(&window, QPoint(0, 0)), label->size()));
    });
}

// What a window writes for the student to read: the captions of its labels, buttons and frames,
// the items of its lists and the names a screen reader reads, shown or not yet shown, without
// access-key marks; a box with a caption beside it goes by that caption only ("MW", not the
// "Molecular Mass" a screen reader reads). Tooltips are hints about a control, not its name, so
// they do not count. A caption written one letter a line ("T\nY\nP\nE") is also taken as one word.
QStringList writtenTexts(const QWidget& window)
{
    QStringList texts = {window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!captionedByALabel(window, *widget)) texts << widget->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) texts << frame->title();
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    }
    static const QRegularExpression accessKey(QStringLiteral("&(\\S)"));
    static const QRegularExpression letterALine(QStringLiteral("^(\\w\\s+)+\\w$"));
    QStringList written;
    for (QString text : std::as_const(texts)) {
        text = text.replace(accessKey, QStringLiteral("\\1")).simplified();
        if (text.isEmpty()) continue;
        written << text;
        if (letterALine.match(text).hasMatch()) written << QString(text).remove(' ');
    }
    return written;
}

// True when the name stands whole in one of the texts: "Std Dev" in "Std Dev", "Angle A" in
// "Angle A is:", but not "SD", "IN" beside "INPUT" or "x1" beside "X 1".
bool namedIn(const QStringList& texts, const QString& name)
{
    const QRegularExpression whole(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(name)));
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& text) { return text.contains(whole); });
}

TEST(WrittenTexts, NameTheBoxesAndButtonsAsTheWindowShowsThem)
{
    kit::App app;
    const QStringList normal = writtenTexts(*app.open(28));
    for (const char* name : {"Value 1", "Std Dev", "Mean", "Calculate", "Formula"}) EXPECT_TRUE(namedIn(normal, QLatin1String(name))) << name;
    for (const char* name : {"V1", "SD", "Std Deviation"}) EXPECT_FALSE(namedIn(normal, QLatin1String(name))) << name;
    const QStringList crypto = writtenTexts(*app.open(39));
    EXPECT_TRUE(namedIn(crypto, QStringLiteral("INPUT")));
    EXPECT_FALSE(namedIn(crypto, QStringLiteral("IN")));
    const QStringList line = writtenTexts(*app.open(29));
    EXPECT_TRUE(namedIn(line, QStringLiteral("X 1")));
    EXPECT_FALSE(namedIn(line, QStringLiteral("x1")));
    EXPECT_TRUE(namedIn(writtenTexts(*app.open(36)), QStringLiteral("TYPE")));
    // A box goes by the caption beside it; one without a caption by its screen reader's name.
    const QStringList formula = writtenTexts(*app.open(56));
    EXPECT_TRUE(namedIn(formula, QStringLiteral("MW")));
    EXPECT_FALSE(namedIn(formula, QStringLiteral("Molecular Mass")));
    EXPECT_TRUE(namedIn(writtenTexts(*app.open(15)), QStringLiteral("Root (n)")));
}

// A page names each box and button as its windows write them ("Std Dev", not "SD"); a list of
// names ("Side A1, B1, C1") names each, and a sign button ("+") has no name to check.
TEST_F(HelpMessages, EveryNameInBoldIsOneItsWindowsWrite)
{
    kit::App app;
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        QStringList written;
        for (const QString& windowClass : row.windows) {
            const std::unique_ptr<ModuleWindow> window(createWindow(windowClass));
            ASSERT_TRUE(window) << windowClass.toStdString();
            written << writtenTexts(*window);
        }
        for (const QString& name : boldNames(chm.read(pageOf(row.number)).value_or(QByteArray()))) {
            if (!std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
            const QStringList parts = name.split(QStringLiteral(", "));
            const bool named = std::all_of(parts.cbegin(), parts.cend(), [&](const QString& part) { return namedIn(written, part); });
            EXPECT_TRUE(named) << "module " << row.number << "'s windows write no \"" << name.toStdString() << '"';
        }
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
