// Every tool window from the keyboard alone, as a new student meets it: the window opens with the
// focus on the first control of its Tab order, so a number typed at once shows there and Enter
// presses the window's default button; from there Tab goes round controls that show and can be
// used, never a caption (but those that do what nothing else in the window does from the
// keyboard) nor a chart, and comes back. The captions Tab stops at come in the order the eye
// reads them, each beside the control it names. A screen reader's Press on any clickable caption
// returns before the caption's handler runs, as a button's Press does.
#include "kit/Checks.h"
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

struct Start {
    const char* first;  // the control the window opens on
    const char* keys;   // typed at once ("" where the first control is no box)
    const char* shows;  // what the first control then holds
};

// Each window's first control: the first shown control of the Tab order its description gives
// (of an option group, the chosen option), else the first box to type into.
const std::map<QString, Start>& starts()
{
    static const std::map<QString, Start> table = {
        {"frmPyth", {"txtA", "37", "37"}},
        {"frmTrig", {"txtA", "37", "37"}},
        {"frmTri", {"txtA", "37", "37"}},
        {"frmSim", {"txtA1", "37", "37"}},
        {"frmSCT", {"txtInput", "37", "37"}},
        {"frmSynDiv", {"txtIn_0", "37", "37"}},
        {"frmPMult", {"txtIn_0", "37", "37"}},
        {"frmLinear", {"txtA_0", "37", "37"}},
        {"frmRoots", {"txtcoeffa", "37", "37"}},
        {"frmCubicEqn", {"txtIn_0", "37", "37"}},
        {"frmTriNom", {"txtIn_0", "37", "37"}},
        {"frmCubic", {"txtIn_0", "37", "37"}},
        {"frmPrime", {"txtNum", "37", "37"}},
        {"frmConv", {"txtNum", "37", "37"}},
        {"frmUnits", {"txtIn", "37", "37"}},
        {"frmRoman", {"txtIn", "37", "37"}},
        {"frmLogs", {"txtNum", "37", "37"}},
        {"frmRad", {"txtIn", "37", "37"}},
        {"frmTimer", {"cmdSWStart", "", ""}},
        {"frmCycle", {"DTPStart", "", ""}},
        {"frmDates", {"calDate1", "", ""}},
        {"frmFract", {"txtN_0", "37", "37"}},
        {"frmDec", {"txtInt", "37", "37"}},
        {"frmFctMth", {"txtN_0", "37", "37"}},
        {"frmRegMth", {"txtN_0", "37", "37"}},
        {"frmComplex", {"txtA1", "37", "37"}},
        {"frmPercent", {"txtN_0", "37", "37"}},
        {"frmStat", {"txtNum", "37", "37"}},
        {"frmStat2v", {"txtX", "37", "37"}},
        {"frmStat3", {"txtX", "37", "37"}},
        {"frmNorm", {"txtV1", "37", "37"}},
        {"frmESL", {"txtX1", "37", "37"}},
        {"frmGraph", {"txtMN", "37", "37"}},
        {"frmGraph2", {"txtMN", "37", "37"}},
        {"frmQuad", {"txtAN", "37", "37"}},
        {"frmFinance", {"txtVal_0", "37", "37"}},
        // No shape is chosen yet, so every box is hidden.
        {"frmGeo", {"cmdCalc", "", ""}},
        {"frmParallel", {"txtAng_0", "37", "37"}},
        {"frmVector", {"txtR1", "37", "37"}},
        {"frmWaves", {"txtIn_0", "37", "37"}},
        {"frmGuess", {"txtGss", "37", "37"}},
        {"frmCrypto", {"txtIn", "37", "37"}},
        {"frmProb", {"txtN", "37", "37"}},
        {"frmMotion", {"txtIn_0", "37", "37"}},
        {"frmGases", {"txtIn_0", "37", "37"}},
        {"frmLogic", {"txtN_0", "37", "37"}},
        {"frmHeat", {"txtIn_0", "37", "37"}},
        {"frmDice", {"txtRolls", "37", "37"}},
        {"frmMoment", {"txtIn_0", "37", "37"}},
        {"frmTrajectory", {"txtIn_0", "37", "37"}},
        {"frmCircular", {"txtIn_0", "37", "37"}},
        {"frmGravity", {"txtIn_0", "37", "37"}},
        {"frmEnergy", {"txtIn_0", "37", "37"}},
        {"frmMatrix", {"M1_0", "37", "37"}},
        {"frmLight", {"txtIn_0", "37", "37"}},
        {"frmOhms", {"txtIn_0", "37", "37"}},
        {"frmGibbs", {"txtIn_0", "37", "37"}},
        {"frmMW", {"txtE_0", "Na", "Na"}},
        {"frmEF", {"txtE_0", "Na", "Na"}},
        {"frmNuclear", {"txtIn_0", "37", "37"}},
        {"frmPeriod", {"cmdE_1", "", ""}},
        {"frmConcentration", {"txtIn_0", "37", "37"}},
        {"frmSpring", {"txtIn_0", "37", "37"}},
        {"frmRGB", {"txtR", "37", "37"}},
        {"frmColligative", {"txtIn_0", "37", "37"}},
        {"frmWord", {"optType_0", "", ""}},
        {"frmMult", {"txtIn", "37", "37"}},
        {"frmRaP", {"txtN_0", "37", "37"}},
        {"frmPolar", {"txtAN", "37", "37"}},
        {"frmCTSq", {"txtIn_0", "37", "37"}},
    };
    return table;
}

