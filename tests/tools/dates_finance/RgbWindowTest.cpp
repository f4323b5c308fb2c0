// The colour tool (module 61): the chain that keeps sliders, decimal and hex boxes and the
// colour number in step, the key filters, rounding and presets, and the foreground and
// background shared by every colour window.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include "shell/Module1.h"
#include "tools/dates_finance/ShapeWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

class RgbWindow : public ToolFixture {
protected:
    RgbWindow() : ToolFixture(61) {}
    int slider(ModuleWindow* window, const char* name) { return kit::find<QSlider>(window, name)->value(); }
    QColor fill(ModuleWindow* window, const char* name) { return kit::find<ShapeWidget>(window, name)->fillColour(); }
    // Decimal boxes, hex boxes and sliders, red to blue.
    void expectParts(ModuleWindow* window, int r, int g, int b)
    {
        const int parts[] = {r, g, b};
        const char* letters[] = {"R", "G", "B"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(letters[i]);
            EXPECT_EQ(kit::text(window, QStringLiteral("txt%1").arg(letters[i])), QString::number(parts[i]));
            EXPECT_EQ(kit::text(window, QStringLiteral("txt%1H").arg(letters[i])), QString::number(parts[i], 16).toUpper());
            EXPECT_EQ(slider(window, qPrintable(QStringLiteral("sld%1").arg(letters[i]))), parts[i]);
        }
    }
    void colourNumber(const char* number)
    {
        kit::type(w, "txtDecimal", number);
        kit::type(w, "txtDecimal", "{ENTER}");
    }
};

TEST_F(RgbWindow, OpensOnBlackOnWhite)
{
    EXPECT_EQ(w->windowTitle(), "RGB Color selection");
    EXPECT_EQ(w->tag(), "Mod 61   (0011 1101)   RGB Color Values");
    EXPECT_EQ(kit::background(w, "frmRGB"), kit::bgr(0xC0E0FF));
    expectParts(w, 0, 0, 0);
    EXPECT_EQ(kit::text(w, "txtDecimal"), "");
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 0, 0, 0 )\r\nDEC ( 0 )");
    EXPECT_EQ(kit::text(w, "lblBG"), "RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )");
    EXPECT_EQ(fill(w, "shpFG"), QColor(Qt::black));
    EXPECT_EQ(fill(w, "shpBG"), QColor(Qt::white));
    EXPECT_EQ(kit::foreground(w, "lblText"), QColor(Qt::black));
    EXPECT_EQ(kit::background(w, "txtG"), kit::bgr(0x8000));
    EXPECT_EQ(kit::tooltip(w, "Label1"), " click to round down to nearest hex ");
    EXPECT_EQ(kit::tooltip(w, "fraGry"), " set to gray ");
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optFG")->isChecked());
}

// Text from code that is not a whole number leaves the part as it was (or held to the range),
// and every view shows that part, never the text.
TEST_F(RgbWindow, DecimalBoxFromCodeThatIsNotANumber)
{
    kit::type(w, "txtR", "100");
    kit::type(w, "txtG", "7");
    // A number is held to 0..255, also one past the range of a double.
    const std::pair<QString, int> numbers[] = {{"-0", 0}, {"1e999", 255}, {"1e300", 255}, {"-1e999", 0}};
    for (const auto& [text, red] : numbers) {
        SCOPED_TRACE(text.toStdString());
        kit::find<QLineEdit>(w, "txtR")->setText("100");
        app->dialogs().clear();
        kit::find<QLineEdit>(w, "txtR")->setText(text);
        kit::settle();
        EXPECT_TRUE(app->dialogs().messages.empty());
        expectParts(w, red, 7, 0);
        EXPECT_EQ(kit::text(w, "lblFG"), QStringLiteral("RGB ( %1, 7, 0 )\r\nDEC ( %2 )").arg(red).arg(red + 7 * 256));
    }
    // Text that is no number changes nothing, says so by the box's name, and stays in the box.
    for (const char* text : {"NaN", "inf", "abc", "1-2", "12abc"}) {
        SCOPED_TRACE(text);
        kit::find<QLineEdit>(w, "txtR")->setText("100");
        app->dialogs().clear();
        kit::find<QLineEdit>(w, "txtR")->setText(text);
        kit::settle();
        kit::expectOnlyMessage(app->dialogs(), kit::notANumber("Red Dec"));
        EXPECT_EQ(kit::text(w, "txtR"), text);
        EXPECT_EQ(slider(w, "sldR"), 100);
        EXPECT_EQ(fill(w, "shpFG"), QColor(100, 7, 0));
    }
}

