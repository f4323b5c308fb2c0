// Long values in every built window: a box that is not being edited shows the start of its text
// (the sign first) and carries the whole text as its tooltip when it does not fit; a label
// shows its whole text.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "kit/TextSigns.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kit::kDeg;

QString t(const char* text) { return QString::fromUtf8(text).replace(u'@', kDeg).replace(u'|', QStringLiteral("\r\n")); }

// The longest results each window plausibly writes into a box or a label ("@" is the degree
// sign, "|" a line break). The window writes them with setText, as this does.
struct Row {
    int module;
    const char* control;
    const char* text;
};

const Row kLongest[] = {
    {1, "txtC", "106781790.886"},
    {1, "txtA", "-0.001"},
    {2, "txtAB", "89.99"},
    {2, "txtB", "-98765432.123"},
    {3, "txtA", "106781790.886"},
    {3, "txtAC", "179.99"},
    {4, "txtC2", "98765432.123"},
    {5, "txtInput", "-2147483647.12345"},
    {5, "lblRads", "-37480660.03529   Radians"},
    {5, "lblValue_0", " The Sine of -2147483646.5432@ = -0.7071"},
    {5, "lblValue_2", " The Tangent of -2147483646.5432@ = -1234567.8901"},
    {5, "lblValue_4", " The angle who's Cosine is -0.9999 = 179.1897@"},
    {5, "lblValue_5", " The angle who's Tangent is -2147483646.5432 = -90@"},
    {29, "txtX1", "-1234.567"},
    {29, "lblEqn", "Y =  -2782383.582 * X - 3434940186.39"},
    {29, "lblEqn", "Y =  -123456789.123 * X + -9876543210.123"},
    {29, "lblEqn", "Vert. Line (X = -1234.56789012345)"},
    {30, "txtBN", "-987.654"},
    {30, "txtMN", "-2781694.25"},
    {30, "lblXInt", "x-int = -1234567.891"},
    {30, "lblYInt", "-3434089205.922 = y-int"},
    {30, "lblAngle", "Angle relative to x-axis = -89.99998@"},
    {31, "lblAngle", "Cross at the pt: ( -1234567.891 , -98765432.123 )"},
    {31, "txtBN2", "-98765.4321"},
    {32, "lblXInt", "x-int =  -12345.678  and  12345.678"},
    {32, "lblVertex", "Vertex =  ( -12345.678 , -152415765.279 )"},
    {32, "txtCN", "-98765.4321"},
    {34, "txtIn_0", "-98765432.123456"},
    {34, "lblOutput", "Surface Area = 12345678901.2345|Volume = 98765432109.8765|Perimeter = 1234567.8901"},
    {35, "txtAng_0", "179.99999"},
    {36, "txtR1", "-54368468.1572"},
    {36, "lblOut", "|Component|V1 (x,y) = ( -54368468.1572 , 82454109.953 )|V2 (x,y) = ( 61328.6403 , -62626.7455 )"
                   "||Resultant|V1 + V2  (x,y) = ( -54307139.5169 , 82391483.2075 )|"
                   "V1 + V2  (r,<) = ( 98679389.4774 , 123.39@ )"},
    {66, "txtAN", "-98765.4321"},
};

} // namespace

TEST(TextFit, LongestResultsOfEveryBuiltWindowShowWhole)
{
    for (const Row& row : kLongest) {
        if (!isModuleBuilt(row.module)) continue;
        const QString text = t(row.text);
        SCOPED_TRACE(QStringLiteral("module %1, %2: %3").arg(row.module).arg(row.control, text).toStdString());
        kit::App app;
        ModuleWindow* w = app.open(row.module);
        ASSERT_TRUE(w);
        QWidget* control = kit::find(w, row.control);
        ASSERT_TRUE(control);
        // The focus elsewhere: the user reads the result, not edits it.
        w->setFocus();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
            label->show();
            EXPECT_TRUE(kit::textFits(w, row.control));
            EXPECT_EQ(label->text(), text);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(text);
            EXPECT_EQ(box->cursorPosition(), 0);
            // The whole text heads the tooltip while it does not fit, above the box's own tip.
            const QString tip = box->toolTip();
            if (kit::textFits(w, row.control))
                EXPECT_FALSE(tip.contains(text)) << tip.toStdString();
            else
                EXPECT_EQ(tip.section(u'\n', 0, 0), text) << tip.toStdString();
        }
    }
}

