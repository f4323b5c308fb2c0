// The numbers every charting window writes at its axis ticks, read back from the labels the chart
// draws: each whole and distinct, and in the same form as the boxes and results beside them
// (under de_DE "0,75" where en_US shows "0.75").
#include "kit/ChartLabels.h"
#include "kit/Kit.h"
#include "kit/ScriptedRandom.h"
#include "kit/TextSigns.h"
#include "platform/NumberText.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>

namespace {

using Axis = rt::ChartControl::Axis;

void typeAll(ModuleWindow* w, std::initializer_list<std::pair<const char*, const char*>> boxes)
{
    for (auto [box, text] : boxes) kit::retype(w, box, text);
}

// What the user does to draw the chart, in a freshly opened window.
struct Chart {
    int module;
    const char* name;  // objectName of the chart
    std::function<void(ModuleWindow*)> draw;
    QString verticalInGerman = {};  // where the test names them, the vertical axis's labels under de_DE
};

const Chart kCharts[] = {
    {25, "chtStat",
     [](ModuleWindow* w) {
         for (const char* v : {"2.5", "2.5", "3.5", "3.5", "1"}) {
             kit::retype(w, "txtNum", v);
             kit::click(w, "cmdAdd");
         }
         kit::click(w, "cmdCalc");
         kit::click(w, "chkGrph");
     },
     "0 1 2 3"},
    {26, "chtReg",
     [](ModuleWindow* w) {
         for (auto [x, y] : {std::pair{"1", "0.15"}, {"2", "0.22"}, {"3", "0.24"}, {"4", "0.31"}}) {
             typeAll(w, {{"txtX", x}, {"txtY", y}});
             kit::click(w, "cmdAdd");
         }
         kit::click(w, "cmdCalc");
         kit::click(w, "chkGrph");
     }},
    {30, "Chart",
     [](ModuleWindow* w) {
         typeAll(w, {{"txtMN", "0.5"}, {"txtBN", "1.5"}});
         kit::click(w, "cmdGraph");
     }},
    {31, "Chart",
     [](ModuleWindow* w) {
         typeAll(w, {{"txtMN", "0.5"}, {"txtBN", "1"}, {"txtMN2", "-0.5"}, {"txtBN2", "2"}});
         kit::click(w, "cmdGraph");
     }},
    {32, "Chart",
     [](ModuleWindow* w) {
         typeAll(w, {{"txtAN", "1"}, {"txtBN", "-3"}, {"txtCN", "1"}});
         kit::click(w, "cmdGraph");
     }},
    {66, "Chart",
     [](ModuleWindow* w) {
         typeAll(w, {{"txtAN", "0.5"}, {"txtBN", "1"}, {"txtCN", "3"}});
         kit::click(w, "cmdGraph");
     }},
    {36, "Chart",
     [](ModuleWindow* w) {
         typeAll(w, {{"txtR1", "2.5"}, {"txtA1", "30"}, {"txtR2", "0.5"}, {"txtA2", "60"}});
         kit::click(w, "cmdAdd");
     }},
    {45, "chtOut",
     [](ModuleWindow* w) {
         kit::ScriptedRandom dice;
         dice.values = {0.1, 0.7, 0.4, 0.9, 0.5, 0.5};
         kit::find<QLineEdit>(w, "txtRolls")->setText("3");
         kit::click(w, "cmdD1");
     }},
    {64, "chtOut", [](ModuleWindow*) {}},
};

// The drawn labels of both axes, each checked to read whole, apart and back as the number it is.
QStringList drawnAndChecked(rt::ChartControl* chart)
{
    QStringList texts;
    for (Axis axis : {Axis::X, Axis::Y}) {
        const kit::DrawnLabels drawn = kit::drawnLabels(chart, axis);
        EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join("; ").toStdString();
        EXPECT_GE(drawn.texts.size(), 2);
        for (const QString& text : drawn.texts) EXPECT_TRUE(rt::isNumeric(text)) << text.toStdString();
        // What the chart itself takes its labels to be (it fits them to the room by those).
        EXPECT_EQ(drawn.texts, chart->axisLabels(axis));
        texts << drawn.texts.join(' ');
    }
    return texts;
}

TEST(ChartNumbers, EveryChartWritesItsTicksInTheLocalesForm)
{
    for (const Chart& c : kCharts) {
        SCOPED_TRACE(testing::Message() << "module " << c.module);
        QStringList shown[2];
        const char* locales[2] = {"en_US", "de_DE"};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(locales[i]);
            kit::clearSettings();
            kit::setLocale(QString::fromLatin1(locales[i]));
            kit::App app;
            ModuleWindow* w = app.open(c.module);
            c.draw(w);
            auto* chart = kit::find<rt::ChartControl>(w, QString::fromLatin1(c.name));
            ASSERT_TRUE(chart && chart->isVisible());
            shown[i] = drawnAndChecked(chart);
        }
        // The same ticks, written with the decimal comma.
        EXPECT_EQ(shown[1], QStringList(shown[0]).replaceInStrings(".", ","));
        if (!c.verticalInGerman.isEmpty()) {
            EXPECT_EQ(shown[1].value(1), c.verticalInGerman);
        }
    }
}

