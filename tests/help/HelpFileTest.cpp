// The built help file: its pages, contents and index, each module page's menu path and window
// captions, and the worked example of each module replayed through the tool itself.
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <chm_lib.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// The pages of a compiled help file, read with chmlib.
class ChmFile {
public:
    explicit ChmFile(const char* path) : m_file(chm_open(path), chm_close) {}
    bool isOpen() const { return m_file != nullptr; }

    std::optional<QByteArray> read(const QString& name) const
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

    // A page as the reader sees it: markup gone, references decoded.
    QString text(const QString& name) const
    {
        const std::optional<QByteArray> html = read(name);
        return html ? QTextDocumentFragment::fromHtml(QString::fromLatin1(*html)).toPlainText() : QString();
    }

private:
    std::unique_ptr<chmFile, void (*)(chmFile*)> m_file;
};

QString pageOf(int module) { return QStringLiteral("mod%1.html").arg(module, 2, 10, QLatin1Char('0')); }

// "&Heat && Calorimetry" as the menu shows it: "Heat & Calorimetry".
QString shown(QString caption)
{
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

class HelpFile : public testing::Test {
protected:
    ChmFile chm{TQ_HELP_FILE};
    void SetUp() override { ASSERT_TRUE(chm.isOpen()) << "cannot open " << TQ_HELP_FILE; }
};

TEST_F(HelpFile, HoldsTheStartPageMainWindowPageContentsAndIndex)
{
    for (const char* name : {"index.html", "main.html", "toc.hhc", "index.hhk", "help.css"})
        EXPECT_TRUE(chm.read(name)) << name;
    EXPECT_TRUE(chm.text("main.html").contains("/m 1,2"));
    const QByteArray toc = chm.read("toc.hhc").value_or(QByteArray());
    const QByteArray index = chm.read("index.hhk").value_or(QByteArray());
    for (const ModuleRow& row : ModuleTable()) {
        EXPECT_TRUE(toc.contains(pageOf(row.number).toLatin1())) << row.number;
        EXPECT_TRUE(index.contains(pageOf(row.number).toLatin1())) << row.number;
    }
}

TEST_F(HelpFile, StartPageListsEveryToolUnderItsMenu)
{
    const QByteArray start = chm.read("index.html").value_or(QByteArray());
    const QString text = chm.text("index.html");
    for (const ToolMenu& menu : ToolMenus()) {
        EXPECT_TRUE(text.contains(shown(QString::fromUtf8(menu.caption)))) << menu.caption;
        for (int module : menu.modules) {
            if (module == 0) continue;
            EXPECT_TRUE(start.contains("href=\"" + pageOf(module).toLatin1() + '"')) << module;
        }
    }
}

TEST_F(HelpFile, EachModulePageNamesItsMenuPathAndTheCaptionOfEachOfItsWindows)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        const QString page = chm.text(pageOf(row.number));
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.simplified().contains((shown(row.menu) + " > " + shown(row.item)).simplified())) << page.left(300).toStdString();
        for (const QString& windowClass : row.windows) {
            std::unique_ptr<ModuleWindow> window(createWindow(windowClass));
            ASSERT_TRUE(window) << windowClass.toStdString();
            const QString caption = window->windowTitle().trimmed();
            EXPECT_TRUE(page.simplified().contains('"' + caption.simplified() + '"')) << windowClass.toStdString() << ": " << caption.toStdString();
        }
    }
}

// "@example" lines of a module's help text: type, click or choose as the student does, then the
// answer the page shows ("expect <control> <text>": the whole text, "shows <control> <text>": part
// of it, "message <text>": the last message box).
TEST_F(HelpFile, EachWorkedExampleGivesTheAnswerItsPageShows)
{
    for (const ModuleRow& row : ModuleTable()) {
        SCOPED_TRACE(row.number);
        QFile source(QStringLiteral(TQ_HELP_SOURCE "/modules/%1.html").arg(row.number, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QString page = chm.text(pageOf(row.number)).simplified();
        kit::clearSettings();
        kit::App app;
        ModuleWindow* w = app.open(row.number);
        int answers = 0;
        for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
            if (!line.startsWith("@example ")) continue;
            const QString step = line.mid(9).trimmed();
            const QString verb = step.section(' ', 0, 0);
            const QString name = step.section(' ', 1, 1);
            const QString rest = step.section(' ', 2);
            if (verb == "type") kit::retype(w, name, rest);
            else if (verb == "click") kit::click(w, name);
            else if (verb == "choose") kit::choose(w, name, rest);
            else if (verb == "expect" || verb == "shows" || verb == "message") {
                const QString answer = verb == "message" ? step.section(' ', 1) : rest;
                const QString got = verb == "message" ? app.dialogs().lastMessage().text : kit::text(w, name);
                if (verb == "shows") EXPECT_TRUE(got.simplified().contains(answer.simplified())) << got.toStdString();
                else EXPECT_EQ(got.simplified().toStdString(), answer.simplified().toStdString()) << step.toStdString();
                EXPECT_TRUE(page.contains(answer.simplified())) << "the page does not show " << answer.toStdString();
                ++answers;
            } else ADD_FAILURE() << "unknown step: " << step.toStdString();
        }
        EXPECT_GT(answers, 0) << "no answer checked";
    }
}

} // namespace