TEST(TextFit, ALabelIsFittedAgainWhenItsTextOrSizeChanges)
{
    if (!isModuleBuilt(36)) GTEST_SKIP();
    kit::App app;
    ModuleWindow* w = app.open(36);
    ASSERT_TRUE(w);
    auto* label = kit::find<QLabel>(w, "lblOut");
    ASSERT_TRUE(label);
    label->show();
    const QFont own = label->font();
    const QString longText = QStringLiteral("V1 + V2  (x,y) = ( -54307139.5169 , 82391483.2075 )");
    // A little too narrow for the long text at the window's own font.
    const int natural = QFontMetrics(own).horizontalAdvance(longText) + 2 * label->frameWidth();
    label->resize(natural * 9 / 10, label->height());
    label->setText(longText);
    ASSERT_TRUE(kit::textFits(w, "lblOut"));
    const QFont fitted = label->font();
    ASSERT_LT(fitted.pointSizeF(), own.pointSizeF());
    // Drawn again unchanged, it keeps the fit.
    EXPECT_TRUE(kit::textFits(w, "lblOut"));
    EXPECT_EQ(label->font(), fitted);
    // A short text gets the window's own font back; the long one then fits again.
    label->setText(QStringLiteral("1"));
    EXPECT_TRUE(kit::textFits(w, "lblOut"));
    EXPECT_EQ(label->font(), own);
    label->setText(longText);
    EXPECT_TRUE(kit::textFits(w, "lblOut"));
    EXPECT_EQ(label->font(), fitted);
    // Narrower still, the same text needs a smaller font.
    label->resize(natural * 3 / 4, label->height());
    EXPECT_TRUE(kit::textFits(w, "lblOut"));
    EXPECT_LT(label->font().pointSizeF(), fitted.pointSizeF());
}

TEST(TextFit, TypedValueShowsItsSignOnceTheUserMovesOn)
{
    if (!isModuleBuilt(30)) GTEST_SKIP();
    kit::App app;
    ModuleWindow* w = app.open(30);
    kit::retype(w, "txtBN", "-987.654");
    auto* box = kit::find<QLineEdit>(w, "txtBN");
    // While the user types, the caret and the end of the text are in view.
    EXPECT_EQ(box->cursorPosition(), 8);
    kit::type(w, "txtBN", "{TAB}");
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(kit::text(w, "txtBN"), "-987.654");
    const QString ownTip = QStringLiteral(" Enter a number or fraction ");
    if (!kit::textFits(w, "txtBN")) {
        EXPECT_EQ(kit::tooltip(w, "txtBN"), "-987.654\n" + ownTip);
    }

    // A short value: the box's own tooltip alone again.
    kit::retype(w, "txtBN", "2");
    kit::type(w, "txtBN", "{TAB}");
    EXPECT_EQ(kit::tooltip(w, "txtBN"), ownTip);
}

// Keys reach the focused box also while its window is not the active one (no window manager, a
// test tool sending keys): the caret stays where the typing goes on.
TEST(TextFit, TypingInAnInactiveWindowKeepsTheCaretAtTheEnd)
{
    if (!isModuleBuilt(30)) GTEST_SKIP();
    kit::App app;
    ModuleWindow* w = app.open(30);
    auto* box = kit::find<QLineEdit>(w, "txtBN");
    box->setFocus();
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(box->hasFocus());
    box->clear();
    QTest::keyClicks(box, "-12");
    EXPECT_EQ(box->text(), "-12");
}

