// The application's safety net: a run-time error that no handler trapped is shown as a trapped
// one (its description in a plain message box), recorded for the tests, and the program goes on.
#include "kit/Kit.h"
#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(SafetyNet, AnErrorNoHandlerTrappedIsShownAndTheProgramGoesOn)
{
    struct Case {
        std::function<void()> fault;
        const char* shown;
    };
    const Case cases[] = {
        {[] { rt::raise(rt::ErrOverflow); }, "Overflow"},
        {[] { rt::raise(rt::ErrTypeMismatch); }, "Type mismatch"},
        {[] { throw std::runtime_error("out of order"); }, "out of order"},
        {[] { throw 42; }, "Internal error"},
    };
    kit::App app;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        app.dialogs().clear();
        // A handler run by the event loop, as a queued call or a timer is.
        QMetaObject::invokeMethod(&app.main(), c.fault, Qt::QueuedConnection);
        kit::settle();
        kit::expectOnlyMessage(app.dialogs(), c.shown);
        EXPECT_EQ(app.dialogs().lastMessage().flags, rt::vbOKOnly);
        EXPECT_EQ(app.dialogs().lastMessage().title, rt::appTitle());
        EXPECT_EQ(kit::takeCaughtByNet(), QStringList{c.shown});
    }

    // The program goes on: the next handler the event loop runs works.
    bool ran = false;
    QMetaObject::invokeMethod(&app.main(), [&ran] { ran = true; }, Qt::QueuedConnection);
    kit::settle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(app.main().isVisible());
    EXPECT_TRUE(kit::takeCaughtByNet().isEmpty());
}

} // namespace
