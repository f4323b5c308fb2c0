/*
 * Turns whatever an event handler throws into a RuntimeError, shows it, then passes it to the
 * observer if one is set. The event then counts as not handled.
 */
#include "platform/SafeApplication.h"

#include "platform/Dialogs.h"
#include "platform/ProgramLook.h"
#include "platform/RuntimeError.h"

#include <new>

namespace rt {

namespace {

SafeApplication::Observer& observer()
{
    static SafeApplication::Observer instance;
    return instance;
}

void report(const RuntimeError& error)
{
    dialogs().msgBox(error.description(), vbOKOnly, QString());
    if (observer()) observer()(error);
}

} // namespace

// The base constructor has set qApp by now; without it useProgramLook would return without doing
// anything.
SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) { useProgramLook(); }

bool SafeApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError& error) {
        report(error);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise report it as error
        // 51 instead of 7.
        report(RuntimeError(7, QStringLiteral("Out of memory")));
    } catch (const std::exception& error) {
        report(RuntimeError(51, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        report(RuntimeError(51, QStringLiteral("Internal error")));
    }
    return false;
}

void SafeApplication::setObserver(Observer observer_) { observer() = std::move(observer_); }

} // namespace rt