// A pasted number past 255 is held at 255 as a typed one is, however long it is.
TEST_F(RgbWindow, PastedNumbersPastTheRangeAreHeldAsTypedOnesAre)
{
    kit::type(w, "txtR", "100");
    for (const QString& text : {QStringLiteral("300"), QStringLiteral("400"), QString(5000, u'9')}) {
        SCOPED_TRACE(text.size());
        kit::retype(w, "txtR", "100");
        app->dialogs().clear();
        kit::paste(w, "txtR", text);
        EXPECT_TRUE(app->dialogs().messages.empty());
        expectParts(w, 255, 0, 0);
    }
}

// A hex box reads its whole text: "#ff" is FF, as colours are written; a text that is more than
// a hexadecimal number changes nothing and is refused by the box's name, and stays in the box.
TEST_F(RgbWindow, HexBoxesAreReadWhole)
{
    kit::type(w, "txtR", "100");
    for (kit::Entry entry : kit::kEntries) {
        SCOPED_TRACE(kit::entryName(entry));
        kit::retype(w, "txtG", "7");
        app->dialogs().clear();
        if (entry == kit::Entry::Keys) kit::retype(w, "txtGH", "#ff");
        if (entry == kit::Entry::Paste) kit::paste(w, "txtGH", "#ff");
        if (entry == kit::Entry::Accessibly) kit::setAccessibly(w, "txtGH", "#ff");
        kit::settle();
        EXPECT_TRUE(app->dialogs().messages.empty());
        expectParts(w, 100, 255, 0);
    }
    for (const char* text : {"1.5", "1-2", "1 2", "1.2.3", "--5", "-", "##1", "1#"}) {
        for (kit::Entry entry : {kit::Entry::Paste, kit::Entry::Accessibly}) {
            SCOPED_TRACE(std::string(text) + " by " + kit::entryName(entry));
            kit::retype(w, "txtG", "7");
            app->dialogs().clear();
            if (entry == kit::Entry::Paste) kit::paste(w, "txtGH", text);
            else kit::setAccessibly(w, "txtGH", text);
            // Said once: at once for a box set while another has the focus, else when it is left.
            kit::type(w, "txtGH", "{TAB}");
            kit::expectOnlyMessage(app->dialogs(), kit::notANumber("Green Hex"));
            EXPECT_EQ(kit::text(w, "txtGH"), text);
            EXPECT_EQ(slider(w, "sldG"), 7);
            EXPECT_EQ(kit::text(w, "txtG"), "7");
        }
    }
}

