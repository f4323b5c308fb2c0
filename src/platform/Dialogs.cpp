#include "platform/Dialogs.h"
#include "platform/DialogWaits.h"
#include "platform/QtDialogs.h"

#include <QCoreApplication>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace rt {
namespace {

QtDialogs& qtDialogs()
{
    static QtDialogs service;
    return service;
}

DialogService*& current()
{
    static DialogService* service = nullptr;
    return service;
}

DialogService& installed() { return current() ? *current() : qtDialogs(); }

int g_waiting = 0;
DialogWatcher* g_watcher = nullptr;
std::deque<std::function<void()>> g_afterDialogs;

void runAfterDialogs()
{
    while (g_waiting == 0 && !g_afterDialogs.empty()) {
        const std::function<void()> call = std::move(g_afterDialogs.front());
        g_afterDialogs.pop_front();
        call();
    }
}

// Counts a dialog as waiting for as long as it is open, however it returns.
class Waiting {
public:
    Waiting() { ++g_waiting; }
    ~Waiting()
    {
        if (--g_waiting != 0) return;
        if (g_watcher) g_watcher->lastDialogReturned();
        runAfterDialogs();
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

// What every caller reaches: the installed service, with each dialog counted while it waits.
class DialogFront : public DialogService {
public:
    int msgBox(const QString& text, int flags, const QString& title) override
    {
        const Waiting waiting;
        return installed().msgBox(text, flags, title);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        const Waiting waiting;
        return installed().inputBox(prompt, title, defaultText);
    }
    void showModal(QWidget* window) override
    {
        const Waiting waiting;
        installed().showModal(window);
    }
    bool printWindow(QWidget* widget) override
    {
        const Waiting waiting;
        return installed().printWindow(widget);
    }
    bool printReport(const Report& report) override
    {
        const Waiting waiting;
        return installed().printReport(report);
    }
    std::optional<QColor> chooseColour(const QColor& initial) override
    {
        const Waiting waiting;
        return installed().chooseColour(initial);
    }
    // Starting a program waits for nothing.
    bool startProgram(const QString& program, const QStringList& arguments) override
    {
        return installed().startProgram(program, arguments);
    }
};

} // namespace

DialogService& dialogs()
{
    static DialogFront front;
    return front;
}

int dialogsWaiting() { return g_waiting; }
DialogWatcher* dialogWatcher() { return g_watcher; }
void setDialogWatcher(DialogWatcher* watcher) { g_watcher = watcher; }

void whenNoDialogWaits(std::function<void()> call)
{
    g_afterDialogs.push_back(std::move(call));
    runAfterDialogs();
}

DialogService* setDialogs(DialogService* service)
{
    DialogService* previous = current();
    current() = service;
    return previous;
}

QString appTitle() { return QStringLiteral("Tallyquad"); }

QImage windowImage(QWidget* widget)
{
    if (!widget) return {};
    return widget->grab().toImage();
}

} // namespace rt
