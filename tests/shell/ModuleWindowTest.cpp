// The common tool window and its number boxes, driven through the kit with a small test tool.
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "shell/Module1.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A tool with two boxes (the standard pipeline), a default button and a setting.
class SampleTool : public ModuleWindow {
public:
    SampleTool() : ModuleWindow(61, "RGB Color Values")
    {
        setObjectName("frmRGB");
        setWindowTitle("   Sample");
        setDesignSize(4000, 2000);
        auto* first = addNumericBox("txtFirst");
        place(first, 120, 120, 1500, 300);
        auto* second = addNumericBox("txtSecond");
        place(second, 120, 600, 1500, 300);
        // A box whose own filter also admits the exponent mark and a sign.
        auto* exponent = addNumericBox("txtExp", NumericBox::standardPipeline(NumericBox::Filter));
        exponent->setFilter([](int& key) {
            if (!QChar(key).isDigit() && key != '.' && key != 'E' && key != '-' && key != 8) key = 0;
        });
        place(exponent, 120, 1100, 1500, 300);
        // A free-text box takes any text.
        auto* free = new QLineEdit(this);
        free->setObjectName("txtFree");
        place(free, 120, 1500, 1500, 300);
        auto* calc = addButton("cmdCalc", "&Calculate");
        place(calc, 2000, 120, 1500, 400);
        result = addLabel("lblResult", "");
        place(result, 2000, 700, 1500, 300);
        connect(calc, &QPushButton::clicked, this, [this] { result->setText("pressed"); });
        auto* print = addButton("cmdPrint", "&Print");
        place(print, 2000, 1200, 900, 400);
        connect(print, &QPushButton::clicked, this, &SampleTool::printWindow);
        auto* info = addButton("cmdInfo", "&Info");
        place(info, 3000, 1200, 900, 400);
        connect(info, &QPushButton::clicked, this, [this] { showMoreInfo("first line\r\nsecond line", 12); });
        setDefaultButton(calc);
        setTabOrder(first, second);
        first->setText(rt::GetSetting("Sample", "First", ""));
    }
    void saveSettings() override { rt::SaveSetting("Sample", "First", findChild<QLineEdit*>("txtFirst")->text()); }
    QLabel* result;
};

class ModuleWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!isWindowBuilt("frmRGB")) registerWindow("frmRGB", [] { return new SampleTool; });
    }
    void SetUp() override { kit::clearSettings(); }
};

TEST_F(ModuleWindowTest, TagCarriesNumberInBinary)
{
    EXPECT_EQ(ModuleWindow::makeTag(53, "Ohm's Law, Power"), "Mod 53   (0011 0101)   Ohm's Law, Power");
    EXPECT_EQ(ModuleWindow::makeTag(6, "Multiplication of Polynomials", 1),
              "Mod 6 (0000 0110)   Multiplication of Polynomials");
}

TEST_F(ModuleWindowTest, KeyPipelineFiltersTypedKeys)
{
    struct Case {
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"12.5", "12.5"},
        {"1.2.3", "1.23"},   // a second point is refused
        {"1e5", "15"},       // "e" becomes "E", which the digits filter then drops
        {"-3", "3"},
        {"4*2", "42"},       // "*" sends "E", dropped by the digits filter too
    };
    kit::App app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        ModuleWindow* w = app.open(61);
        kit::type(w, "txtFirst", c.keys);
        EXPECT_EQ(kit::text(w, "txtFirst"), c.text);
    }
}

// Alt with a letter that no menu takes must not slip a letter past the filter; Ctrl shortcuts
// and AltGr (Ctrl+Alt) characters keep working.
TEST_F(ModuleWindowTest, AltWithALetterTypesNothing)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    kit::type(w, "txtFirst", "12");
    auto* box = kit::find<QLineEdit>(w, "txtFirst");
    for (char letter : {'q', 'f', '7'}) {
        QTest::keyClick(box, letter, Qt::AltModifier);
        QTest::keyClick(box, letter, Qt::MetaModifier);
    }
    EXPECT_EQ(box->text(), "12");
    // Alt alone may take the focus to the menu bar; the user is back in the box at its end.
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, '5', Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(box->text(), "125");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), "125");
}

TEST_F(ModuleWindowTest, StarTypesAnExponentMarkWhereTheFilterAdmitsIt)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    kit::type(w, "txtExp", "1.5*3");
    EXPECT_EQ(kit::text(w, "txtExp"), "1.5E3");
    kit::retype(w, "txtExp", "2e-4x");
    EXPECT_EQ(kit::text(w, "txtExp"), "2E-4");
}