// Typing passes through texts that are no number: the hex box being typed in says nothing until
// it is left or Enter is pressed, then says once that its text is no number. Every key arrives,
// at any speed (a message at each key opened one box per key, and the keys typed while one was
// open were lost).
TEST_F(RgbWindow, TypedHexTextIsRefusedOnceWhenTheBoxIsDoneWith)
{
    const auto typeQuickly = [this](const char* box, const QString& keys) {
        QWidget* control = kit::find(w, box);
        control->setFocus();
        // Every key is sent before the program handles any event of its own.
        for (const QChar c : keys) {
            const auto key = Qt::Key(c.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(control, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QApplication::sendEvent(control, &release);
        }
        kit::settle();
    };
    for (const char* done : {"{TAB}", "{ENTER}"}) {
        for (bool quickly : {false, true}) {
            SCOPED_TRACE(std::string(done) + (quickly ? " typed quickly" : " typed"));
            kit::retype(w, "txtG", "7");
            kit::retype(w, "txtGH", "");
            app->dialogs().clear();
            if (quickly) typeQuickly("txtGH", QStringLiteral("1-2345678"));
            else kit::type(w, "txtGH", "1-2345678");
            EXPECT_TRUE(app->dialogs().messages.empty());
            EXPECT_EQ(kit::text(w, "txtGH"), "1-2345678");
            EXPECT_EQ(slider(w, "sldG"), 1);
            kit::type(w, "txtGH", done);
            kit::expectOnlyMessage(app->dialogs(), kit::notANumber("Green Hex"));
            EXPECT_EQ(kit::text(w, "txtGH"), "1-2345678");
            EXPECT_EQ(slider(w, "sldG"), 1);
            // The same text says it once; the box is corrected by typing on.
            kit::type(w, "txtGH", "{TAB}");
            EXPECT_EQ(app->dialogs().messages.size(), 1u);
            kit::retype(w, "txtGH", "1-2{BS}{BS}F{TAB}");
            EXPECT_EQ(app->dialogs().messages.size(), 1u);
            expectParts(w, 0, 31, 0);
        }
    }
}

TEST_F(RgbWindow, DecimalBoxDrivesEverything)
{
    kit::type(w, "txtR", "255");
    expectParts(w, 255, 0, 0);
    EXPECT_EQ(fill(w, "shpFG"), QColor(255, 0, 0));
    EXPECT_EQ(kit::foreground(w, "lblText"), QColor(255, 0, 0));
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 255, 0, 0 )\r\nDEC ( 255 )");
    EXPECT_EQ(fill(w, "shpBG"), QColor(Qt::white));
    kit::type(w, "txtB", "1x6");
    expectParts(w, 255, 0, 16);
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 255, 0, 16 )\r\nDEC ( 1048831 )");
}

TEST_F(RgbWindow, ValuesAreHeldToTheRange)
{
    kit::type(w, "txtG", "300");
    expectParts(w, 0, 255, 0);
    kit::type(w, "txtG", "99999999999999999999");
    expectParts(w, 0, 255, 0);
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 0, 255, 0 )\r\nDEC ( 65280 )");
    kit::type(w, "txtGH", "1FF");
    expectParts(w, 0, 255, 0);
    // Rounding stops at the ends.
    kit::click(w, "Label9");
    expectParts(w, 0, 255, 0);
    kit::click(w, "Label1");
    expectParts(w, 0, 255, 0);
    kit::click(w, "Label3");
    kit::click(w, "Label3");
    expectParts(w, 0, 224, 0);
}

TEST_F(RgbWindow, HexBoxFilterAndRewrite)
{
    kit::type(w, "txtRH", "g");
    EXPECT_EQ(kit::text(w, "txtRH"), "0");
    kit::type(w, "txtRH", "a");
    EXPECT_EQ(kit::text(w, "txtRH"), "A");
    expectParts(w, 10, 0, 0);
    // With the box's text selected, "0" then "F": the box is rewritten from the slider.
    kit::type(w, "txtG", "");
    kit::type(w, "txtRH", "0F");
    EXPECT_EQ(kit::text(w, "txtRH"), "F");
    expectParts(w, 15, 0, 0);
    // An emptied box stays empty while it has the focus, and reads 0 when left.
    kit::type(w, "txtRH", "{BS}");
    EXPECT_EQ(kit::text(w, "txtRH"), "");
    EXPECT_EQ(slider(w, "sldR"), 0);
    kit::type(w, "txtG", "");
    EXPECT_EQ(kit::text(w, "txtRH"), "0");
}

TEST_F(RgbWindow, DecimalBoxFilterAndEmptyBox)
{
    kit::type(w, "txtR", "1a-2.b8");
    EXPECT_EQ(kit::text(w, "txtR"), "128");
    kit::retype(w, "txtR", "");
    EXPECT_EQ(kit::text(w, "txtR"), "");
    EXPECT_EQ(slider(w, "sldR"), 128);
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( , 0, 0 )\r\nDEC ( 0 )");
    kit::type(w, "txtB", "");
    EXPECT_EQ(kit::text(w, "txtR"), "0");
    expectParts(w, 0, 0, 0);
}

