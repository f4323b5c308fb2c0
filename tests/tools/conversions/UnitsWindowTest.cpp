// The unit tool (module 12): kinds and lists, conversions, flip, messages, and the window with
// a missing or short unit table.
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "tools/conversions/UnitTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives the unit conversion window the way a user would and reads back its lists, answer, colours
// and messages. A fresh app opens module 12 before each test body, so a test can start typing at
// once. Tests about the unit table go through openWithTable, which drops that app, points the
// converter at a temporary folder and opens again. The folder is shared state outside the fixture,
// so TearDown sets it back to the empty default for the tests that follow.
class UnitsWindow : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void TearDown() override { conversions::setUnitTableFolder(QString()); }
    // The ASSERT leaves this helper alone. Called from SetUp, its failure also keeps the test body
    // from running; called through openWithTable, the test goes on with a null w.
    void open()
    {
        app = std::make_unique<kit::App>();
        w = app->open(12);
        ASSERT_TRUE(w);
    }
    QComboBox* list(const char* name) { return kit::find<QComboBox>(w, name); }
    QStringList items(const char* name)
    {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i) out << list(name)->itemText(i);
        return out;
    }
    // The click comes last because changing the number or a list clears the answer.
    void convert(const QString& number, const QString& from, const QString& to)
    {
        kit::retype(w, "txtIn", number);
        kit::choose(w, "cmbFrom", from);
        kit::choose(w, "cmbTo", to);
        kit::click(w, "cmdConv");
    }
    // Opens the window on a table of our own in a folder of its own.
    void openWithTable(const QByteArray* contents)
    {
        // The old app must go first: open() builds the new one before the assignment would destroy
        // the old, and two would exist at once.
        app.reset();
        conversions::setUnitTableFolder(dir.path());
        // An earlier call in the same test may have left its table here; without this, nullptr
        // would not mean a missing file.
        QFile::remove(dir.filePath("units.dat"));
        if (contents) {
            // Leaving this block closes the file and so flushes it before open() has the window
            // read it.
            QFile file(dir.filePath("units.dat"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*contents);
        }
        open();
    }

    // Declared before app, so it is destroyed after it and the folder outlives the window.
    QTemporaryDir dir;
    std::unique_ptr<kit::App> app;
    ModuleWindow* w = nullptr;
};

TEST_F(UnitsWindow, OpensOnLengthWithItsUnits)
{
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_EQ(w->windowTitle(), "   Unit Conversion");
    EXPECT_EQ(w->tag(), "Mod 12   (0000 1100)   Convert Various Units");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_0")->isChecked());
    EXPECT_EQ(kit::foreground(w, "optType_0"), kit::bgr(0xFF));
    // Red sits in the low byte, so the chosen kind is red and the others are blue.
    EXPECT_EQ(kit::foreground(w, "optType_1"), kit::bgr(0xC00000));
    EXPECT_TRUE(items("cmbFrom").contains("inch"));
    EXPECT_EQ(items("cmbFrom"), items("cmbTo"));
    EXPECT_EQ(list("cmbFrom")->currentIndex(), -1);
    EXPECT_EQ(list("cmbTo")->currentIndex(), -1);
    // The fallback is empty, so "0" proves that a kind has been stored.
    EXPECT_EQ(rt::GetSetting("Units", "UnitType", ""), "0");
    EXPECT_EQ(kit::tooltip(w, "cmdSwp"), " Flip To/From ");
    EXPECT_EQ(kit::find(w, "cmdSwp")->accessibleName(), "Flip To/From");
}

TEST_F(UnitsWindow, ConvertsByFactorAndSizesTheAnswer)
{
    convert("12", "inch", "centimeter");
    EXPECT_EQ(kit::text(w, "lblAns"), "12 (in)  =  30.48 (cm)");
    EXPECT_EQ(kit::find<QLabel>(w, "lblAns")->font().pointSize(), 24);
    convert("1", "light-year", "nanometer");
    EXPECT_EQ(kit::text(w, "lblAns"), "1 (ly)  =  9.46073E+24 (nm)");
    convert("123456789.123", "astronomical unit", "nanometer");
    // Guards the next check: the text must really be long for the drop from 24 to 18 points to
    // mean anything.
    EXPECT_GE(kit::text(w, "lblAns").size(), 36);
    EXPECT_EQ(kit::find<QLabel>(w, "lblAns")->font().pointSize(), 18);
    // An empty box converts one unit.
    kit::retype(w, "txtIn", "");
    kit::click(w, "cmdConv");
    EXPECT_EQ(kit::text(w, "txtIn"), "1");
    EXPECT_EQ(kit::text(w, "lblAns"), "1 (au)  =  1.49598E+20 (nm)");
    // A change of the number or of a list clears the answer.
    kit::type(w, "txtIn", "{END}0");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    // Brings an answer back first, so that the list change has something to clear.
    kit::click(w, "cmdConv");
    kit::choose(w, "cmbTo", "meter");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
}