TEST_F(ModuleWindowTest, PlusMovesToTheNextBoxAndEnterPressesTheDefaultButton)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    kit::type(w, "txtFirst", "7+8");
    EXPECT_EQ(kit::text(w, "txtFirst"), "7");
    EXPECT_EQ(kit::text(w, "txtSecond"), "8");
    kit::type(w, "txtSecond", "{ENTER}");
    EXPECT_EQ(kit::text(w, "lblResult"), "pressed");
}

// Keys typed faster than the event loop turns (no events processed between them) keep their
// order: the "+" moves on before the next key arrives.
TEST_F(ModuleWindowTest, FastTypingAfterPlusGoesIntoTheNextBox)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    auto* first = kit::find<QLineEdit>(w, "txtFirst");
    first->setFocus();
    for (char c : std::string("12+34")) QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_EQ(kit::text(w, "txtFirst"), "12");
    EXPECT_EQ(kit::text(w, "txtSecond"), "34");
}

// The keys "+" and "*" send go to the box that received them, also while the main window is not
// the active window (a second screen, a test tool without a window manager).
TEST_F(ModuleWindowTest, PlusAndStarWorkWhileTheWindowIsInactive)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    auto* first = kit::find<QLineEdit>(w, "txtFirst");
    first->setFocus();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(first, "7+");
    EXPECT_EQ(kit::text(w, "txtFirst"), "7");
    EXPECT_EQ(w->focusWidget(), kit::find(w, "txtSecond"));
    auto* exponent = kit::find<QLineEdit>(w, "txtExp");
    exponent->setFocus();
    QTest::keyClicks(exponent, "2*3");
    EXPECT_EQ(exponent->text(), "2E3");
}

// Pasted text goes through the same key steps as typing, whichever way it is pasted; a keystroke
// a step would send (a "+" moving on, a "*" typing "E") is not sent. Text the steps would drop
// characters from is refused whole, the box unchanged, with a message naming the first such
// character. Digits of the Arabic script are pasted as 0-9. A free-text box takes all.
TEST_F(ModuleWindowTest, PastedTextRunsThroughTheKeySteps)
{
    struct Case {
        const char* box;
        QString pasted;
        const char* text;     // empty where the paste is refused
        const char* refused;  // what the message names then
    };
    const Case cases[] = {
        {"txtFirst", "12.5", "12.5", ""},
        {"txtFirst", " 12.5\n", "12.5", ""},
        {"txtFirst", "1.2.3", "", "a second decimal point"},
        {"txtFirst", "1e999", "", "\"e\""},
        {"txtFirst", "-0", "", "\"-\""},
        {"txtFirst", "4*2+7", "", "\"*\""},
        {"txtFirst", "NaN inf", "", "\"N\""},
        {"txtFirst", "1\t2\n3", "", "a tab"},
        // Blanks alone paste nothing: refused as a blank inside a number is.
        {"txtFirst", "\t", "", "a tab"},
        {"txtFirst", "  ", "", "a space"},
        {"txtExp", "\r\n", "", "a line break"},
        {"txtFirst", QString::fromUtf8("١٢٣"), "123", ""},
        {"txtExp", "2e-4", "2E-4", ""},
        {"txtExp", "2e-4x", "", "\"x\""},
        {"txtExp", "1.5*3", "", "\"*\""},
        {"txtFree", "abc*+\t1", "abc*+\t1", ""},
    };
    // The user's paste paths: Ctrl+V, the main window's Edit > Paste, the box's context menu.
    const std::function<void(kit::App&, ModuleWindow*, const char*)> paths[] = {
        [](kit::App&, ModuleWindow* w, const char* box) {
            kit::paste(w, box, QApplication::clipboard()->text());
        },
        [](kit::App& app, ModuleWindow* w, const char* box) {
            auto* edit = kit::find<QLineEdit>(w, box);
            edit->setFocus();
            edit->selectAll();
            app.main().action("mnuEditPaste")->setEnabled(true);
            app.main().action("mnuEditPaste")->trigger();
            kit::settle();
        },
        [](kit::App&, ModuleWindow* w, const char* box) {
            auto* edit = kit::find<QLineEdit>(w, box);
            edit->setFocus();
            edit->selectAll();
            QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(), edit->mapToGlobal(edit->rect().center()));
            QApplication::sendEvent(edit, &event);
            QMenu* menu = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(top); m && m->isVisible()) menu = m;
            ASSERT_TRUE(menu);
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Paste")) action->trigger();
            menu->close();
            kit::settle();
        },
    };
    kit::App app;
    ModuleWindow* w = app.open(61);
    for (size_t path = 0; path < std::size(paths); ++path) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "path " << path << ", " << c.box << " \"" << c.pasted.toStdString() << "\"");
            kit::find<QLineEdit>(w, c.box)->clear();
            QApplication::clipboard()->setText(c.pasted);
            app.dialogs().clear();
            paths[path](app, w, c.box);
            EXPECT_EQ(kit::text(w, c.box), c.text);
            if (QString(c.text).isEmpty())
                kit::expectOnlyMessage(app.dialogs(), QStringLiteral("This box does not take %1. Nothing was pasted.").arg(c.refused),
                                       "Paste Error");
            else
                EXPECT_TRUE(app.dialogs().messages.empty());
            // Nothing moved on (a closed context menu gives the focus back later).
            if (path < 2) {
                EXPECT_EQ(QApplication::focusWidget(), kit::find(w, c.box));
            }
        }
    }
}