TEST_F(RgbWindow, ColourNumber)
{
    colourNumber("65280");
    expectParts(w, 0, 255, 0);
    colourNumber("1193046");
    expectParts(w, 86, 52, 18);
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 86, 52, 18 )\r\nDEC ( 1193046 )");
    colourNumber("16777216");
    kit::expectMessage(dialogs(), "value too large", 0);
    EXPECT_EQ(kit::text(w, "txtDecimal"), "");
    expectParts(w, 86, 52, 18);
    // Leaving the box the user emptied sets black.
    colourNumber("255");
    expectParts(w, 255, 0, 0);
    kit::retype(w, "txtDecimal", "");
    kit::type(w, "txtG", "");
    expectParts(w, 0, 0, 0);
    // Leaving applies the number; typing in a part box empties it, and leaving it then, or
    // passing through it, keeps the colour.
    kit::type(w, "txtDecimal", "12");
    kit::type(w, "txtG", "5");
    EXPECT_EQ(kit::text(w, "txtDecimal"), "");
    expectParts(w, 12, 5, 0);
    kit::type(w, "txtDecimal", "");
    kit::type(w, "txtB", "");
    expectParts(w, 12, 5, 0);
}

TEST_F(RgbWindow, RoundingAndPresets)
{
    kit::type(w, "txtR", "100");
    kit::click(w, "Label1");
    EXPECT_EQ(slider(w, "sldR"), 96);
    kit::click(w, "Label1");
    EXPECT_EQ(slider(w, "sldR"), 80);
    kit::click(w, "Label11");
    kit::click(w, "Label11");
    EXPECT_EQ(slider(w, "sldR"), 112);
    kit::click(w, "Label10");
    expectParts(w, 112, 0, 16);
    // A round step empties the colour number (typed, not yet applied).
    kit::type(w, "txtDecimal", "7");
    kit::click(w, "Label2");
    EXPECT_EQ(kit::text(w, "txtDecimal"), "");
    kit::click(w, "fraGry");
    expectParts(w, 128, 128, 128);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "sldR"));
    EXPECT_EQ(fill(w, "shpFG"), QColor(128, 128, 128));
    kit::click(w, "fraWht");
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 255, 255, 255 )\r\nDEC ( 16777215 )");
    kit::click(w, "fraBlk");
    expectParts(w, 0, 0, 0);
    // The slider itself, as a drag would move it.
    kit::find<QSlider>(w, "sldB")->setValue(200);
    expectParts(w, 0, 0, 200);
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 0, 0, 200 )\r\nDEC ( 13107200 )");
}

TEST_F(RgbWindow, ForegroundAndBackgroundTakeTurns)
{
    kit::type(w, "txtR", "10");
    kit::click(w, "optBG");
    expectParts(w, 255, 255, 255);
    kit::type(w, "txtG", "100");
    EXPECT_EQ(fill(w, "shpBG"), QColor(255, 100, 255));
    EXPECT_EQ(fill(w, "shpFG"), QColor(10, 0, 0));
    EXPECT_EQ(kit::text(w, "lblBG"), "RGB ( 255, 100, 255 )\r\nDEC ( 16737535 )");
    EXPECT_EQ(kit::text(w, "lblFG"), "RGB ( 10, 0, 0 )\r\nDEC ( 10 )");
    kit::click(w, "optFG");
    expectParts(w, 10, 0, 0);
    // Clicking the chosen side again changes nothing.
    kit::click(w, "optFG");
    expectParts(w, 10, 0, 0);
    kit::click(w, "optBG");
    expectParts(w, 255, 100, 255);
}

TEST_F(RgbWindow, WindowsShareTheSavedColours)
{
    ModuleWindow* a = w;
    kit::type(a, "txtR", "1");
    kit::click(a, "optBG");
    ModuleWindow* b = app->open(61);
    ASSERT_NE(a, b);
    kit::type(b, "txtB", "2");
    kit::click(b, "optBG");
    // A new window makes the next switch show white again.
    expectParts(b, 255, 255, 255);
    kit::click(a, "optFG");
    expectParts(a, 0, 0, 2);
}

} // namespace
