// The equation windows under hostile input: text written by code (which no key filter sees) in
// one box and then in every box, both layouts and every sign, every button that stays in the window,
// hostile answers to the y = mx + b entry. No crash, nothing broken shown, no dialog left open.
#include "EquationTestUtil.h"
#include "kit/Hostile.h"

#include "shell/Shell.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

namespace {

struct Target {
    const char* window;
    QStringList skipped;  // buttons that close the window or open others
    QStringList rounds = {QString()};  // a round of all the texts after pressing each of these
};

class EquationsRobustness : public ::testing::TestWithParam<Target> {};

TEST_P(EquationsRobustness, HostileTextInEveryBox)
{
    const Target target = GetParam();
    kit::clearSettings();
    kit::App app;
    QPointer<ModuleWindow> window = OpenWindow(QString::fromLatin1(target.window));
    ASSERT_TRUE(window);
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (!target.skipped.contains(b->objectName()) && !target.rounds.contains(b->objectName())) buttons << b;
    for (const QString& round : target.rounds) {
        if (!round.isEmpty()) kit::click(window, round);
        for (const QString& hostile : kit::hostileTexts()) {
            const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
            for (int box = 0; box <= boxes.size(); ++box) {
                // The hostile text in one box with 1 in the others, last in all of them.
                for (int i = 0; i < boxes.size(); ++i)
                    boxes[i]->setText(i == box || box == boxes.size() ? hostile : QStringLiteral("1"));
                app.dialogs().inputAnswers = {hostile, QString("2"), QString("1"), hostile};
                for (QAbstractButton* button : buttons) {
                    if (!button->isVisible() || !button->isEnabled()) continue;
                    button->click();
                    kit::settle();
                    ASSERT_TRUE(window);
                }
                kit::expectNothingBroken(window, hostile);
                kit::expectNoDialogOpen(hostile);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EquationWindows, EquationsRobustness,
    ::testing::Values(Target{"frmLinear", {"cmdGraph"}, {"optTwo", "optThree"}},
                      Target{"frmRoots", {"cmdGraph", "cmdCubic"}},
                      Target{"frmCubicEqn", {"cmdQuad"}}, Target{"frmCTSq", {}},
                      Target{"frmTriNom", {"cmdCubic"}}, Target{"frmCubic", {"cmdTri"}}),
    [](const ::testing::TestParamInfo<Target>& target) { return std::string(target.param.window); });

} // namespace
