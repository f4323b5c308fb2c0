#pragma once
// One tool window of this subsystem opened as the menu does, in a main window with an empty
// settings store, and optionally a fixed clock (the tools read the date and time).
#include "kit/Kit.h"
#include "tools/dates_finance/DateText.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

class ToolFixture : public ::testing::Test {
protected:
    explicit ToolFixture(int module, const QDateTime& now = {}) : m_module(module), m_now(now) {}

    void SetUp() override
    {
        if (m_now.isValid()) dates::setClock([this] { return m_now; });
        kit::clearSettings();
        open();
    }
    void TearDown() override
    {
        app.reset();
        dates::setClock({});
    }
    // Closes the window (and main window) open now, if any, and opens a new one.
    void open()
    {
        app.reset();
        app = std::make_unique<kit::App>();
        w = app->open(m_module);
        ASSERT_TRUE(w);
        app->dialogs().clear();
    }
    kit::ScriptedDialogs& dialogs() { return app->dialogs(); }
    // The clock the tools read from now on.
    void setNow(const QDateTime& now) { m_now = now; }
    void advanceClock(int seconds) { m_now = m_now.addSecs(seconds); }

    std::unique_ptr<kit::App> app;
    ModuleWindow* w = nullptr;

private:
    int m_module;
    QDateTime m_now;
};