// The button of each window of a pair that switches to the other window.
const std::map<QString, const char*>& switches()
{
    static const std::map<QString, const char*> table = {
        {"frmSynDiv", "cmdPMult"}, {"frmRoots", "cmdCubic"}, {"frmTriNom", "cmdCubic"}};
    return table;
}

// The captions Tab stops at: each does what nothing else in its window does from the keyboard.
bool keptCaption(const QString& window, const QString& name)
{
    static const std::map<QString, QRegularExpression> kept = {
        {"frmTri", QRegularExpression("lblEnter")},  // the help on what to enter
        {"frmSim", QRegularExpression("lblEnter")},
        {"frmDates", QRegularExpression("lblD[12]")},  // typing a date
        {"frmSCT", QRegularExpression("lblMore")},     // the More Info window
        {"frmGeo", QRegularExpression("lblMore")},
        {"frmESL", QRegularExpression("lblMore")},
        {"frmQuad", QRegularExpression("lblYeq")},  // the vertex form
        {"frmParallel", QRegularExpression("lblAng_[0-7]")},  // how an angle relates to the others
        {"frmWaves", QRegularExpression("lblIn_[0-4]")},      // the unit tables
        {"frmMatrix", QRegularExpression("Image1")},          // the random fill
        // The full text of the element, and the list of each property over all elements.
        {"frmPeriod", QRegularExpression("lbl(Symbol|ANum|EName|AM|Ox|FIE|YD|CS|MP|BP|Density|Cp|HF|HV|EN|AR|Kind|"
                                         "EConfig)")},
    };
    const auto found = kept.find(window);
    return found != kept.end() && found->second.match(QStringLiteral("^(%1)$").arg(name)).hasMatch();
}

// The control a focused widget belongs to: itself, or the nearest named control around it (a
// calendar's table of days belongs to the calendar).
QWidget* owningControl(QWidget* focus, QWidget* window)
{
    for (QWidget* w = focus; w && w != window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w;
    return nullptr;
}

QString controlOf(QWidget* focus, QWidget* window)
{
    if (QWidget* control = owningControl(focus, window)) return control->objectName();
    return focus ? QStringLiteral("(unnamed %1)").arg(QLatin1String(focus->metaObject()->className()))
                 : QStringLiteral("(nothing)");
}

QPushButton* defaultButtonOf(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault()) return button;
    return nullptr;
}

// The program is the active application, as when a student works in it.
void activate(kit::App& app)
{
    app.main().activateWindow();
    QApplication::setActiveWindow(&app.main());
    kit::settle();
}

class KeyboardStart : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
        app = std::make_unique<kit::App>();
        activate(*app);
    }

    // Runs the check on each window of the module, opened as its menu item opens it and, for the
    // other window of a pair, as the first one's switch button does.
    template <class Check>
    void forEachWindow(Check check)
    {
        ModuleWindow* window = app->open(GetParam());
        ASSERT_TRUE(window);
        const ModuleRow& row = *findModule(GetParam());
        for (qsizetype i = 0; i < row.windows.size(); ++i) {
            SCOPED_TRACE(window->objectName().toStdString());
            check(window);
            if (i + 1 == row.windows.size()) break;
            const auto partner = switches().find(window->objectName());
            ASSERT_NE(partner, switches().end()) << "no switch to the other window";
            kit::click(window, QString::fromLatin1(partner->second));
            kit::settle();
            window = app->active();
            ASSERT_TRUE(window);
        }
    }

    std::unique_ptr<kit::App> app;
};

