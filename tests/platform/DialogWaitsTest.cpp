// Every dialog of rt::dialogs() counts as waiting while it is open, whichever service answers it,
// and the watcher hears once when the last one returns, however it returned; so does a call that
// asked to run when no dialog waits.
#include "platform/DialogWaits.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Answers every dialog by running what the test gives it while the dialog is open.
class OpenDialogs : public rt::DialogService {
public:
    // Runs inside each service call, so a test can look at the counts while the dialog is open.
    // The default does nothing and the dialog returns at once.
    std::function<void()> whileOpen = [] {};
    int msgBox(const QString&, int, const QString&) override
    {
        whileOpen();
        return rt::vbOK;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override
    {
        whileOpen();
        return std::nullopt;
    }
    void showModal(QWidget*) override { whileOpen(); }
    bool printWindow(QWidget*) override
    {
        whileOpen();
        return false;
    }
    bool printReport(const rt::Report&) override
    {
        whileOpen();
        return false;
    }
    std::optional<QColor> chooseColour(const QColor&) override
    {
        whileOpen();
        return std::nullopt;
    }
    bool startProgram(const QString&, const QStringList&) override
    {
        whileOpen();
        return true;
    }
};

// Counts the calls instead of setting a flag, so being told twice fails a test as surely as not
// being told.
class CountingWatcher : public rt::DialogWatcher {
public:
    int told = 0;
    void lastDialogReturned() override { ++told; }
};

class DialogWaits : public testing::Test {
protected:
    void SetUp() override
    {
        previous = rt::setDialogs(&service);
        rt::setDialogWatcher(&watcher);
    }
    void TearDown() override
    {
        // The watcher and the service are members of the fixture, registered by pointer, so both
        // must be taken out before the fixture is destroyed.
        rt::setDialogWatcher(nullptr);
        rt::setDialogs(previous);
    }
    OpenDialogs service;
    CountingWatcher watcher;
    rt::DialogService* previous = nullptr;
};

} // namespace

TEST_F(DialogWaits, EachDialogWaitsUntilItReturns)
{
    // The calls go through rt::dialogs() and not straight to the service: OpenDialogs counts
    // nothing itself, so the numbers seen can only come from what rt::dialogs() adds around it.
    const std::function<void()> dialogs[] = {
        [] { rt::dialogs().msgBox(QStringLiteral("text")); },
        [] { rt::dialogs().inputBox(QStringLiteral("prompt"), {}, {}); },
        [] { rt::dialogs().showModal(nullptr); },
        [] { rt::dialogs().printWindow(nullptr); },
        [] { rt::dialogs().printReport({}); },
        [] { rt::dialogs().chooseColour(Qt::white); },
    };
    for (const auto& open : dialogs) {
        // -1 is no possible count, so it still shows if the dialog did not reach the service.
        int waitingInside = -1;
        service.whileOpen = [&] { waitingInside = rt::dialogsWaiting(); };
        // One watcher serves all rounds of the loop, so its count starts again for each dialog.
        watcher.told = 0;
        open();
        EXPECT_EQ(waitingInside, 1);
        EXPECT_EQ(rt::dialogsWaiting(), 0);
        EXPECT_EQ(watcher.told, 1);
    }
    // Starting a program waits for no answer.
    int waitingInside = -1;
    // The function left by the last round refers to a variable that ended with that round, so it
    // must be replaced before the next call.
    service.whileOpen = [&] { waitingInside = rt::dialogsWaiting(); };
    rt::dialogs().startProgram(QStringLiteral("xchm"), {});
    EXPECT_EQ(waitingInside, 0);
}

TEST_F(DialogWaits, ADialogOpenedFromAWaitingOneIsCountedAndOnlyTheLastReturnTells)
{
    int innerWaiting = -1;
    int toldInside = -1;
    bool outer = true;
    service.whileOpen = [&] {
        // The inner dialog runs this same function. The first entry finds outer true and opens the
        // report; the second finds it false, notes a count of 2 and returns, which stops the
        // recursion.
        if (!std::exchange(outer, false)) {
            innerWaiting = rt::dialogsWaiting();
            return;
        }
        rt::dialogs().printReport({});
        // Read after the report has returned but with the outer dialog still open: the count went
        // from 2 to 1, not to 0, so the watcher must not have been told yet.
        toldInside = watcher.told;
    };
    rt::dialogs().showModal(nullptr);
    EXPECT_EQ(innerWaiting, 2);
    EXPECT_EQ(toldInside, 0);
    EXPECT_EQ(watcher.told, 1);
}

TEST_F(DialogWaits, ADialogLeftByAnExceptionNoLongerWaits)
{
    service.whileOpen = [] { throw std::runtime_error("failed"); };
    // The exception reaches the caller with its own type, and the count still falls to 0 while the
    // stack unwinds; otherwise later calls would wait for a dialog that is gone.
    EXPECT_THROW(rt::dialogs().msgBox(QStringLiteral("text")), std::runtime_error);
    EXPECT_EQ(rt::dialogsWaiting(), 0);
    EXPECT_EQ(watcher.told, 1);
}

TEST_F(DialogWaits, ACallForNoDialogRunsOnceTheLastHasReturned)
{
    std::vector<QString> runs;
    // With no dialog open the call runs before whenNoDialogWaits returns, which the next line
    // relies on.
    rt::whenNoDialogWaits([&] { runs.push_back(QStringLiteral("at once")); });
    EXPECT_EQ(runs, std::vector<QString>{QStringLiteral("at once")});

    // Two calls asked for inside a dialog; the first opens a dialog of its own, which the second
    // waits for too.
    int waitingForSecond = -1;
    bool outer = true;
    service.whileOpen = [&] {
        // The message box opened by the first call runs this function as well; without the guard
        // it would ask for both calls again.
        if (!std::exchange(outer, false)) return;
        rt::whenNoDialogWaits([&] {
            runs.push_back(QStringLiteral("first"));
            // Raises the count to 1 again while the waiting calls are being run, so the second may
            // start only when this box has returned and the count is back at 0.
            rt::dialogs().msgBox(QStringLiteral("inner"));
        });
        rt::whenNoDialogWaits([&] {
            runs.push_back(QStringLiteral("second"));
            waitingForSecond = rt::dialogsWaiting();
        });
        // Both calls have been asked for, but the outer box is still open, so only "at once" is in
        // the list.
        EXPECT_EQ(runs.size(), 1u);
    };
    rt::dialogs().msgBox(QStringLiteral("outer"));
    EXPECT_EQ(runs, (std::vector<QString>{QStringLiteral("at once"), QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(waitingForSecond, 0);

    // By now outer is false, so this dialog asks for nothing new; its return would only add to the
    // list if a finished call had been kept.
    rt::dialogs().msgBox(QStringLiteral("again"));
    EXPECT_EQ(runs.size(), 3u) << "a call ran twice";
}