TEST_F(UnitsWindow, TemperatureUsesItsThreeScales)
{
    kit::click(w, "optType_10");
    EXPECT_EQ(items("cmbFrom"), QStringList({"Celcius", "Fahrenheit", "Kelvin"}));
    EXPECT_EQ(kit::foreground(w, "optType_10"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "optType_0"), kit::bgr(0xC00000));
    EXPECT_EQ(rt::GetSetting("Units", "UnitType", ""), "10");
    // (98.6 - 32) * 5 / 9 = 37, an offset as well as a factor.
    convert("98.6", "Fahrenheit", "Celcius");
    EXPECT_EQ(kit::text(w, "lblAns"), QString("98.6 (%1F)  =  37 (%1C)").arg(QChar(0xB0)));
}

TEST_F(UnitsWindow, FlipPicksAndMessages)
{
    kit::click(w, "optType_5");
    kit::choose(w, "cmbFrom", "pound (avoirdupois)");
    kit::click(w, "cmdSwp");
    // Flip swaps the empty pick too: To had none, so From now has none, and Convert is refused
    // below.
    EXPECT_EQ(list("cmbFrom")->currentIndex(), -1);
    EXPECT_EQ(kit::text(w, "cmbTo"), "pound (avoirdupois)");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn"));
    kit::click(w, "cmdConv");
    kit::expectMessage(app->dialogs(), "You must pick two units", "Error");
    kit::choose(w, "cmbFrom", "kilogram");
    // A lone minus passes the key filter but is no number, so the failure comes at conversion.
    kit::retype(w, "txtIn", "-");
    kit::click(w, "cmdConv");
    kit::expectMessage(app->dialogs(), "Type mismatch");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    // The key filter: e becomes E, one point, no letters or "+".
    kit::retype(w, "txtIn", "1.5.e3x+");
    EXPECT_EQ(kit::text(w, "txtIn"), "1.5E3");
    kit::type(w, "txtIn", "{ENTER}");
    EXPECT_EQ(kit::text(w, "lblAns"), "1500 (kg)  =  3306.93393 (lb)");
}

TEST_F(UnitsWindow, MissingTable)
{
    openWithTable(nullptr);
    const kit::Message m = app->dialogs().lastMessage();
    EXPECT_EQ(m.text, "File: " + QDir::toNativeSeparators(dir.filePath("units.dat")) + " not found.\r\nPlease make sure it is in the correct folder");
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_0")->isChecked());
    EXPECT_EQ(list("cmbFrom")->count(), 0);
    kit::click(w, "optType_10");
    EXPECT_EQ(items("cmbTo"), QStringList({"Celcius", "Fahrenheit", "Kelvin"}));
    // Going from Temperature to a kind without records must empty the lists, not leave the three
    // scales standing.
    kit::click(w, "optType_2");
    EXPECT_EQ(list("cmbTo")->count(), 0);
}

TEST_F(UnitsWindow, ShortTableAndOwnRecords)
{
    // The first line promises 3 records and one follows. The failed read leaves even the complete
    // "meter" record out of the list.
    const QByteArray shortTable = "3\r\n0,\"m\",\"meter\",1\r\n";
    openWithTable(&shortTable);
    kit::expectMessage(app->dialogs(), "Input past end of file");
    EXPECT_EQ(list("cmbFrom")->count(), 0);

    // Each record is kind, symbol, name, factor. The kind 11 record loads without a message.
    const QByteArray own = "4\r\n6,\"N\",\"newton\",1\r\n6,\"X\",\"broken\",0\r\n10,\"R\",\"Rankine\",1\r\n11,\"Q\",\"never\",1\r\n";
    rt::SaveSetting("Units", "UnitType", "6");
    openWithTable(&own);
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_6")->isChecked());
    EXPECT_EQ(items("cmbFrom"), QStringList({"newton", "broken"}));
    // The number is divided by the From unit's factor, here 0, hence the error.
    convert("2", "broken", "newton");
    kit::expectMessage(app->dialogs(), "Division by zero");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    // A record of kind 10 is listed under Temperature but converts nothing.
    kit::click(w, "optType_10");
    EXPECT_EQ(items("cmbFrom"), QStringList({"Rankine", "Celcius", "Fahrenheit", "Kelvin"}));
    convert("2", "Rankine", "Kelvin");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
}

} // namespace