TEST_P(KeyboardStart, OpensOnItsFirstControlWhereTypingAndEnterWork)
{
    forEachWindow([&](ModuleWindow* window) {
        const auto found = starts().find(window->objectName());
        ASSERT_NE(found, starts().end()) << "the window has no row";
        const Start& start = found->second;
        EXPECT_EQ(controlOf(QApplication::focusWidget(), window), start.first);
        if (*start.keys) {
            kit::pressKeys(QString::fromLatin1(start.keys));
            EXPECT_EQ(kit::text(window, start.first), start.shows);
        }
        QPushButton* fallback = defaultButtonOf(window);
        if (!fallback || !fallback->isEnabled() || !fallback->isVisible()) return;
        const QSignalSpy pressed(fallback, &QAbstractButton::clicked);
        kit::pressKeys(QStringLiteral("{ENTER}"));
        EXPECT_EQ(pressed.count(), 1) << "Enter did not press " << fallback->objectName().toStdString();
    });
}

TEST_P(KeyboardStart, TabGoesRoundControlsThatShowAndAct)
{
    forEachWindow([&](ModuleWindow* window) {
        QWidget* first = QApplication::focusWidget();
        ASSERT_TRUE(first && window->isAncestorOf(first)) << "nothing in the window has the focus";
        QWidget* at = first;
        int steps = 0;
        do {
            kit::pressKeys(QStringLiteral("{TAB}"));
            at = QApplication::focusWidget();
            ASSERT_TRUE(at && window->isAncestorOf(at)) << "Tab left the window after " << steps << " stops";
            const QString name = controlOf(at, window);
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(at->isVisible());
            EXPECT_TRUE(at->isEnabled());
            EXPECT_GT(at->width(), 0);
            EXPECT_GT(at->height(), 0);
            EXPECT_FALSE(qobject_cast<QGraphicsView*>(at)) << "a chart is a Tab stop";
            if (auto* label = qobject_cast<QLabel*>(at)) {
                EXPECT_TRUE(keptCaption(window->objectName(), name)) << "the caption \"" << label->text().toStdString()
                                                                     << "\" is a Tab stop";
            }
        } while (at != first && ++steps < 400);
        EXPECT_EQ(at, first) << "Tab did not come back to the first control";
    });
}

// The controls Tab visits going round the window from its first control, in order, each once (a
// calendar's inner stops count as the calendar).
QList<QWidget*> tabCycle(ModuleWindow* window)
{
    QList<QWidget*> cycle;
    QWidget* first = QApplication::focusWidget();
    if (!first || !window->isAncestorOf(first)) return cycle;
    QWidget* at = first;
    for (int steps = 0; steps < 400; ++steps) {
        QWidget* control = owningControl(at, window);
        if (!control) control = at;
        if (cycle.isEmpty() || cycle.back() != control) cycle << control;
        kit::pressKeys(QStringLiteral("{TAB}"));
        at = QApplication::focusWidget();
        if (!at || !window->isAncestorOf(at) || at == first) break;
    }
    if (cycle.size() > 1 && cycle.back() == cycle.front()) cycle.pop_back();
    return cycle;
}

