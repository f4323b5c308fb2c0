#pragma once
// Helpers of the equation window tests: the tool window fixture.
#include "kit/Checks.h"
#include "kit/ToolTest.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace eqtest {

// A tool window fixture that also tells where the focus is.
class WindowTest : public kit::ToolTest {
protected:
    using kit::ToolTest::ToolTest;
    bool hasFocus(const char* name) const { return QApplication::focusWidget() == kit::find(w, name); }
};

} // namespace eqtest