// A count is whole: so is every tick of an axis of counts, in every locale, however high the
// counts run.
TEST(ChartNumbers, CountAxesShowWholeTicks)
{
    auto statistics = [](std::initializer_list<const char*> values) {
        return [values](ModuleWindow* w) {
            for (const char* v : values) {
                kit::retype(w, "txtNum", v);
                kit::click(w, "cmdAdd");
            }
            kit::click(w, "cmdCalc");
            kit::click(w, "chkGrph");
        };
    };
    auto dice = [](const char* rolls, std::deque<double> draws) {
        return [rolls, draws](ModuleWindow* w) {
            kit::ScriptedRandom random;
            random.values = draws;
            kit::find<QLineEdit>(w, "txtRolls")->setText(rolls);
            kit::click(w, "cmdD1");
        };
    };
    struct Row {
        int module;
        const char* name;
        std::function<void(ModuleWindow*)> draw;
        const char* ticks;  // the vertical axis's labels
    };
    const Row rows[] = {
        {25, "chtStat", statistics({"2.5", "3.5", "2.5", "3.5", "1", "10"}), "0 1 2 3"},
        {25, "chtStat", statistics({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "2"}), "0 2 4 6 8 10 12"},
        {25, "chtStat", statistics({"4", "4", "4", "4", "4", "5"}), "0 1 2 3 4 5 6"},
        {25, "chtStat", statistics({"4", "4", "4", "4", "4", "4", "5"}), "0 2 4 6 8"},
        // The dice chart reaches past its highest count, so that its marker shows whole.
        {45, "chtOut", dice("1", {0.1, 0.7}), "0 1 2"},
        {45, "chtOut", dice("3", {0.1, 0.7, 0.4, 0.9, 0.5, 0.5}), "0 1 2"},
        // Highest count 3: five labels 1 apart have no room in the window's low chart.
        {45, "chtOut", dice("5", {0.5, 0.1, 0.5, 0.2, 0.5, 0.3, 0.5, 0.1, 0.5, 0.2}), "0 2 4"},
    };
    for (const char* locale : kit::kLocales) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << locale << ", module " << row.module << ", " << row.ticks);
            auto app = kit::appIn(locale);
            ModuleWindow* w = app->open(row.module);
            row.draw(w);
            auto* chart = kit::find<rt::ChartControl>(w, QString::fromLatin1(row.name));
            ASSERT_TRUE(chart && chart->isVisible());
            const kit::DrawnLabels drawn = kit::drawnLabels(chart, Axis::Y);
            EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join("; ").toStdString();
            EXPECT_EQ(drawn.texts.join(' '), QString::fromLatin1(row.ticks));
        }
    }
}

} // namespace