TEST(TextFit, StraightLineThroughFarPointsShowsItsWholeEquation)
{
    if (!isModuleBuilt(29)) GTEST_SKIP();
    kit::App app;
    ModuleWindow* w = app.open(29);
    const char* typed[][2] = {{"txtX1", "-1234.567"}, {"txtY1", "98765.4"}, {"txtX2", "-1234.5"}, {"txtY2", "-87654.3"}};
    for (const auto& box : typed) kit::retype(w, box[0], box[1]);
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Y =  -2782383.582 * X - 3434940186.39");
    EXPECT_TRUE(kit::textFits(w, "lblEqn"));
    kit::expectTextsFit(w, "after Calculate");
    // A short equation takes the window's own font size back.
    const QFont shrunk = kit::find(w, "lblEqn")->font();
    const char* small[][2] = {{"txtX1", "1"}, {"txtY1", "1"}, {"txtX2", "4"}, {"txtY2", "2"}};
    for (const auto& box : small) kit::retype(w, box[0], box[1]);
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(kit::textFits(w, "lblEqn"));
    EXPECT_GT(kit::find(w, "lblEqn")->font().pointSizeF(), shrunk.pointSizeF());
    EXPECT_EQ(kit::find(w, "lblEqn")->font().pointSizeF(), 24);
}

TEST(TextFit, ControlsAWindowAddsLaterFollowTheRuleToo)
{
    if (!isModuleBuilt(5)) GTEST_SKIP();
    kit::App app;
    ModuleWindow* w = app.open(5);
    // As a window that loads a control array at run time does, inside a frame of its own.
    auto* frame = new QWidget(w);
    frame->setGeometry(10, 10, 200, 60);
    frame->show();
    auto* label = new QLabel(QStringLiteral("x = -123456789.123456"), frame);
    label->setObjectName(QStringLiteral("lblLate"));
    label->setGeometry(0, 0, 120, 20);
    auto* box = new QLineEdit(frame);
    box->setObjectName(QStringLiteral("txtLate"));
    box->setGeometry(0, 30, 50, 22);
    label->show();
    box->show();
    box->setText(QStringLiteral("-98765.4321"));
    EXPECT_TRUE(kit::textFits(w, "lblLate"));
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(box->toolTip(), "-98765.4321");
    kit::expectTextsFit(w, "controls added later");
}

TEST(TextFit, ATooltipTheWindowChangesLaterStaysBelowTheWholeText)
{
    if (!isModuleBuilt(30)) GTEST_SKIP();
    kit::App app;
    ModuleWindow* w = app.open(30);
    w->setFocus();
    auto* box = kit::find<QLineEdit>(w, "txtBN");
    box->setText(QStringLiteral("-98765432.123456"));
    ASSERT_FALSE(kit::textFits(w, "txtBN"));
    // As a grid does that replaces, then empties, the tooltips of the values it wrote.
    box->setToolTip(QStringLiteral(" -98765432.123456 "));
    EXPECT_EQ(box->toolTip(), "-98765432.123456\n -98765432.123456 ");
    box->setToolTip(QString());
    EXPECT_EQ(box->toolTip(), "-98765432.123456");
    // Writing the same value again sends no change, yet the start stays in view.
    box->setText(QStringLiteral("-98765432.123456"));
    EXPECT_EQ(box->cursorPosition(), 0);
    box->setText(QStringLiteral("2"));
    EXPECT_EQ(box->toolTip(), "");
}

// Every built window with long values typed in every box and its main button pressed: what
// the calculation writes shows whole. Both windows of a switchable pair are checked.
class TextFitDriven : public ::testing::TestWithParam<int> {};

TEST_P(TextFitDriven, LongValuesInEveryBox)
{
    const int module = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    for (const QString& windowClass : findModule(module)->windows) {
        // Long values of both signs; long products come out in exponent form.
        for (const QString& value :
             {QStringLiteral("-98765.4321"), QStringLiteral("123456789.123"), QStringLiteral("-123456789.123")}) {
            SCOPED_TRACE((windowClass + QStringLiteral(", typed ") + value).toStdString());
            kit::App app;
            QPointer<ModuleWindow> w = OpenWindow(windowClass);
            ASSERT_TRUE(w);
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
                box->setText(QString());
                kit::type(w, box->objectName(), value);
            }
            for (QPushButton* button : w->findChildren<QPushButton*>()) {
                if (!button->isDefault() || !button->isVisible() || !button->isEnabled()) continue;
                button->click();
                kit::settle();
                break;
            }
            if (w) kit::expectTextsFit(w, windowClass + QStringLiteral(", ") + value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, TextFitDriven, ::testing::Range(1, 68));
