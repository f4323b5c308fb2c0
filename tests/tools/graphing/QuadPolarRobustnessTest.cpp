// The parabola and polar graphs under hostile input: text written by code (which no key filter
// sees) in every box, hostile answers to every input box, every button and the vertex-form label pressed.
// No crash, no "nan", "inf" or "-0" shown, no non-finite chart data or axis, no dialog left open.
#include "GraphTestUtil.h"
#include "kit/Checks.h"
#include "kit/Hostile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

void expectPlotSound(QWidget* window, const QString& context)
{
    const std::string where = context.toStdString();
    kit::expectNothingBroken(window, context);
    GraphChart* chart = window->findChild<GraphChart*>(QStringLiteral("Chart"));
    ASSERT_TRUE(chart);
    for (int s = 0; s < chart->seriesCount(); ++s)
        for (const QPointF& p : chart->points(s))
            ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << where;
    using Axis = rt::ChartControl::Axis;
    for (Axis axis : {Axis::X, Axis::Y})
        EXPECT_TRUE(std::isfinite(chart->axisMin(axis)) && std::isfinite(chart->axisMax(axis))) << where;
    kit::expectNoDialogOpen(context);
}

class QuadPolarRobustness : public ::testing::TestWithParam<int> {};

TEST_P(QuadPolarRobustness, HostileTextEveryButtonAndHostileAnswers)
{
    kit::clearSettings();
    kit::App app;
    QPointer<ModuleWindow> window = app.open(GetParam());
    ASSERT_TRUE(window);
    const QList<QLineEdit*> boxes = window->findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 3);
    for (const QString& hostile : kit::hostileTexts()) {
        for (int box = 0; box < boxes.size(); ++box) {
            // The hostile text in one box with sound values in the others, then in all of them.
            for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(i == box ? hostile : QStringLiteral("1"));
            if (box == 2)
                for (QLineEdit* b : boxes) b->setText(hostile);
            // Answers for the vertex-form entry and the inequality test, good and hostile.
            app.dialogs().inputAnswers = {hostile, QString("2"), hostile, QString("GE"), hostile, hostile,
                                          QString("lt"), QString("1"), hostile};
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                button->click();
                kit::settle();
                ASSERT_TRUE(window);
            }
            kit::click(window, "lblYeq");
            kit::click(window, "cmdGraph");
            kit::settle();
            expectPlotSound(window, hostile);
            for (QLineEdit* b : boxes) EXPECT_FALSE(kit::looksBroken(b->text()) && b->text() != hostile) << b->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ParabolaAndPolar, QuadPolarRobustness, ::testing::Values(32, 66));

} // namespace
