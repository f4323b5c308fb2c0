#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

#include <QCoreApplication>
#include <QWidget>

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

} // namespace

DialogService& dialogs() { return current() ? *current() : qtDialogs(); }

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
