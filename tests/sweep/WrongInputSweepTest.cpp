// Every window of every module given the ordinary wrong inputs a student types: with the worked
// example of its help text in place, each number box in turn left empty, given a number too large
// for the tool, a lone sign, point or exponent, and the window's buttons pressed. The message
// boxes this brings up are written down with those of the window tests (kit/ShownMessages.h),
// and each help page must list them. The sweep itself fails only when a window lets a run-time
// error through to the program's safety net (kit::App reports it).
#include "help/WindowTour.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QLineEdit>
#include <map>
#include <gtest/gtest.h>

namespace {

std::vector<int> moduleNumbers()
{
    std::vector<int> numbers;
    for (const ModuleRow& row : ModuleTable()) numbers.push_back(row.number);
    return numbers;
}

class WrongInputs : public testing::TestWithParam<int> {};

// The box texts the window starts the sweep from: what the worked example typed, else what the
// box held when the window opened.
std::map<QString, QString> startingTexts(ModuleWindow& window, const std::vector<tour::Step>& example)
{
    std::map<QString, QString> texts;
    for (const QString& box : tour::typingBoxes(window)) texts[box] = kit::text(&window, box);
    for (const tour::Step& step : example)
        if (step.verb == QLatin1String("type") && texts.count(step.control)) texts[step.control] = step.text;
    return texts;
}

TEST_P(WrongInputs, InEveryBoxOfEveryWindowBringOnlyTrappedMessages)
{
    const int module = GetParam();
    for (const tour::Reached& reached : tour::windowsBehindButtons(module)) {
        SCOPED_TRACE(reached.windowClass.toStdString());
        kit::clearSettings();
        kit::App app;
        // Opens the window afresh with the example typed in (a button may have closed it).
        const std::vector<tour::Step> example = reached.button.isEmpty() ? tour::exampleSteps(module) : std::vector<tour::Step>{};
        std::map<QString, QString> start;
        const auto reopen = [&]() -> ModuleWindow* {
            kit::clearSettings(); // a window that replaced this one chose itself for the next opening
            ModuleWindow* window = tour::openWindow(app, module, reached);
            if (!window) return nullptr;
            const std::map<QString, QString> opened = startingTexts(*window, {});
            window = tour::play(app, window, example);
            if (window && start.empty()) {
                start = startingTexts(*window, example);
                // A box the example does not type starts as the window opened it, not as its answer.
                for (auto& [box, text] : start)
                    if (std::none_of(example.cbegin(), example.cend(), [&](const tour::Step& s) { return s.control == box; }))
                        text = opened.count(box) ? opened.at(box) : QString();
            }
            return window;
        };
        ModuleWindow* window = reopen();
        ASSERT_TRUE(window) << "module " << module << " did not show " << reached.windowClass.toStdString();
        const auto restore = [&] {
            for (const auto& [box, text] : start) {
                auto* edit = window->findChild<QLineEdit*>(box);
                if (edit && edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && edit->text() != text)
                    kit::retype(window, box, text);
            }
        };
        const auto pressAll = [&](const QStringList& buttons) {
            for (const QString& button : buttons) {
                window = tour::press(app, window, button);
                if (!window || window->objectName() != reached.windowClass) window = reopen();
                if (!window) return;
            }
        };
        const QStringList buttons = tour::actionButtons(*window);
        const QString calculate = tour::defaultButton(*window);
        const QStringList afterEachInput = calculate.isEmpty() ? buttons : QStringList{calculate};
        // Each box in turn holds a wrong input, the others the example's.
        for (const auto& [box, kept] : std::map<QString, QString>(start)) {
            for (const QString& input : tour::wrongInputs()) {
                restore();
                if (!window->findChild<QLineEdit*>(box) || !window->findChild<QLineEdit*>(box)->isVisible()) continue;
                kit::retype(window, box, input);
                pressAll(afterEachInput);
                if (!window) break;
            }
            if (!window) break;
        }
        // Every box holds the same wrong input, and each button is pressed.
        for (const QString& input : tour::wrongInputs()) {
            if (!window) break;
            for (const QString& box : tour::typingBoxes(*window)) kit::retype(window, box, input);
            pressAll(buttons);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modules, WrongInputs, testing::ValuesIn(moduleNumbers()),
                         [](const testing::TestParamInfo<int>& module) { return std::to_string(module.param); });

} // namespace
