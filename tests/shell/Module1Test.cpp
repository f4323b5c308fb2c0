// The shared routines: numeric helpers by table, window routines against a fake main window.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "shell/ModuleWindow.h"
#include "shell/ShellHost.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Module1Test : public ::testing::Test {
protected:
    kit::ScriptedDialogs dialogs;
    rt::DialogService* previous = nullptr;
    // setDialogs returns the service it replaces, and TearDown hands that one back.
    void SetUp() override { previous = rt::setDialogs(&dialogs); }
    void TearDown() override { rt::setDialogs(previous); }
};

// One row serves two readers: FractVal, which returns the value and an error code, and
// readFraction, which shows the message.
struct FractCase {
    const char* text;
    double value;
    FractError error;
    const char* message;  // "" when none
};

TEST_F(Module1Test, FractValReadsNumbersAndFractions)
{
    // Blanks around a number or the slash are ignored. A zero denominator wins over a bad
    // numerator: "abc/0" reports the denominator, while "abc" alone raises a type mismatch, as the
    // next test shows.
    const FractCase cases[] = {
        {"", 0, FractError::None, ""},
        {"7", 7, FractError::None, ""},
        {" 1/2", 0.5, FractError::None, ""},
        {"1 / 2 ", 0.5, FractError::None, ""},
        {"-3/4", -0.75, FractError::None, ""},
        {"1.5/0.5", 3, FractError::None, ""},
        {"1/2/3", 0, FractError::Invalid, "Invalid fraction"},
        {"5/0", 0, FractError::ZeroDenominator, "Denominator of fraction can't = 0"},
        {"0/0", 0, FractError::ZeroDenominator, "Denominator of fraction can't = 0"},
        {"abc/0", 0, FractError::ZeroDenominator, "Denominator of fraction can't = 0"},
    };
    for (const FractCase& c : cases) {
        SCOPED_TRACE(c.text);
        const FractValue parsed = FractVal(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(parsed.value, c.value);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(fractMessage(c.error), QString::fromUtf8(c.message));

        // A window reads the box and shows the message itself.
        dialogs.clear();
        // No row yields -1, so finding it afterwards proves that a refused text leaves the
        // caller's variable untouched.
        double value = -1;
        EXPECT_EQ(ModuleWindow::readFraction(QString::fromUtf8(c.text), value), c.error == FractError::None);
        EXPECT_DOUBLE_EQ(value, c.error == FractError::None ? c.value : -1);
        if (*c.message) {
            kit::expectOnlyMessage(dialogs, QString::fromUtf8(c.message), "Error", rt::vbExclamation);
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

TEST_F(Module1Test, FractValRaisesConversionErrorsToTheCaller)
{
    // A missing side of the slash, letters, or an exponent mark without digits has no FractError
    // code and is raised as an error instead. Wholly empty text is different: it reads as 0.
    for (const char* text : {"3/", "/4", "abc", "1/x", "1e"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(kit::errorOf([&] { FractVal(QString::fromUtf8(text)); }), rt::ErrTypeMismatch);
    }
    // The quotient would be 1E600, far above the largest double of about 1.8E308, so an error
    // comes back and not infinity.
    EXPECT_EQ(kit::errorOf([] { FractVal("1E300/1E-300"); }), rt::ErrOverflow);
}

TEST(Module1Numbers, FormatNumRoundsOrWritesScientific)
{
    struct Case {
        double x;
        int n;
        const char* text;
    };
    // A size above 100000 or below 0.001, zero excepted, is written in scientific form whatever n
    // is: 100000 stays plain but 100000.1 becomes "1.0E+5", with at least one decimal kept.
    // Between these limits the number is rounded to n decimals, exact halves going to the even
    // digit, so 0.125 gives "0.12" and 2.5 gives "2". A negative number that rounds to zero loses
    // its sign: -0.004 gives "0".
    const Case cases[] = {
        {123456.789, 5, "1.23457E+5"}, {200000, 5, "2.0E+5"},  {100000, 5, "100000"},
        {100000.1, 5, "1.0E+5"},       {3.14159265, 5, "3.14159"}, {0.001, 5, "0.001"},
        {0.00099, 5, "9.9E-4"},        {0.000123, 5, "1.23E-4"}, {0, 5, "0"},
        {0.125, 2, "0.12"},            {-0.0005, 2, "-5.0E-4"},  {2.5, 0, "2"},
        {-0.0001, 0, "-1.0E-4"},       {1234567, 1, "1.2E+6"},   {-0.004, 2, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FormatNum(c.x, int16_t(c.n)), QString::fromUtf8(c.text));
    }
}

TEST(Module1Numbers, RoundNumRoundsHalvesAwayFromZeroAndWritesBack)
{
    struct Case {
        double x;
        int32_t result;
    };
    // Halves differ from FormatNum: 2.5 gives 3 here and 2 there.
    const Case cases[] = {{2.5, 3}, {-2.5, -3}, {-0.5, -1}, {2.4999, 2}, {0.49999, 0}, {7, 7}, {-7.6, -8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // RoundNum overwrites its argument with the rounded value, so it needs a variable of its
        // own and not the constant row.
        double x = c.x;
        EXPECT_EQ(RoundNum(x), c.result);
        EXPECT_EQ(x, double(c.result));
    }
    // Above 2147483647, the largest value the 32-bit result can hold.
    double huge = 3e9;
    EXPECT_EQ(kit::errorOf([&] { RoundNum(huge); }), rt::ErrOverflow);
}

TEST(Module1Numbers, FactorialUpTo170)
{
    EXPECT_EQ(Factorial(0), 1);
    // A negative number gives 1 without an error, just as 0 does.
    EXPECT_EQ(Factorial(-4), 1);
    EXPECT_EQ(Factorial(5), 120);
    // Compared as a ratio, since a fixed tolerance means nothing at a size of 7E306. The next
    // factorial, 171 times this one, would be about 1.24E309 and no longer fits a double.
    EXPECT_NEAR(Factorial(170) / 7.257415615307994e306, 1.0, 1e-15);
    EXPECT_EQ(kit::errorOf([] { Factorial(171); }), rt::ErrOverflow);
}

TEST(Module1Numbers, InverseFunctionsInDegrees)
{
    // The 15-digit pi constant puts these a hair above the exact angles.
    EXPECT_GT(ArcCosD(0), 90.0);
    EXPECT_NEAR(ArcCosD(0), 90.00000000000009, 1e-13);
    EXPECT_GT(ArcSinD(0.5), 30.0);
    EXPECT_NEAR(ArcTanD(1), 45.0, 1e-12);
    // Exactly 1 and -1 give the exact angles instead of dividing by zero.
    EXPECT_EQ(ArcSinD(1), 90.0);
    EXPECT_EQ(ArcSinD(-1), -90.0);
    EXPECT_EQ(ArcCosD(1), 0.0);
    EXPECT_EQ(ArcCosD(-1), 180.0);
    // No angle has such a sine or cosine. Even a value only 1E-7 past the end is an error and is
    // not pulled back to 1.
    for (double x : {1.0000001, -2.0}) {
        EXPECT_EQ(kit::errorOf([&] { ArcSinD(x); }), rt::ErrInvalidCall);
        EXPECT_EQ(kit::errorOf([&] { ArcCosD(x); }), rt::ErrInvalidCall);
    }
}

TEST(Module1Numbers, KeyFilters)
{
    // 8 is Backspace, which has to pass or typed digits could not be deleted.
    for (int key : std::initializer_list<int>{'0', '5', '9', '.', 8}) {
        int k = key;
        DigitsOnly(k);
        EXPECT_EQ(k, key);
    }
    // A filter refuses a key by setting it to 0 in place. Enter (13) is refused here too, along
    // with the sign and the exponent mark.
    for (int key : std::initializer_list<int>{'-', 'e', 'E', '/', '+', 13, ' '}) {
        int k = key;
        DigitsOnly(k);
        EXPECT_EQ(k, 0) << char(key);
    }
    int dot = '.';
    // The point is refused only when the text already holds one; a digit passes even then.
    OneDecPt(dot, "3.5");
    EXPECT_EQ(dot, 0);
    dot = '.';
    OneDecPt(dot, "35");
    EXPECT_EQ(dot, '.');
    int digit = '4';
    OneDecPt(digit, "3.5");
    EXPECT_EQ(digit, '4');
}

TEST(Module1Numbers, VersionLine)
{
    EXPECT_EQ(VersionLine(), "Tallyquad   (V.67.67.6)   by Pelko Quennford");
}

// A main window with one child area 900 x 600.
class FakeHost : public ShellHost {
public:
    QString status;
    QWidget* active = nullptr;
    int visible = 1;
    QList<int> arrangements;
    // (-1, -1) means that no move was asked for; the tests' centred position is (300, 150), so the
    // two cannot be confused.
    QPoint moved{-1, -1};
    bool minimized = false;
    // Empty until SetEditState reports, which keeps a reported false apart from no report at all.
    std::optional<bool> cut, copy, paste;

    void setStatusMessage(const QString& text) override { status = text; }
    QWidget* activeChild() const override { return active; }
    int visibleWindowCount() const override { return visible; }
    void arrange(int index) override { arrangements << index; }
    // With the frame size below, centring gives (900 - 300) / 2 = 300 across and (600 - 150) / 3 =
    // 150 down: a third of the spare height, not half.
    QSize screenSize() const override { return {900, 600}; }
    QSize frameSize(QWidget*) const override { return {300, 150}; }
    void moveFrame(QWidget*, QPoint topLeft) override { moved = topLeft; }
    bool isMinimized(QWidget*) const override { return minimized; }
    void setCutCopyEnabled(bool cutOn, bool copyOn) override
    {
        cut = cutOn;
        copy = copyOn;
    }
    void setPasteEnabled(bool enabled) override { paste = enabled; }
};

class Module1WindowTest : public ::testing::Test {
protected:
    FakeHost host;
    ShellHost* previous = shellHost();
    void SetUp() override { setShellHost(&host); }
    void TearDown() override { setShellHost(previous); }
};

TEST_F(Module1WindowTest, ArrangeFormsCentresTheOnlyToolAndCascadesMore)
{
    ModuleWindow tool(53, "Ohm's Law, Power");
    host.active = &tool;
    // Two visible windows still count as a single tool, which is centred; from three on,
    // arrange(0) is called instead.
    host.visible = 2;
    ArrangeForms();
    EXPECT_EQ(host.moved, QPoint(300, 150));
    EXPECT_TRUE(host.arrangements.isEmpty());

    // Put back so that the last check can show that arranging does not also centre.
    host.moved = {-1, -1};
    host.visible = 3;
    ArrangeForms();
    EXPECT_EQ(host.arrangements, QList<int>{0});
    EXPECT_EQ(host.moved, QPoint(-1, -1));
}

TEST_F(Module1WindowTest, CenterFormLeavesMinimisedAndMissingWindowsAlone)
{
    CenterForm();  // no active window: nothing, no failure
    EXPECT_EQ(host.moved, QPoint(-1, -1));
    ModuleWindow tool(1, "Pythagorean Theorem");
    host.active = &tool;
    host.minimized = true;
    CenterForm();
    EXPECT_EQ(host.moved, QPoint(-1, -1));
    host.minimized = false;
    CenterForm();
    EXPECT_EQ(host.moved, QPoint(300, 150));
}

TEST_F(Module1WindowTest, TagAndVersionLineReplaceEachOther)
{
    ModuleWindow tool(53, "Ohm's Law, Power");
    host.active = &tool;
    ShowFormTag();
    // 53 is 32 + 16 + 4 + 1, written as eight bits in two groups of four.
    EXPECT_EQ(host.status, "Mod 53   (0011 0101)   Ohm's Law, Power");
    ShowVersionMsg();
    EXPECT_EQ(host.status, VersionLine());
}

TEST_F(Module1WindowTest, SetEditStateFollowsSelectionAndClipboard)
{
    ModuleWindow tool(1, "Pythagorean Theorem");
    auto* box = new QLineEdit("345", &tool);
    tool.show();
    // Qt gives the application's focus only to a widget in the active window, so the window is
    // shown and activated before the box asks for it.
    QApplication::setActiveWindow(&tool);
    box->setFocus();
    host.active = &tool;

    // Nothing selected and no text to paste turns all three commands off; the second half supplies
    // both and expects all three on.
    QApplication::clipboard()->setText("");
    box->setSelection(0, 0);
    SetEditState();
    EXPECT_EQ(host.cut, false);
    EXPECT_EQ(host.copy, false);
    EXPECT_EQ(host.paste, false);

    QApplication::clipboard()->setText("12");
    box->setSelection(0, 2);
    SetEditState();
    EXPECT_EQ(host.cut, true);
    EXPECT_EQ(host.copy, true);
    EXPECT_EQ(host.paste, true);
}

// Every kind of text box has its selection read; a read-only one can be copied from, not cut.
TEST_F(Module1WindowTest, SetEditStateReadsEveryKindOfBox)
{
    struct Row {
        const char* kind;
        // A factory and not a ready widget, because each row needs a new box whose parent is that
        // row's own window.
        std::function<QWidget*(QWidget*)> make;
        bool readOnly;
    };
    const auto line = [](QWidget* w) -> QWidget* { return new QLineEdit("345", w); };
    const auto plain = [](QWidget* w) -> QWidget* { return new QPlainTextEdit("3\n4", w); };
    const auto rich = [](QWidget* w) -> QWidget* { return new QTextEdit("3", w); };
    const auto date = [](QWidget* w) -> QWidget* { return new QDateEdit(QDate(2024, 3, 5), w); };
    const Row rows[] = {
        {"line", line, false}, {"read-only line", line, true}, {"multi-line", plain, false},
        {"read-only multi-line", rich, true}, {"date", date, false}, {"read-only date", date, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        ModuleWindow tool(1, "Pythagorean Theorem");
        QWidget* box = row.make(&tool);
        // Set by property name, since these classes share no base class with a read-only setter.
        box->setProperty("readOnly", row.readOnly);
        tool.show();
        QApplication::setActiveWindow(&tool);
        box->setFocus();
        // Each kind of box has this slot.
        QMetaObject::invokeMethod(box, "selectAll");
        host.active = &tool;
        SetEditState();
        // All the text is selected in each row, so only the read-only state can turn Cut off.
        EXPECT_EQ(host.cut, !row.readOnly);
        EXPECT_EQ(host.copy, true);
    }
}

} // namespace
