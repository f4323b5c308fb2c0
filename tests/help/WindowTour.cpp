#include "WindowTour.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace tour {

Step stepOf(const QString& line)
{
    const QString step = line.trimmed();
    return {step.section(u' ', 0, 0), step.section(u' ', 1, 1), step.section(u' ', 2)};
}

std::vector<Step> exampleSteps(int module)
{
    QFile source(QStringLiteral(TQ_HELP_SOURCE "/modules/%1.html").arg(module, 2, 10, QLatin1Char('0')));
    std::vector<Step> steps;
    if (!source.open(QIODevice::ReadOnly)) return steps;
    for (const QString& line : QString::fromUtf8(source.readAll()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("@example "))) continue;
        const Step step = stepOf(line.mid(9));
        if (step.verb == QLatin1String("type") || step.verb == QLatin1String("click") || step.verb == QLatin1String("choose"))
            steps.push_back(step);
    }
    return steps;
}

namespace {

// The window itself while it is open, else the module's window the main window shows now.
ModuleWindow* stillShown(kit::App& app, const QPointer<ModuleWindow>& window, int module)
{
    kit::settle();
    if (window && window->isVisible()) return window;
    ModuleWindow* active = app.active();
    return active && active->moduleNumber() == module ? active : nullptr;
}

bool usable(const QWidget* control) { return control && control->isVisible() && control->isEnabled(); }

} // namespace

ModuleWindow* play(kit::App& app, ModuleWindow* window, const std::vector<Step>& steps)
{
    const int module = window->moduleNumber();
    for (const Step& step : steps) {
        if (!window) break;
        if (!usable(window->findChild<QWidget*>(step.control))) continue;
        const QPointer<ModuleWindow> guard(window);
        if (step.verb == QLatin1String("type")) kit::retype(window, step.control, step.text);
        else if (step.verb == QLatin1String("click")) kit::click(window, step.control);
        else kit::choose(window, step.control, step.text);
        window = stillShown(app, guard, module);
    }
    return window;
}

QStringList actionButtons(const ModuleWindow& window)
{
    static const QRegularExpression leaves(QStringLiteral("\\b(print|exit|close|quit)\\b"), QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (usable(button) && !button->objectName().isEmpty() && !QString(button->text()).remove(u'&').contains(leaves))
            names << button->objectName();
    return names;
}

QString defaultButton(const ModuleWindow& window)
{
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && usable(button)) return button->objectName();
    return {};
}

QStringList typingBoxes(const ModuleWindow& window)
{
    QStringList names;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        if (usable(box) && !box->isReadOnly() && !box->objectName().isEmpty() && box->window() == window.window())
            names << box->objectName();
    return names;
}

const QStringList& wrongInputs()
{
    static const QStringList inputs = {QString(), QStringLiteral("1E400"), QStringLiteral("1E300"), QStringLiteral("99999"),
                                       QStringLiteral("-"), QStringLiteral("."), QStringLiteral("1E")};
    return inputs;
}

ModuleWindow* press(kit::App& app, ModuleWindow* window, const QString& button)
{
    if (!window) return nullptr;
    if (!usable(window->findChild<QPushButton*>(button))) return window;
    const QPointer<ModuleWindow> guard(window);
    kit::click(window, button);
    return stillShown(app, guard, window->moduleNumber());
}

std::vector<Reached> windowsBehindButtons(int module)
{
    kit::clearSettings();
    kit::App app;
    ModuleWindow* first = app.open(module);
    if (!first) return {};
    const QString firstClass = first->objectName();
    std::vector<Reached> reached = {{firstClass, QString()}};
    for (const QString& button : actionButtons(*first)) {
        ModuleWindow* window = app.active();
        if (!window || window->objectName() != firstClass) {
            kit::clearSettings();
            window = app.open(module);
        }
        if (!window || window->objectName() != firstClass) break;
        press(app, window, button);
        const ModuleWindow* now = app.active();
        if (!now || now->moduleNumber() != module) continue;
        const QString windowClass = now->objectName();
        if (std::none_of(reached.cbegin(), reached.cend(), [&](const Reached& r) { return r.windowClass == windowClass; }))
            reached.push_back({windowClass, button});
    }
    return reached;
}

ModuleWindow* openWindow(kit::App& app, int module, const Reached& reached)
{
    ModuleWindow* window = app.open(module);
    if (window && !reached.button.isEmpty()) press(app, window, reached.button);
    window = app.active();
    return window && window->objectName() == reached.windowClass ? window : nullptr;
}

} // namespace tour
