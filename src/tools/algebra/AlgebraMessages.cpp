/*
 * Sorts a trapped error by its number: overflow gets fixed wording, anything else the window's
 * general report.
 */
#include "tools/algebra/AlgebraMessages.h"

#include "platform/RuntimeError.h"
#include "shell/ModuleWindow.h"

namespace algebra {

void reportCalculationError(const rt::RuntimeError& error)
{
    if (error.number() == rt::ErrOverflow)
        ModuleWindow::errorBox(QStringLiteral("Numbers are too large"));
    else
        ModuleWindow::reportError(error);
}

} // namespace algebra