QRect placeOf(const QWidget* control, const QWidget* window)
{
    return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

// Whether the eye reads a before b: of two in one row (their heights overlap by at least half
// the lower one), the one on the left; of two in one column (their widths overlap by at least
// half the narrower), the upper one. Two in neither come in either order (the two halves of a
// panel, say).
bool readBefore(const QRect& a, const QRect& b)
{
    auto overlap = [](int from1, int length1, int from2, int length2) {
        return std::min(from1 + length1, from2 + length2) - std::max(from1, from2);
    };
    if (2 * overlap(a.y(), a.height(), b.y(), b.height()) >= std::min(a.height(), b.height()))
        return a.center().x() < b.center().x();
    if (2 * overlap(a.x(), a.width(), b.x(), b.width()) >= std::min(a.width(), b.width()))
        return a.center().y() < b.center().y();
    return false;
}

// The control a caption names for a screen reader: its buddy, else the Tab stop named by its
// text. Null when it names none.
QWidget* namedBy(const QLabel* caption, const QWidget* window)
{
    if (caption->buddy()) return caption->buddy();
    const QString text = QString(caption->text()).remove(QLatin1Char('&')).trimmed();
    if (text.isEmpty()) return nullptr;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (!qobject_cast<QLabel*>(control) && (control->focusPolicy() & Qt::TabFocus) && control->accessibleName() == text)
            return control;
    return nullptr;
}

QString names(const QList<QWidget*>& controls)
{
    QStringList list;
    for (const QWidget* control : controls) list << control->objectName();
    return list.join(QStringLiteral(", "));
}

// By the keys, as a keyboard user meets it: the captions Tab stops at come in the order the eye
// reads them (the cycle read from one of them round to it again), and each one that names a
// control is next to it in the cycle.
TEST_P(KeyboardStart, CaptionStopsComeInReadingOrderBesideWhatTheyName)
{
    forEachWindow([&](ModuleWindow* window) {
        const QList<QWidget*> cycle = tabCycle(window);
        QList<QWidget*> captions;
        for (QWidget* control : cycle)
            if (qobject_cast<QLabel*>(control)) captions << control;
        if (captions.isEmpty()) return;
        SCOPED_TRACE("Tab order: " + names(cycle).toStdString());

        for (qsizetype i = 0; i < cycle.size(); ++i) {
            auto* caption = qobject_cast<QLabel*>(cycle[i]);
            QWidget* named = caption ? namedBy(caption, window) : nullptr;
            if (!named || !named->isVisibleTo(window)) continue;
            const QWidget* next = cycle[(i + 1) % cycle.size()];
            const QWidget* previous = cycle[(i + cycle.size() - 1) % cycle.size()];
            EXPECT_TRUE(next == named || previous == named)
                << caption->objectName().toStdString() << " is not beside " << named->objectName().toStdString();
        }

        // Read from the right one of them, round the cycle, no caption comes before one the eye reads after it.
        auto outOfOrderFrom = [&](qsizetype start) {
            QStringList outOfOrder;
            for (qsizetype i = 0; i < captions.size(); ++i) {
                for (qsizetype j = i + 1; j < captions.size(); ++j) {
                    const QWidget* earlier = captions[(start + i) % captions.size()];
                    const QWidget* later = captions[(start + j) % captions.size()];
                    if (readBefore(placeOf(later, window), placeOf(earlier, window)))
                        outOfOrder << later->objectName() + QStringLiteral(" after ") + earlier->objectName();
                }
            }
            return outOfOrder;
        };
        QStringList outOfOrder = outOfOrderFrom(0);
        for (qsizetype start = 1; start < captions.size() && !outOfOrder.isEmpty(); ++start) {
            const QStringList fromHere = outOfOrderFrom(start);
            if (fromHere.size() < outOfOrder.size()) outOfOrder = fromHere;
        }
        EXPECT_TRUE(outOfOrder.isEmpty()) << "captions out of reading order: " << outOfOrder.join("; ").toStdString();
    });
}

// What a handler may change: the dialogs shown so far and what every control of the window shows.
QStringList whatShows(kit::App& app, const QWidget* window)
{
    const kit::ScriptedDialogs& shown = app.dialogs();
    QStringList seen{QStringLiteral("dialogs %1 %2 %3 %4 %5 %6")
                         .arg(shown.messages.size())
                         .arg(shown.inputPrompts.size())
                         .arg(shown.modalWindows.size())
                         .arg(shown.printerDialogs)
                         .arg(shown.colourDialogStarts.size())
                         .arg(shown.startedPrograms.size())};
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        QString state;
        if (auto* label = qobject_cast<const QLabel*>(control))
            state = label->text();
        else if (auto* box = qobject_cast<const QLineEdit*>(control))
            state = box->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(control))
            state = button->text() + (button->isChecked() ? QStringLiteral(" (checked)") : QString());
        else if (auto* rich = qobject_cast<const QTextEdit*>(control))
            state = rich->toPlainText();
        else if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
            state = plain->toPlainText();
        else
            continue;
        seen << kit::controlKey(const_cast<QWidget*>(control), const_cast<QWidget*>(window)) + QStringLiteral(": ") + state
                    + (control->isVisibleTo(window) ? QString() : QStringLiteral(" (hidden)"));
    }
    return seen;
}

