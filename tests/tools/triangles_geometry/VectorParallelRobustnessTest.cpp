// The vector and parallel-lines windows under hostile input: every text typed and pasted into
// every box, alone and beside sound values, then every button and letter pressed. Nothing may
// crash, show "nan", "inf" or "-0", draw a point that is not a number, or leave a dialog open.
#include "kit/Checks.h"
#include "kit/Hostile.h"
#include "kit/Kit.h"
#include "platform/Chart.h"
#include "tools/triangles_geometry/frmParallel.h"
#include "tools/triangles_geometry/frmVector.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

void expectSound(ModuleWindow* w, const QString& context)
{
    kit::expectNothingBroken(w, context);
    if (auto* parallel = qobject_cast<frmParallel*>(w)) {
        // Once solved, every box holds a value the window wrote.
        if (!kit::enabled(w, "cmdCalc")) {
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                EXPECT_FALSE(kit::looksBroken(box->text()) || box->text().isEmpty())
                    << context.toStdString() << ": " << box->objectName().toStdString() << " shows \""
                    << box->text().toStdString() << "\"";
            }
        }
        const par::Drawing& d = parallel->drawing();
        for (float v : {d.transversal.x1, d.transversal.y1, d.transversal.x2, d.transversal.y2, d.lowerGuideX,
                        d.upperGuideX})
            EXPECT_TRUE(std::isfinite(v)) << context.toStdString();
    }
    if (auto* vector = qobject_cast<frmVector*>(w)) {
        rt::ChartControl* chart = vector->chart();
        for (int s = 0; s < chart->seriesCount(); ++s)
            for (const QPointF& p : chart->points(s))
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << context.toStdString();
    }
    kit::expectNoDialogOpen(context);
}

void pressEverything(ModuleWindow* w)
{
    QList<QWidget*> targets;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) targets << b;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->objectName().startsWith("lblAng_") && qobject_cast<frmParallel*>(w)) targets << l;
    for (QWidget* t : targets) {
        if (!t->isVisible() || !t->isEnabled()) continue;
        kit::click(w, t->objectName());
    }
}

// Each hostile text typed into every box through the key filters, then pasted around them into
// every box at once and into each box beside sound values.
void hammer(int module, const QString& sound)
{
    kit::App app;
    ModuleWindow* w = app.open(module);
    ASSERT_TRUE(w);
    const QList<QLineEdit*> boxes = w->findChildren<QLineEdit*>();
    for (const QString& hostile : kit::hostileTexts()) {
        for (bool pasted : {false, true}) {
            if (!pasted && hostile.size() > kit::kLongestTyped) continue;
            for (int target = -1; target < (pasted ? boxes.size() : 0); ++target) {
                for (int i = 0; i < boxes.size(); ++i) {
                    const QString text = target < 0 || i == target ? hostile : sound;
                    if (pasted) {
                        boxes[i]->setText(text);
                    } else {
                        boxes[i]->clear();
                        kit::type(w, boxes[i]->objectName(), text);
                    }
                }
                pressEverything(w);
                expectSound(w, QStringLiteral("%1 \"%2\" in box %3%4")
                                   .arg(module)
                                   .arg(hostile)
                                   .arg(target)
                                   .arg(pasted ? " (pasted)" : ""));
            }
        }
    }
}

TEST(VectorParallelRobustness, ParallelLines) { hammer(35, "40"); }

TEST(VectorParallelRobustness, Vectors) { hammer(36, "3"); }

} // namespace
