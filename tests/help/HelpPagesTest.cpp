// Each module's page names what its window shows: the caption of every box, option, check box and
// button, found by opening the window and trying each of its options, and every message box the
// window tests were seen to show (kit/ShownMessages.h; ctest runs those tests first and names
// their record in TQ_SHOWN_MESSAGES).
#include "HelpFile.h"
#include "kit/Kit.h"
#include "kit/ShownMessages.h"
#include "shell/Catalogue.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <map>
#include <utility>
#include <gtest/gtest.h>

namespace helpfile {
namespace {

// A message with each number as "#": a message built from numbers compares by its fixed words.
QString fixedWords(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("[-\u2212+]?(\\d[\\d,]*)?\\.?\\d+([eE][-+]?\\d+)?"));
    return QString(text).replace(number, QStringLiteral("#")).simplified();
}

// True when a page's quote stands for the message shown: the same words, any numbers, and "..."
// on the page for any text the window fills in.
bool quoteStandsFor(const QString& quote, const QString& shown)
{
    const QStringList pieces = fixedWords(quote).split(QStringLiteral("..."));
    if (std::none_of(pieces.cbegin(), pieces.cend(), [](const QString& p) { return p.contains(QRegularExpression(QStringLiteral("\\w"))); }))
        return false;
    QStringList escaped;
    for (const QString& piece : pieces) escaped << QRegularExpression::escape(piece.trimmed());
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(escaped.join(QStringLiteral("\\s*.*?\\s*"))),
                                     QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(fixedWords(shown)).hasMatch();
}

TEST(HelpPageQuotes, StandForTheMessagesTheyName)
{
    EXPECT_TRUE(quoteStandsFor("Total Percentage = 90%. Please check values", "Total Percentage = 110%. Please check values"));
    EXPECT_TRUE(quoteStandsFor("Not valid compound for Nitrogen determination...", "Not valid compound for Nitrogen determination.\nUse N2"));
    EXPECT_TRUE(quoteStandsFor("... is not a number", "Side A is not a number"));
    EXPECT_TRUE(quoteStandsFor("Value(s) can't be negative or zero", "Value(s)  can't be negative\r\nor zero"));
    EXPECT_FALSE(quoteStandsFor("Value(s) can't be negative", "Value(s) can't be negative or zero"));
    EXPECT_FALSE(quoteStandsFor("Total Percentage = 90%", "Total Percentage = 90%. Please check values"));
    EXPECT_FALSE(quoteStandsFor("...", "anything"));
}

class HelpPages : public HelpFile {};

TEST_F(HelpPages, ListEveryMessageTheirWindowsWereSeenToShow)
{
    const QString folder = kit::shownMessagesFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "no record of the window tests' messages: run through ctest (-R HelpPages)";
    std::map<int, std::map<QString, QString>> shownBy; // module: text -> title
    for (const kit::ShownMessage& m : kit::readShownMessages(folder))
        if (m.module > 0) shownBy[m.module].emplace(m.text.simplified(), m.title);
    ASSERT_FALSE(shownBy.empty()) << "no message recorded in " << folder.toStdString();
    // What every tool's boxes may say (a refused paste) is listed once, on the start page.
    const QStringList everyTool = quotedMessages(chm.read(QStringLiteral("index.html")).value_or(QByteArray()));
    for (const auto& [module, shown] : shownBy) {
        const QStringList quotes = quotedMessages(chm.read(pageOf(module)).value_or(QByteArray())) + everyTool;
        QStringList missing;
        for (const auto& [text, title] : shown)
            if (std::none_of(quotes.cbegin(), quotes.cend(), [&](const QString& q) { return quoteStandsFor(q, text); }))
                missing << QStringLiteral("\"%1\" (title %2)").arg(text, title);
        EXPECT_TRUE(missing.isEmpty()) << "module " << module << "'s page does not list:\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
    }
}

bool isBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

// A caption as the student reads it and a page names it: markup and access-key marks gone, the
// sign it ends in dropped ("Angle A =", "(x) =", "X +").
QString readable(QString text)
{
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    static const QRegularExpression endSign(QStringLiteral("\\s*[:=+]$"));
    text = text.replace(accessKey, QStringLiteral("\\1")).simplified();
    for (qsizetype size = -1; size != text.size();) {
        size = text.size();
        text = text.remove(endSign).trimmed();
    }
    return text;
}

// The captions a window shows now: its buttons, options and check boxes, and the labels that
// caption a box (its buddy, or standing beside it: touching it or a few pixels off). Texts
// without a letter name nothing.
void addCaptions(const QWidget& window, std::map<QString, QString>& captions)
{
    QList<QRect> boxes;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && isBox(widget))
            boxes << QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()).adjusted(-8, -8, 8, 8);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QString caption;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) caption = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QRect at(label->mapTo(&window, QPoint(0, 0)), label->size());
            if ((label->buddy() && isBox(label->buddy()))
                || std::any_of(boxes.cbegin(), boxes.cend(), [&](const QRect& box) { return box.intersects(at); }))
                caption = label->text();
        }
        caption = readable(caption);
        if (std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); })) captions.emplace(caption, widget->objectName());
    }
}

// Every caption the window shows as it opens and after each of its options, check boxes and
// buttons that stay pressed (a picture button choosing a mode) is chosen in turn, with the name of the control that shows it.
std::map<QString, QString> captionsOf(kit::App& app, int module)
{
    std::map<QString, QString> captions;
    ModuleWindow* window = app.open(module);
    if (!window) return captions;
    addCaptions(*window, captions);
    QStringList choices;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if ((button->isCheckable() || qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button))
            && !button->objectName().isEmpty())
            choices << button->objectName();
    for (const QString& name : std::as_const(choices)) {
        auto* button = window->findChild<QAbstractButton*>(name);
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        kit::click(window, name);
        addCaptions(*window, captions);
    }
    return captions;
}

// True when the caption stands whole in the page's text ("Mean", not the "Mean" of "Meaning");
// one written a letter a line ("T Y P E", "2 X 2") may stand as one word ("TYPE").
bool onPage(const QString& page, const QString& caption)
{
    const auto holds = [&](const QString& name) {
        return page.contains(QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name))));
    };
    static const QRegularExpression letterALine(QStringLiteral("^(\\w\\s)+\\w$"));
    return holds(caption) || (letterALine.match(caption).hasMatch() && holds(QString(caption).remove(' ')));
}

// A suite of its own: it needs no record of messages, so it runs beside the window tests.
class HelpPageCaptions : public HelpFile {};

TEST_F(HelpPageCaptions, NameEveryCaptionOfTheirWindows)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const QString page = chm.text(pageOf(row.number)).simplified();
        kit::clearSettings();
        kit::App app;
        QStringList missing;
        for (const auto& [caption, control] : captionsOf(app, row.number))
            if (!onPage(page, caption)) missing << QStringLiteral("\"%1\" (%2)").arg(caption, control);
        EXPECT_TRUE(missing.isEmpty()) << "module " << row.number << "'s page does not name " << missing.join(", ").toStdString();
    }
}

} // namespace
} // namespace helpfile
