// Where the focus goes when a choice in a tool window hides or disables the control that has it,
// on a small test tool with two layouts of boxes, by real keys and a screen reader's actions.
#include "ShellFakeTools.h"
#include "kit/Keyboard.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using namespace shelltest;

namespace {

// A box above two layouts (frames) of two boxes each, of which one shows; buttons that switch
// the layout in several ways; a check box that locks a box; a frame of two buttons of which one
// shows at a time; options that choose the layout.
class LayoutTool : public ModuleWindow {
public:
    LayoutTool() : ModuleWindow(1, tagTitleOf(QStringLiteral("frmPyth")))
    {
        setObjectName(QStringLiteral("frmPyth"));
        setWindowTitle(QStringLiteral("   frmPyth"));
        setDesignSize(9000, 5000);
        NumericBox* first = addNumericBox(QStringLiteral("txtFirst"));
        place(first, 120, 120, 1500, 300);
        one = makeFrame(QStringLiteral("fraOne"), QStringLiteral("txtOne"));
        two = makeFrame(QStringLiteral("fraTwo"), QStringLiteral("txtTwo"));
        two->hide();

        auto* optOne = new QRadioButton(QStringLiteral("O&ne"), this);
        optOne->setObjectName(QStringLiteral("optOne"));
        optOne->setChecked(true);
        place(optOne, 2000, 120, 1200, 300);
        auto* optTwo = new QRadioButton(QStringLiteral("&Two"), this);
        optTwo->setObjectName(QStringLiteral("optTwo"));
        place(optTwo, 3300, 120, 1200, 300);
        connect(optOne, &QRadioButton::toggled, this, [this](bool on) { if (on) showLayout(one); });
        connect(optTwo, &QRadioButton::toggled, this, [this](bool on) { if (on) showLayout(two); });

        auto* lock = new QCheckBox(QStringLiteral("&Lock"), this);
        lock->setObjectName(QStringLiteral("chkLock"));
        place(lock, 120, 2200, 1500, 300);
        connect(lock, &QCheckBox::toggled, this, [this](bool on) { findChild<QWidget*>("txtOneB")->setEnabled(!on); });

        auto* run = new QGroupBox(QStringLiteral("Run"), this);
        place(run, 2000, 2100, 2200, 700);
        start = button(QStringLiteral("cmdStart"), QStringLiteral("St&art"), 120, 200);
        stop = button(QStringLiteral("cmdStop"), QStringLiteral("St&op"), 120, 200);
        start->setParent(run);
        stop->setParent(run);
        start->show();
        stop->hide();
        connect(start, &QPushButton::clicked, this, [this] {
            start->hide();
            stop->show();
        });
        connect(stop, &QPushButton::clicked, this, [this] {
            stop->hide();
            start->show();
        });

        QPushButton* calc = button(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"), 6000, 120);
        setDefaultButton(calc);
        const struct {
            const char* name;
            const char* caption;
            std::function<void()> clicked;
        } switches[] = {
            {"cmdSwitch", "&Switch", [this] { showLayout(other()); }},
            {"cmdAsk", "As&k", [this] { switchAsking(); }},
            {"cmdOwn", "&Elsewhere", [this, calc] { showLayout(other()); calc->setFocus(); }},
            {"cmdRedraw", "&Redraw", [this] { redraw(); }},
            {"cmdQuit", "&Quit", [this] { quit(); }},
        };
        int top = 600;
        for (const auto& s : switches) {
            connect(button(QString::fromLatin1(s.name), QString::fromLatin1(s.caption), 6000, top), &QPushButton::clicked,
                    this, s.clicked);
            top += 480;
        }
        setTabChain({first, optOne, optTwo, child("txtOneA"), child("txtOneB"), child("txtTwoA"), child("txtTwoB"),
                     lock, start, stop, calc, child("cmdSwitch"), child("cmdAsk"), child("cmdOwn"), child("cmdRedraw"),
                     child("cmdQuit")});
    }

private:
    QWidget* child(const char* name) const { return findChild<QWidget*>(QString::fromLatin1(name)); }

    QGroupBox* makeFrame(const QString& name, const QString& boxPrefix)
    {
        auto* frame = new QGroupBox(name, this);
        frame->setObjectName(name);
        place(frame, 120, 600, 4000, 1400);
        for (int i = 0; i < 2; ++i) {
            NumericBox* box = addNumericBox(boxPrefix + QChar(u'A' + i));
            box->setParent(frame);
            place(box, 120 + 1800 * i, 400, 1500, 300);
            box->show();
        }
        return frame;
    }

    QPushButton* button(const QString& name, const QString& caption, int left, int top)
    {
        QPushButton* b = addButton(name, caption);
        place(b, left, top, 1800, 400);
        return b;
    }

    QGroupBox* other() const { return one->isVisibleTo(this) ? two : one; }

    // The layout shown: the old one hides first, as a window that shows one frame in place of
    // another does.
    void showLayout(QGroupBox* layout)
    {
        (layout == one ? two : one)->hide();
        layout->show();
    }

    void switchAsking()
    {
        QGroupBox* next = other();
        (next == one ? two : one)->hide();
        rt::dialogs().msgBox(QStringLiteral("Switching"));
        next->show();
    }

    void redraw()
    {
        one->hide();
        one->show();
    }

    void quit()
    {
        showLayout(other());
        if (frame()) frame()->close();
    }

    QGroupBox* one;
    QGroupBox* two;
    QPushButton* start;
    QPushButton* stop;
};

class LayoutFocus : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        setWindowOverride(QStringLiteral("frmPyth"), [] { return new LayoutTool; });
        app = std::make_unique<kit::App>();
        app->main().activateWindow();
        QApplication::setActiveWindow(&app->main());
        w = app->open(1);
        ASSERT_TRUE(w);
    }
    void TearDown() override
    {
        app.reset();
        ShellTest::TearDown();
    }

