#pragma once
// A fixture for the tests of one tool window: a fresh main window on an empty settings store, the
// tool opened as its menu item does, and the dialogs its opening showed forgotten.
//
//   class PythWindow : public kit::ToolTest {
//   protected:
//       PythWindow() : ToolTest(1) {}
//   };
//   TEST_F(PythWindow, ...) { kit::type(w, "txtA", "3"); ... kit::expectMessage(dialogs(), ...); }
//
// A test replaces the program's clock or random source with replace(): the stand-in is
// installed at once and the program's own comes back when the test ends, after the windows
// have closed.
//   replace([&] { dates::setClock([this] { return now; }); }, [] { dates::setClock({}); });
#include "kit/Kit.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

class ToolTest : public testing::Test {
protected:
    // The module SetUp opens; 0 opens none (the test calls open itself).
    explicit ToolTest(int module = 0) : m_module(module) {}

    void SetUp() override;
    void TearDown() override;

    // Closes the main window open now (if any), starts a new one on the settings store as it is
    // (so a reopened tool reads what the last one saved), opens the module and forgets the
    // dialogs the opening showed.
    void open(int module);
    // The same for the fixture's module.
    void reopen() { open(m_module); }
    // Installs a stand-in now; restore runs when the test ends, in reverse order of installing.
    void replace(const std::function<void()>& install, std::function<void()> restore);

    ScriptedDialogs& dialogs() { return app->dialogs(); }

    std::unique_ptr<App> app;
    ModuleWindow* w = nullptr;

private:
    int m_module;
    std::vector<std::function<void()>> m_restores;
};

} // namespace kit
