// Hostile text in every box of the trigonometric-functions and shapes windows, and every button
// pressed: nothing crashes, no control shows "nan", "inf" or "-0", no dialog stays open.
#include "kit/Checks.h"
#include "kit/Hostile.h"
#include "kit/Kit.h"
#include "tools/triangles_geometry/Shapes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The texts a user would read in a window: boxes, labels, buttons, text areas. A box that still
// starts with the pasted text holds the user's own typing, not something the program wrote.
QStringList textsOf(QWidget* window, const QString& pasted)
{
    QStringList texts;
    for (auto* c : window->findChildren<QLineEdit*>()) {
        if (pasted.isEmpty() || !c->text().startsWith(pasted)) texts << c->text();
    }
    for (auto* c : window->findChildren<QLabel*>()) texts << c->text();
    for (auto* c : window->findChildren<QAbstractButton*>()) texts << c->text();
    for (auto* c : window->findChildren<QTextEdit*>()) texts << c->toPlainText();
    return texts;
}

void expectReadable(QWidget* window, const QString& context, const QString& pasted = {})
{
    for (const QString& text : textsOf(window, pasted))
        EXPECT_FALSE(kit::looksBroken(text)) << context.toStdString() << ": " << text.toStdString();
}

void expectNoDialogOpen(const QString& context)
{
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << context.toStdString();
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(top) && top->isVisible()) << context.toStdString();
}

class SCTGeoRobustness : public testing::Test {
protected:
    kit::App app;

    // Text written by code is not filtered, so every text reaches the box.
    static void paste(QWidget* w, const QString& box, const QString& text)
    {
        auto* edit = kit::find<QLineEdit>(w, box);
        edit->setFocus();
        edit->selectAll();
        edit->insert(text);
        kit::settle();
    }

    // Presses a button (or the More Info label while it shows) and checks what is left.
    void press(QWidget* w, const QString& name, const QString& context, const QString& pasted)
    {
        QWidget* control = kit::find(w, name);
        if (!control || !control->isVisible() || !control->isEnabled()) return;
        // Whatever modal window opens is read as well before it closes.
        app.dialogs().modalScripts.push_back([context](QWidget* modal) { expectReadable(modal, context); });
        kit::click(w, name);
        app.dialogs().modalScripts.clear();
        expectReadable(w, context + " " + name, pasted);
        expectNoDialogOpen(context + " " + name);
    }
};

} // namespace

TEST_F(SCTGeoRobustness, TrigonometricFunctions)
{
    ModuleWindow* w = app.open(5);
    const QStringList buttons = {"cmdCalc", "lblMore", "cmdDMS", "cmdDD", "cmdD_0", "cmdD_1", "cmdD_2",
                                 "cmdPrint", "cmdClear"};
    QStringList inputs = kit::hostileTexts();
    inputs << "1e308" << "-1e308" << "1e305" << QString::fromUtf8("1e309° 1e309' 1e309\"")
           << QString::fromUtf8("-0° -0' -0\"") << "90" << "-180" << "1e16" << "4.5e15";
    for (const QString& text : inputs) {
        for (const QString& button : buttons) {
            paste(w, "txtInput", text);
            press(w, button, "\"" + text + "\"", text);
            // A second press works on what the first one left.
            press(w, "cmdCalc", "\"" + text + "\" then", text);
            press(w, "lblMore", "\"" + text + "\" then", text);
        }
    }
}

// One shape per test, so that the shapes run side by side.
class ShapeRobustness : public SCTGeoRobustness, public testing::WithParamInterface<int> {};

TEST_P(ShapeRobustness, HostileTextInEachBoxAndInAll)
{
    ModuleWindow* w = app.open(34);
    const QString shape = geo::shapeTable().at(std::size_t(GetParam())).listText;
    kit::choose(w, "lstShape", shape);
    int boxes = 0;
    while (boxes < 5 && kit::find(w, QStringLiteral("txtIn_%1").arg(boxes))->isVisibleTo(w)) ++boxes;
    ASSERT_GT(boxes, 0) << shape.toStdString();
    const QStringList buttons = {"cmdCalc", "lblMore", "cmdPrint"};
    QString context;
    for (const QString& text : kit::hostileTexts()) {
        // The hostile text in each box with sound values in the others, then in all of them.
        for (int target = -1; target < boxes; ++target) {
            for (int i = 0; i < boxes; ++i)
                paste(w, QStringLiteral("txtIn_%1").arg(i), target < 0 || i == target ? text : QStringLiteral("3"));
            context = shape + " box " + QString::number(target) + " \"" + text + "\"";
            for (const QString& button : buttons) press(w, button, context, text);
        }
    }
    // The formula sheet reads no box: once, over what the last text left.
    press(w, "cmdShoFml", context, {});
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ShapeRobustness, testing::Range(0, int(geo::shapeTable().size())));
