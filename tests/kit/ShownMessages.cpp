#include "kit/ShownMessages.h"
#include "shell/ModuleWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QWidget>

namespace kit {
namespace {

int& opening()
{
    static int module = 0;
    return module;
}

const ModuleWindow* moduleWindowOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const auto* window = qobject_cast<const ModuleWindow*>(widget)) return window;
    return nullptr;
}

} // namespace

OpeningModule::OpeningModule(int module) : m_previous(opening()) { opening() = module; }
OpeningModule::~OpeningModule() { opening() = m_previous; }

int moduleShowing()
{
    if (opening() != 0) return opening();
    if (const ModuleWindow* focused = moduleWindowOf(QApplication::focusWidget())) return focused->moduleNumber();
    QSet<int> open;
    for (const QWidget* widget : QApplication::allWidgets())
        if (const auto* window = qobject_cast<const ModuleWindow*>(widget)) open.insert(window->moduleNumber());
    if (open.size() == 1) return *open.cbegin();
    for (const QWidget* widget : QApplication::topLevelWidgets())
        for (const QMdiArea* area : widget->findChildren<QMdiArea*>())
            if (const QMdiSubWindow* sub = area->activeSubWindow())
                if (const ModuleWindow* window = moduleWindowOf(sub->widget())) return window->moduleNumber();
    return 0;
}

QString shownMessagesFolder() { return qEnvironmentVariable("TQ_SHOWN_MESSAGES"); }

void recordShownMessage(const QString& title, const QString& text)
{
    const QString folder = shownMessagesFolder();
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    // A file per process: test programs running side by side never write into one file.
    QFile file(QDir(folder).filePath(QStringLiteral("%1.jsonl").arg(QApplication::applicationPid())));
    if (!file.open(QIODevice::Append)) return;
    const QJsonObject line{{QStringLiteral("module"), moduleShowing()}, {QStringLiteral("title"), title}, {QStringLiteral("text"), text}};
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

std::vector<ShownMessage> readShownMessages(const QString& folder)
{
    std::vector<ShownMessage> messages;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.jsonl")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (object.isEmpty()) continue;
            messages.push_back({object.value(QStringLiteral("module")).toInt(), object.value(QStringLiteral("title")).toString(),
                                object.value(QStringLiteral("text")).toString()});
        }
    }
    return messages;
}

} // namespace kit
