#pragma once
// Stand-in tool windows for the shell's tests: every window class of the catalogue opens a small
// fixed-size window with two number boxes and a button, which records its unload.
#include "kit/Kit.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace shelltest {

// Window classes in the order they unloaded.
inline QStringList& unloads()
{
    static QStringList list;
    return list;
}

class FakeTool : public ModuleWindow {
public:
    explicit FakeTool(const QString& windowClass)
        : ModuleWindow(findModuleByWindow(windowClass)->number, tagTitleOf(windowClass))
    {
        setObjectName(windowClass);
        setWindowTitle(QStringLiteral("   ") + windowClass);
        setDesignSize(4200, 2400);
        auto* first = addNumericBox(QStringLiteral("txtA"));
        place(first, 120, 120, 1500, 300);
        auto* second = addNumericBox(QStringLiteral("txtB"));
        place(second, 120, 600, 1500, 300);
        auto* calc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate"));
        place(calc, 2000, 120, 1500, 400);
        setDefaultButton(calc);
    }
    // Records the unload and what the main window had saved by then.
    void saveSettings() override
    {
        unloads() << objectName();
        rt::SaveSetting(QStringLiteral("FakeTool"), objectName(),
                        rt::GetSetting(QStringLiteral("Init"), QStringLiteral("BkColor"), QStringLiteral("unset")));
    }
};

// Every window class of the catalogue opens a FakeTool.
inline void installFakeTools()
{
    for (const ModuleRow& row : ModuleTable())
        for (const QString& windowClass : row.windows)
            setWindowOverride(windowClass, [windowClass] { return new FakeTool(windowClass); });
}

// A window whose load fails with a run-time error.
inline void makeLoadFail(const QString& windowClass)
{
    setWindowOverride(windowClass, []() -> ModuleWindow* { throw rt::RuntimeError(rt::ErrInvalidCall); });
}

// Each test starts with an empty settings store, an empty clipboard and the stand-in tools.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::clearSettings();
        QApplication::clipboard()->clear();
        unloads().clear();
        installFakeTools();
    }
    void TearDown() override { clearWindowOverrides(); }

    // The tool windows open now, in the order they were opened.
    static QList<QMdiSubWindow*> toolFrames(kit::App& app)
    {
        QList<QMdiSubWindow*> frames;
        for (QMdiSubWindow* sub : app.main().area()->subWindowList(QMdiArea::CreationOrder))
            if (sub->isVisible() && qobject_cast<ModuleWindow*>(sub->widget())) frames << sub;
        return frames;
    }
    static QStringList toolClasses(kit::App& app)
    {
        QStringList names;
        for (QMdiSubWindow* sub : toolFrames(app)) names << sub->widget()->objectName();
        return names;
    }
    // A click on a toolbar button. On a small screen the button may sit in the toolbar's overflow
    // menu, so the test presses it as that menu would.
    static void press(kit::App& app, const QString& key)
    {
        QAction* button = app.main().action(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        ASSERT_TRUE(button->isEnabled()) << key.toStdString();
        button->trigger();
        kit::settle();
    }
    // Where CenterForm puts a frame in the visible area.
    static QPoint centred(kit::App& app, QWidget* frame)
    {
        const QSize area = app.main().area()->viewport()->size();
        return QPoint((area.width() - frame->width()) / 2, (area.height() - frame->height()) / 3);
    }
};

} // namespace shelltest