// A screen reader's Press on each clickable caption shown returns before the caption's handler
// has run, as a button's Press does; the handler then runs and leaves no dialog open.
TEST_P(KeyboardStart, PressOnACaptionReturnsBeforeItsHandlerRuns)
{
    forEachWindow([&](ModuleWindow* shown) {
        const QPointer<ModuleWindow> window(shown);
        const QList<QLabel*> labels = shown->findChildren<QLabel*>();
        for (const QPointer<QLabel> caption : labels) {
            if (!caption) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(caption);
            QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
            if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) continue;
            if (!caption->isVisible() || !caption->isEnabled()) continue;
            SCOPED_TRACE(caption->objectName().toStdString());
            const QStringList before = whatShows(*app, window);
            actions->doAction(QAccessibleActionInterface::pressAction());
            const QStringList after = whatShows(*app, window);
            QStringList changed;
            for (const QString& line : after)
                if (!before.contains(line)) changed << line;
            EXPECT_TRUE(after == before) << "the handler ran before Press returned: " << changed.join("; ").toStdString();
            kit::settle();
            kit::expectNoDialogOpen(caption->objectName());
            ASSERT_TRUE(window) << "the window went";
        }
    });
}

// Every multi-line box of every window, by both Enter keys: where the window has a default
// button, Enter there presses it once, as in every other box; else it starts a new line in a box
// the user may edit.
TEST_P(KeyboardStart, EnterInAMultiLineBoxPressesTheDefaultButton)
{
    forEachWindow([&](ModuleWindow* window) {
        QList<QWidget*> boxes;
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) boxes << box;
        for (QTextEdit* box : window->findChildren<QTextEdit*>()) boxes << box;
        QPushButton* fallback = defaultButtonOf(window);
        for (QWidget* box : boxes) {
            if (!box->isVisible() || !box->isEnabled()) continue;
            for (const char* enter : {"{ENTER}", "{KEYPADENTER}"}) {
                SCOPED_TRACE(box->objectName().toStdString() + " " + enter);
                box->setFocus(Qt::TabFocusReason);
                const QString before = kit::text(window, box->objectName());
                if (!fallback) {
                    auto* plain = qobject_cast<QPlainTextEdit*>(box);
                    const bool editable = plain ? !plain->isReadOnly() : !static_cast<QTextEdit*>(box)->isReadOnly();
                    kit::pressKeys(QString::fromLatin1(enter));
                    EXPECT_EQ(kit::text(window, box->objectName()), editable ? before + QLatin1Char('\n') : before);
                    continue;
                }
                ASSERT_TRUE(fallback->isVisible() && fallback->isEnabled());
                const QSignalSpy pressed(fallback, &QAbstractButton::clicked);
                kit::pressKeys(QString::fromLatin1(enter));
                EXPECT_EQ(pressed.count(), 1) << "Enter did not press " << fallback->objectName().toStdString();
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryModule, KeyboardStart, ::testing::Range(1, 68));

// Every way a window opens starts it at its first control: the toolbar, the command line, and
// another tool handing its values over.
TEST(KeyboardStartWays, ToolbarCommandLineAndHandOffOpenOnTheFirstControl)
{
    {
        kit::App app;
        activate(app);
        app.main().action(findModule(1)->key)->trigger();
        kit::settle();
        ASSERT_TRUE(app.active());
        EXPECT_EQ(controlOf(QApplication::focusWidget(), app.active()), "txtA") << "the toolbar";
    }
    {
        kit::App app(QStringLiteral("/m 3"));
        activate(app);
        ASSERT_TRUE(app.active());
        kit::pressKeys(QStringLiteral("37"));
        EXPECT_EQ(kit::text(app.active(), "txtA"), "37") << "the command line";
    }
    {
        kit::App app;
        activate(app);
        ModuleWindow* esl = app.open(29);
        const char* typed[][2] = {{"txtX1", "1"}, {"txtY1", "1"}, {"txtX2", "4"}, {"txtY2", "2"}};
        for (const auto& t : typed) kit::retype(esl, t[0], t[1]);
        kit::click(esl, "cmdCalc");
        kit::click(esl, "cmdGraph");
        ModuleWindow* graph = app.active();
        ASSERT_TRUE(graph);
        ASSERT_EQ(graph->objectName(), "frmGraph");
        EXPECT_EQ(controlOf(QApplication::focusWidget(), graph), "txtMN") << "the hand-off";
    }
}

// Enter, and the keypad's Enter, press the default button wherever the focus is, a multi-line box
// too, unless the control there takes Enter itself: a push button presses itself, a clickable
// label acts. A multi-line box starts a new line only in a window without a default button.
TEST(KeyboardStartWays, EnterPressesTheDefaultButtonUnlessTheControlTakesIt)
{
    enum class Then { Pressed, AsksForDate, NewLine };
    struct Case {
        int module;
        const char* focus;
        const char* pressed;  // the button Enter presses
        Then then = Then::Pressed;
    } cases[] = {
        {41, "optEqn_1", "cmdCalc"},  // an option
        {33, "cmbNP", "cmdCalc"},     // a drop-down list
        {39, "txtIn", "cmdEncode"},   // multi-line boxes
        {39, "txtOut", "cmdEncode"},
        {63, "txtOut", "cmdRun"},
        {1, "cmdReset", "cmdReset"},  // a push button
        {18, "lblD1", "", Then::AsksForDate},
        {51, "txtOut", "", Then::NewLine},  // the window has no default button
    };
    for (const Case& c : cases) {
        for (const char* enter : {"{ENTER}", "{KEYPADENTER}"}) {
            SCOPED_TRACE(std::string(c.focus) + " " + enter);
            kit::App app;
            activate(app);
            ModuleWindow* w = app.open(c.module);
            ASSERT_TRUE(w);
            QPushButton* fallback = defaultButtonOf(w);
            ASSERT_EQ(fallback == nullptr, c.then == Then::NewLine);
            std::unique_ptr<QSignalSpy> defaultPressed =
                fallback ? std::make_unique<QSignalSpy>(fallback, &QAbstractButton::clicked) : nullptr;
            QPushButton* pressed = *c.pressed ? kit::find<QPushButton>(w, c.pressed) : nullptr;
            std::unique_ptr<QSignalSpy> ownPressed =
                pressed ? std::make_unique<QSignalSpy>(pressed, &QAbstractButton::clicked) : nullptr;
            QWidget* focus = kit::find(w, c.focus);
            ASSERT_TRUE(focus);
            focus->setFocus(Qt::TabFocusReason);
            const QString before = kit::text(w, c.focus);
            kit::pressKeys(QString::fromLatin1(enter));
            if (pressed) {
                EXPECT_EQ(ownPressed->count(), 1);
            }
            if (fallback && pressed != fallback) {
                EXPECT_EQ(defaultPressed->count(), 0);
            }
            if (c.then == Then::AsksForDate) {
                EXPECT_EQ(app.dialogs().inputPrompts.size(), 1u);
            } else if (c.then == Then::NewLine) {
                EXPECT_EQ(kit::text(w, c.focus), before + QLatin1Char('\n'));
            } else if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus)) {
                EXPECT_EQ(kit::text(w, c.focus), before) << "a line break was typed";
            }
        }
    }
}

// The sentences' words are captions: Tab passes them by, so Space on the fifth stop no longer
// chooses another kind of problem. A click on the words, or a screen reader's Press action on
// them, still chooses their kind.
TEST(KeyboardStartWays, PercentWordsAreNoTabStopsButStillChoose)
{
    kit::App app;
    activate(app);
    ModuleWindow* w = app.open(24);
    ASSERT_TRUE(w);
    ASSERT_TRUE(kit::find<QRadioButton>(w, "optSF_0")->isChecked());
    kit::pressKeys(QStringLiteral("{TAB}{TAB}{TAB}{TAB}{TAB} "));
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optSF_0")->isChecked());

    kit::click(w, "lblwhole_0");
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optSF_1")->isChecked());
    QAccessibleInterface* words = QAccessible::queryAccessibleInterface(kit::find(w, "lblPer_0"));
    ASSERT_TRUE(words && words->actionInterface());
    EXPECT_EQ(words->text(QAccessible::Name), "is what percent of");
    EXPECT_EQ(words->role(), QAccessible::Button);
    words->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    kit::settle();
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optSF_2")->isChecked());
}

} // namespace
