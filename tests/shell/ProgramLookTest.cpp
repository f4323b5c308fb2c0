// The program shows its own look whatever the desktop's theme: the main window, its menus and
// tool windows, prompts and message boxes are drawn the same, pixel for pixel, under a dark
// desktop theme with another default font as under the desktop the tests start on, also when the
// theme changes while they are open; and that look is the light one.
#include "ShellFakeTools.h"
#include "kit/Looks.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ProgramLook = shelltest::ShellTest;

// The status bar's date and time, set as the clock sets them: what the main window shows there
// changes with the time of day, not with the theme. The panels are laid out for the texts, and
// set again in case the clock moved on meanwhile.
void showTheTime(kit::App& app, const QString& time)
{
    const auto set = [&] {
        kit::find<QLabel>(&app.main(), "pnlDate")->setText(QStringLiteral("1/2/26"));
        kit::find<QLabel>(&app.main(), "pnlTime")->setText(time);
    };
    set();
    kit::settle();
    set();
}

// What the user meets first: the File menu open, a message box, a prompt for text and the main
// window with its tools, its clock showing noon (drawn at once, before the clock moves on).
std::vector<QImage> firstSights(kit::App& app)
{
    std::vector<QImage> sights;
    QMenu* file = app.main().menuBar()->actions().first()->menu();
    file->popup(QPoint(0, 0));
    kit::settle();
    sights.push_back(kit::drawn(file));
    file->hide();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("Division by zero"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.show();
    kit::settle();
    sights.push_back(kit::drawn(&box));
    QInputDialog prompt;
    prompt.setLabelText(QStringLiteral("Enter a number"));
    prompt.setTextValue(QStringLiteral("12"));
    prompt.show();
    kit::settle();
    sights.push_back(kit::drawn(&prompt));
    prompt.hide();
    kit::settle();
    showTheTime(app, QStringLiteral("12:00 PM"));
    sights.push_back(kit::drawn(&app.main()));
    return sights;
}

void expectSame(const std::vector<QImage>& seen, const std::vector<QImage>& usual)
{
    const char* names[] = {"File menu", "message box", "prompt", "main window"};
    ASSERT_EQ(seen.size(), usual.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].size(), usual[i].size()) << names[i] << " drawn at another size";
        EXPECT_EQ(kit::changedPixels(seen[i], usual[i], 1), 0) << names[i] << " drawn in other colours";
    }
}

TEST_F(ProgramLook, IsTheSameUnderADarkDesktop)
{
    std::vector<QImage> usual;
    {
        kit::App app;
        app.open(1);
        usual = firstSights(app);
    }
    // The message box is light: its face reads black text well.
    const QImage& box = usual[1];
    EXPECT_GT(kit::contrast(box.pixel(2, 2), qRgb(0, 0, 0)), 12.0);
    std::vector<QImage> dark;
    {
        kit::DarkDesktop desktop;
        kit::App app;
        app.open(1);
        dark = firstSights(app);
    }
    expectSame(dark, usual);
}

TEST_F(ProgramLook, StaysWhenTheDesktopChangesItsTheme)
{
    kit::App app;
    app.open(1);
    const std::vector<QImage> usual = firstSights(app);
    // The clock moves on between the two looks, as it may in the second between them.
    showTheTime(app, QStringLiteral("11:59 AM"));
    kit::DarkDesktop desktop;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent changed(QEvent::ThemeChange);
        QApplication::sendEvent(window, &changed);
    }
    kit::settle();
    expectSame(firstSights(app), usual);
}

} // namespace
