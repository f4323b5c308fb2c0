#pragma once
// Helpers of the equation window tests: a fixture that opens one module on a fresh main window
// with an empty settings store.
#include "kit/Checks.h"
#include "kit/Kit.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace eqtest {

class WindowTest : public ::testing::Test {
protected:
    // Opens the module as its menu item does and forgets what the opening showed.
    void openModule(int module)
    {
        kit::clearSettings();
        app = std::make_unique<kit::App>();
        w = app->open(module);
        ASSERT_TRUE(w);
        app->dialogs().clear();
    }
    kit::ScriptedDialogs& dialogs() { return app->dialogs(); }
    bool hasFocus(const char* name) const { return QApplication::focusWidget() == kit::find(w, name); }

    std::unique_ptr<kit::App> app;
    ModuleWindow* w = nullptr;
};

} // namespace eqtest