TEST_F(ModuleWindowTest, FocusSelectsTheWholeText)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    kit::type(w, "txtFirst", "123");
    kit::type(w, "txtSecond", "1");
    kit::type(w, "txtFirst", "9");  // focus selects all, so the typed key replaces it
    EXPECT_EQ(kit::text(w, "txtFirst"), "9");
}

TEST_F(ModuleWindowTest, ActivationShowsTagAndClosingRestoresVersionLine)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    EXPECT_EQ(app.status(), "Mod 61   (0011 1101)   RGB Color Values");
    kit::type(w, "txtFirst", "42");
    w->frame()->close();
    kit::settle();
    EXPECT_EQ(app.status(), VersionLine());
    EXPECT_EQ(rt::GetSetting("Sample", "First", ""), "42");
    // The next copy starts from the saved value.
    ModuleWindow* again = app.open(61);
    EXPECT_EQ(kit::text(again, "txtFirst"), "42");
}

TEST_F(ModuleWindowTest, DoubleClickOnBackgroundCentresTheWindow)
{
    kit::App app;
    app.open(61);
    ModuleWindow* w = app.open(61);  // two windows: cascaded
    QWidget* frame = w->frame();
    const QSize screen = app.main().area()->viewport()->size();
    const QPoint centred((screen.width() - frame->width()) / 2, (screen.height() - frame->height()) / 3);
    frame->move(0, 0);
    kit::doubleClick(w, "lblResult");  // a control: nothing moves
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    kit::doubleClick(w, "frmRGB");
    EXPECT_EQ(frame->pos(), centred);
}

TEST_F(ModuleWindowTest, PrintWindowRecordsTheImageAndCancelPrintsNothing)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    app.dialogs().printerAnswers = {false, true};
    kit::click(w, "cmdPrint");
    EXPECT_EQ(app.dialogs().printerDialogs, 1);
    EXPECT_TRUE(app.dialogs().printedImages.empty());
    EXPECT_TRUE(app.dialogs().messages.empty());
    kit::click(w, "cmdPrint");
    ASSERT_EQ(app.dialogs().printedImages.size(), 1u);
    EXPECT_EQ(app.dialogs().printedImages[0].size(), w->size() * w->devicePixelRatio());
}

TEST_F(ModuleWindowTest, MoreInfoShowsThisCallsTextAndPrintsWithoutButtons)
{
    kit::App app;
    ModuleWindow* w = app.open(61);
    QString shown;
    int pointSize = 0;
    bool buttonsBack = false;
    app.dialogs().modalScripts.push_back([&](QWidget* info) {
        shown = kit::text(info, "txtInfo");
        pointSize = kit::find(info, "txtInfo")->font().pointSize();
        kit::click(info, "cmdPrint");
        buttonsBack = kit::visible(info, "cmdClose") && kit::visible(info, "cmdPrint");
        kit::click(info, "cmdClose");
    });
    kit::click(w, "cmdInfo");
    EXPECT_EQ(app.dialogs().modalWindows, std::vector<QString>{"frmMoreInfo"});
    EXPECT_EQ(shown, "first line\nsecond line");
    EXPECT_EQ(pointSize, 12);
    EXPECT_TRUE(buttonsBack);
    ASSERT_EQ(app.dialogs().printedImages.size(), 1u);
}

} // namespace
