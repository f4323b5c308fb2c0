// The straight-line tool and the two line graphs under hostile input: text written by code (which no
// key filter sees) in every box of both layouts, every button pressed, hostile answers to the
// inequality test. No crash, no "nan", "inf" or "-0" shown, no non-finite chart data, no dialog
// left open.
#include "GraphTestUtil.h"
#include "kit/Checks.h"
#include "kit/Hostile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

void expectSound(QWidget* window, const QString& context)
{
    kit::expectNothingBroken(window, context);
    if (auto* chart = window->findChild<GraphChart*>(QStringLiteral("Chart"))) {
        for (const auto& row : chart->data())
            for (double v : row) EXPECT_TRUE(std::isfinite(v)) << context.toStdString();
    }
    kit::expectNoDialogOpen(QString());
}

class GraphRobustness : public ::testing::TestWithParam<int> {};

TEST_P(GraphRobustness, PastedTextEveryButtonAndHostileTestAnswers)
{
    kit::App app;
    QPointer<ModuleWindow> window = app.open(GetParam());
    ASSERT_TRUE(window);
    for (int layout = 0; layout < 2 && window; ++layout) {
        for (const QString& hostile : kit::hostileTexts()) {
            for (QLineEdit* box : window->findChildren<QLineEdit*>())
                if (box->isVisible()) box->setText(hostile);
            for (int i = 0; i < 6; ++i)
                app.dialogs().inputAnswers.push_back(i % 3 == 0 ? std::optional<QString>("LT") : hostile);
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                if (b->objectName() != "cmdType") buttons << b;
            for (const QPointer<QAbstractButton>& button : buttons) {
                if (!window || !button || !button->isVisible() || !button->isEnabled()) continue;
                button->click();
                kit::settle();
            }
            // The hand-off may have opened another graph: it must be sound too.
            for (QMdiSubWindow* frame : app.main().area()->subWindowList())
                expectSound(frame->widget(), hostile);
            app.dialogs().inputAnswers.clear();
        }
        if (window) kit::click(window, "cmdType");
    }
}

INSTANTIATE_TEST_SUITE_P(LineTools, GraphRobustness, ::testing::Values(29, 30, 31));

} // namespace
