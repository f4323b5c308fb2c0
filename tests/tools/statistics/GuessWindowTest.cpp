// Guess the number (module 38) with a scripted generator: the answers, the history, the range
// checks, New and the maximum options, and the stored maximum.
#include "StatTestSupport.h"

#include "platform/Settings.h"
#include "tools/statistics/frmGuess.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

using stattest::ScriptedRandom;

TEST(DrawWhole, CoversZeroToTheMaximum)
{
    struct Case {
        double r;
        int max, drawn;
    };
    const Case cases[] = {
        {0, 10, 0}, {0.5, 100, 50}, {0.999, 10, 10}, {0.99999999, 10, 10}, {0.9999999999, 10000, 10000}, {0.0909, 10, 0},
        {0.091, 10, 1},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.r});
        EXPECT_EQ(rt::drawWhole(c.max), c.drawn) << c.r;
    }
}

class GuessWindow : public stattest::ToolTest {
protected:
    void openWith(std::deque<double> draws)
    {
        random.values = std::move(draws);
        open(38);
    }
    void guess(const QString& text)
    {
        kit::retype(w, "txtGss", text);
        kit::click(w, "cmdGss");
    }
    ScriptedRandom random;
};

TEST_F(GuessWindow, AnswersEachGuess)
{
    openWith({0.5});
    EXPECT_EQ(w->windowTitle(), "   Guess the Number");
    EXPECT_EQ(w->tag(), "Mod 38   (0010 0110)   Guess a random number in fewest tries");
    EXPECT_EQ(kit::text(w, "lblCnt"), "(0 - 100)");
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optMax_1")->isChecked());
    EXPECT_FALSE(kit::visible(w, "imgHgr"));
    EXPECT_FALSE(kit::visible(w, "imgLwr"));

    struct Step {
        const char* guess;
        const char* answer;
        uint32_t colour;
        bool up, down;
        const char* entry;
        const char* count;
    };
    const Step steps[] = {
        {"30", "Higher", 0xFF00, true, false, "30  L", "Try # 1"},
        {"070", "Lower", 0xFF0000, false, true, "70  H", "Try # 2"},
        {"50", "Correct !", 0xFF, false, false, "50  ***", "Try # 3"},
        {"50", "Correct !", 0xFF, false, false, "50  ***", "Try # 4"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.guess);
        guess(s.guess);
        EXPECT_EQ(kit::text(w, "lblHL"), s.answer);
        EXPECT_EQ(kit::foreground(w, "lblHL"), kit::bgr(s.colour));
        EXPECT_EQ(kit::visible(w, "imgHgr"), s.up);
        EXPECT_EQ(kit::visible(w, "imgLwr"), s.down);
        EXPECT_EQ(items("lstLast").last(), s.entry);
        EXPECT_EQ(kit::find<QListWidget>(w, "lstLast")->currentRow(), items("lstLast").size() - 1);
        EXPECT_EQ(kit::text(w, "lblCnt"), s.count);
    }
    EXPECT_TRUE(dialogs().messages.empty());
    // Editing the box takes the answer away.
    kit::type(w, "txtGss", "{BS}");
    EXPECT_EQ(kit::text(w, "lblHL"), "");
}

TEST_F(GuessWindow, KeysAndEnter)
{
    openWith({0.5});
    kit::type(w, "txtGss", "4.a-2{ENTER}");
    EXPECT_EQ(kit::text(w, "txtGss"), "42");
    EXPECT_EQ(kit::text(w, "lblHL"), "Higher");
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtGss")->selectedText(), "42");
}

TEST_F(GuessWindow, RangeChecksAndErrors)
{
    openWith({0.5, 0.5, 0.5});
    struct Case {
        int option;
        const char* guess;
        const char* message;
        const char* title;
        int icon;
    };
    const Case cases[] = {
        {1, "", "You must first provide a number", "No Guess", rt::vbCritical},
        {0, "11", "Number must be between 0 and 10", "Out of Range", rt::vbCritical},
        {3, "10001", "Number must be between 0 and 10,000", "Out of Range", rt::vbCritical},
        {3, "40000", "Overflow", "", rt::vbOKOnly},
        {2, "1001", "Number must be between 0 and 1,000", "Out of Range", rt::vbCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kit::click(w, QStringLiteral("optMax_%1").arg(c.option));
        dialogs().clear();
        guess(c.guess);
        kit::expectOnlyMessage(dialogs(), c.message, *c.title ? QString(c.title) : rt::appTitle(), c.icon);
        EXPECT_TRUE(items("lstLast").isEmpty());
    }
    kit::click(w, "optMax_0");
    guess("10");
    guess("0");
    EXPECT_EQ(items("lstLast"), (QStringList{"10  H", "0  ***"}));
}

TEST_F(GuessWindow, NewGameAndOtherMaximum)
{
    openWith({0.5, 0.25, 0.9999999});
    guess("3");
    kit::click(w, "optMax_2");
    EXPECT_EQ(kit::text(w, "lblCnt"), "(0 - 1,000)");
    EXPECT_TRUE(items("lstLast").isEmpty());
    EXPECT_EQ(kit::text(w, "txtGss"), "");
    EXPECT_EQ(static_cast<frmGuess*>(w)->number(), 250);
    guess("250");
    EXPECT_EQ(kit::text(w, "lblCnt"), "Try # 1");
    kit::click(w, "cmdNew");
    EXPECT_EQ(kit::text(w, "lblCnt"), "(0 - 1,000)");
    EXPECT_EQ(static_cast<frmGuess*>(w)->number(), 1000);
    EXPECT_EQ(focused(), "txtGss");
    EXPECT_TRUE(items("lstLast").isEmpty());
}

// The maximum reads the same in its option, the range and the message, in the locale's form.
TEST_F(GuessWindow, TheMaximumIsWrittenInTheLocalesForm)
{
    const struct {
        const char* locale;
        const char* caption;
    } cases[] = {{"en_US", "1,000"}, {"de_DE", "1.000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        kit::setLocale(QString::fromLatin1(c.locale));
        openWith({0.5, 0.5, 0.5});
        const QString range = QStringLiteral("(0 - %1)").arg(QLatin1String(c.caption));
        EXPECT_EQ(kit::find<QRadioButton>(w, "optMax_2")->text(), c.caption);
        kit::click(w, "optMax_2");
        EXPECT_EQ(kit::text(w, "lblCnt"), range);
        kit::click(w, "cmdNew");
        EXPECT_EQ(kit::text(w, "lblCnt"), range);
        guess("1001");
        kit::expectMessage(app->dialogs(), QStringLiteral("Number must be between 0 and ") + QLatin1String(c.caption));
    }
}

TEST_F(GuessWindow, StoredMaximum)
{
    openWith({0.5});
    kit::click(w, "optMax_2");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Guess", "Max", ""), "1000");
    app.reset();
    app = std::make_unique<kit::App>();
    w = app->open(38);
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optMax_2")->isChecked());
    EXPECT_EQ(kit::text(w, "lblCnt"), "(0 - 1,000)");

    // A value the window never writes: the default maximum, range check included.
    app->exit();
    rt::SaveSetting("Guess", "Max", "55");
    random.values = {0.999};
    app.reset();
    app = std::make_unique<kit::App>();
    w = app->open(38);
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optMax_1")->isChecked());
    EXPECT_EQ(kit::text(w, "lblCnt"), "(0 - 100)");
    EXPECT_EQ(static_cast<frmGuess*>(w)->number(), 100);
    guess("101");
    kit::expectMessage(app->dialogs(), "Number must be between 0 and 100");
}

} // namespace
