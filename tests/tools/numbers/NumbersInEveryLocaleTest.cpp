// A decimal number means the same in every window and every locale: keys typed into a box, the
// value the window reads, the result it shows, and a result read back by the next calculation.
// Each window here stands for one way of reading a box: the strict conversion (Pythagoras, the
// normal distribution), the leading-number parse (ratio, the matrix grid, degrees-minutes-seconds).
#include "kit/Kit.h"
#include "kit/TextSigns.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using kit::kDeg;

class NumbersInEveryLocale : public kit::LocaleTest {
protected:
    void SetUp() override
    {
        kit::LocaleTest::SetUp();
        app = std::make_unique<kit::App>();
    }

    // Whether the locale writes a decimal comma (its separator is then typed with "," too).
    static bool comma(const QString& locale) { return locale == u"de_DE" || locale == u"fr_FR"; }
    bool comma() const { return comma(QString::fromLatin1(GetParam())); }
    // Number text written with "." as the decimal point, as a locale shows it.
    static QString shownIn(const QString& locale, const QString& text)
    {
        return comma(locale) ? QString(text).replace(u'.', u',') : text;
    }
    QString shown(const QString& text) const { return shownIn(QString::fromLatin1(GetParam()), text); }
    // Every way a user types two and a half on this machine.
    QStringList twoAndAHalf() const
    {
        QStringList keys{"2.5", "2{KEYPAD.}5", "2{KEYPAD,}5"};
        if (comma()) keys << "2,5";
        if (GetParam() == std::string("ar_EG")) keys << QString::fromUtf8("2\u066b5");
        return keys;
    }

    std::unique_ptr<kit::App> app;
};

TEST_P(NumbersInEveryLocale, PythagorasReadsTheTypedDecimal)
{
    ModuleWindow* w = app->open(1);
    for (const QString& keys : twoAndAHalf()) {
        SCOPED_TRACE(keys.toStdString());
        kit::click(w, "cmdReset");
        kit::retype(w, "txtA", keys);
        EXPECT_EQ(kit::text(w, "txtA"), shown("2.5"));
        kit::retype(w, "txtB", "6");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "txtC"), shown("6.5"));
        EXPECT_TRUE(app->dialogs().messages.empty());
    }
    // A paste goes through the same keys.
    kit::paste(w, "txtA", QStringLiteral("2.5"));
    EXPECT_EQ(kit::text(w, "txtA"), shown("2.5"));
    // Text that did not come through the keys: "2.5" is two and a half, never 25.
    kit::click(w, "cmdReset");
    kit::find<QLineEdit>(w, "txtA")->setText(QStringLiteral("2.5"));
    kit::retype(w, "txtB", "6");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtC"), shown("6.5"));
    EXPECT_TRUE(app->dialogs().messages.empty());
}

TEST_P(NumbersInEveryLocale, ASecondSeparatorIsDropped)
{
    ModuleWindow* w = app->open(1);
    const QStringList typed{"2.5.1", "2.5{KEYPAD.}1", comma() ? "2,5.1" : "2.5,1"};
    for (const QString& keys : typed) {
        kit::retype(w, "txtA", keys);
        EXPECT_EQ(kit::text(w, "txtA"), shown("2.51")) << keys.toStdString();
    }
}

TEST_P(NumbersInEveryLocale, RatioReadsTheTypedDecimalAndItsOwnResult)
{
    ModuleWindow* w = app->open(65);
    const auto fill = [&](const QStringList& keys) {
        for (int i = 0; i < 4; ++i) kit::retype(w, QStringLiteral("txtN_%1").arg(i), keys[i]);
    };
    for (const QString& keys : twoAndAHalf()) {
        SCOPED_TRACE(keys.toStdString());
        fill({keys, "5", "1", ""});
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "txtN_3"), "2");
    }
    // A result shown with the decimal separator is read back by the next calculation.
    fill({"2", "5", "1", ""});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtN_3"), shown("2.5"));
    kit::retype(w, "txtN_2", "");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtN_2"), "1");
    EXPECT_TRUE(app->dialogs().messages.empty());
}

TEST_P(NumbersInEveryLocale, MatrixInverseReplacingM1FeedsTheProduct)
{
    ModuleWindow* w = app->open(51);
    const auto cellName = [](int which, int index) { return QStringLiteral("M%1_%2").arg(which).arg(index); };
    // Both matrices stay 3 x 3; M1 is 2 x 2 in its corner with a 1 on the diagonal below.
    const QStringList m1{"4", "7", "0", "2", "6", "0", "0", "0", "1"};
    const QStringList m2{"1", "0", "0", "0", "1", "0", "0", "0", "1.5"};
    for (int i = 0; i < 9; ++i) {
        kit::retype(w, cellName(1, i / 3 * 10 + i % 3), m1[i]);
        kit::retype(w, cellName(2, i / 3 * 10 + i % 3), m2[i]);
    }
    EXPECT_EQ(kit::text(w, cellName(2, 22)), shown("1.5"));
    kit::click(w, "chkReplace");
    kit::click(w, "cmdInvert");
    EXPECT_EQ(kit::text(w, cellName(1, 0)) + " " + kit::text(w, cellName(1, 1)), shown("0.6 -0.7"));
    EXPECT_EQ(kit::text(w, cellName(1, 10)) + " " + kit::text(w, cellName(1, 11)), shown("-0.2 0.4"));
    kit::click(w, "chkReplace");
    kit::click(w, "cmdMult");
    EXPECT_EQ(kit::text(w, "txtOut"), shown(" Result of Multiplying, (M1 * M2)\n\n 0.6     -0.7     0     \n"
                                            " -0.2     0.4     0     \n 0     0     1.5     "));
    EXPECT_TRUE(app->dialogs().messages.empty());
}

TEST_P(NumbersInEveryLocale, DegreesMinutesSecondsBothWays)
{
    ModuleWindow* w = app->open(5);
    kit::type(w, "txtInput", "30.25");
    kit::click(w, "cmdDMS");
    EXPECT_EQ(kit::text(w, "txtInput"), "30" + kDeg + " 15' 0\"");
    kit::retype(w, "txtInput", "30");
    kit::click(w, "cmdD_0");
    kit::type(w, "txtInput", "15");
    kit::click(w, "cmdD_1");
    kit::type(w, "txtInput", "18.5");
    kit::click(w, "cmdD_2");
    EXPECT_EQ(kit::text(w, "txtInput"), "30" + kDeg + " 15' " + shown("18.5") + "\"");
    kit::click(w, "cmdDD");
    EXPECT_EQ(kit::text(w, "txtInput"), shown("30.25513889"));
    kit::click(w, "cmdDMS");
    EXPECT_EQ(kit::text(w, "txtInput"), "30" + kDeg + " 15' " + shown("18.5") + "\"");
}

TEST_P(NumbersInEveryLocale, StoredBoxesReadBackInAnotherLocale)
{
    // The normal distribution keeps its mean and deviation in the settings file.
    ModuleWindow* w = app->open(28);
    kit::retype(w, "txtMean", "-1.25");
    kit::retype(w, "txtSD", "2.5");
    app->exit();
    app.reset();
    for (const char* next : kit::kLocales) {
        SCOPED_TRACE(next);
        kit::setLocale(QString::fromLatin1(next));
        kit::App again;
        ModuleWindow* reopened = again.open(28);
        EXPECT_EQ(kit::text(reopened, "txtMean"), shownIn(next, "-1.25"));
        EXPECT_EQ(kit::text(reopened, "txtSD"), shownIn(next, "2.5"));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumbersInEveryLocale, testing::ValuesIn(kit::kLocales));

} // namespace