    QString focused() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && w && w->isAncestorOf(focus) ? focus->objectName() : QStringLiteral("(outside the window)");
    }

    std::unique_ptr<kit::App> app;
    QPointer<ModuleWindow> w;
};

} // namespace

TEST_F(LayoutFocus, AChoiceThatHidesTheFocusedBoxMovesTheFocusToTheFirstBoxShown)
{
    const struct {
        const char* focus;
        const char* keys;
        const char* then;
        const char* why;
    } cases[] = {
        {"txtOneB", "{ALT+S}", "txtTwoA", "a button pressed by its letter"},
        {"txtOneA", "{ALT+K}", "txtTwoA", "a button that asks before it shows the new layout"},
        {"txtOneB", "{ALT+R}", "txtOneB", "a box hidden and shown again keeps the focus"},
        {"txtOneB", "{ALT+E}", "cmdCalc", "a handler that places the focus itself"},
        {"txtOneB", "{ALT+T}", "optTwo", "an option chosen by its letter takes the focus and keeps it"},
        {"txtFirst", "{ALT+S}", "txtFirst", "a box that stays shown keeps the focus"},
        {"cmdStart", " ", "cmdStop", "a button that hides itself gives the focus to the one it showed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        app->main().area()->closeAllSubWindows();
        kit::settle();
        w = app->open(1);
        ASSERT_TRUE(w);
        // The dialog waits in an event loop of its own, as a real one does.
        app->dialogs().whileWaiting.push_back([] {});
        kit::find(w, c.focus)->setFocus(Qt::TabFocusReason);
        kit::pressKeys(QString::fromLatin1(c.keys));
        EXPECT_EQ(focused().toStdString(), c.then);
        app->dialogs().whileWaiting.clear();
    }
}

TEST_F(LayoutFocus, TypingGoesOnInTheNewLayout)
{
    kit::type(w, "txtOneA", "12{ALT+S}34");
    EXPECT_EQ(kit::text(w, "txtOneA"), "12");
    EXPECT_EQ(kit::text(w, "txtTwoA"), "34");
    kit::pressKeys(QStringLiteral("{ALT+S}5"));
    EXPECT_EQ(kit::text(w, "txtOneA"), "5");
}

// A screen reader checks the box: the locked box gives the focus to the first box of its frame.
TEST_F(LayoutFocus, ADisabledBoxGivesTheFocusToTheFirstBoxAroundIt)
{
    kit::find(w, "txtOneB")->setFocus(Qt::TabFocusReason);
    kit::toggleAccessibly(w, "chkLock");
    EXPECT_EQ(focused().toStdString(), "txtOneA");
}

// The focus is placed once the handler has returned: a window that closes in the same handler
// is left alone, and nothing of it is used after it is freed.
TEST_F(LayoutFocus, AWindowThatClosesInTheSameHandlerIsLeftAlone)
{
    kit::find(w, "txtOneB")->setFocus(Qt::TabFocusReason);
    kit::pressKeys(QStringLiteral("{ALT+Q}"));
    kit::settle();
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(toolFrames(*app).isEmpty());
}
