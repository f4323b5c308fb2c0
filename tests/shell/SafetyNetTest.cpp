// The application's safety net: a run-time error that no handler trapped is shown as a trapped
// one (its description in a plain message box), recorded for the tests, and the program goes on.
#include "kit/Kit.h"
#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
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
        ASSERT_EQ(app.dialogs().messages.size(), 1u);
        EXPECT_EQ(app.dialogs().lastMessage().text, c.shown);
        EXPECT_EQ(app.dialogs().lastMessage().flags, rt::vbOKOnly);
        EXPECT_EQ(app.dialogs().lastMessage().title, rt::appTitle());
        EXPECT_EQ(kit::takeCaughtByNet(), QStringList{c.shown});
    }

    // A button clicked with the mouse whose handler lets an error escape; the next click works.
    QPushButton button("Fails");
    button.setGeometry(0, 0, 80, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
        if (++clicks == 1) rt::raise(rt::ErrDivisionByZero);
    });
    app.dialogs().clear();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(app.dialogs().lastMessage().text, "Division by zero");
    EXPECT_EQ(kit::takeCaughtByNet(), QStringList{"Division by zero"});
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(app.main().isVisible());
    EXPECT_TRUE(kit::takeCaughtByNet().isEmpty());
}

} // namespace
