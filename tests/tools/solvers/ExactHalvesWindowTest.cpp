// Answers worked out exactly are shown rounded from their exact value: a half of the fifth place
// goes to the even neighbour (the scientific form away from 0), and the tooltip writes fifteen
// digits of the value, not of its nearest double. In a decimal-comma locale alike.
#include "SolverTestSupport.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/GasLaws.h"
#include "tools/solvers/HeatCalc.h"
#include "tools/solvers/Ohms.h"

#include <QMdiSubWindow>

using namespace soltest;

namespace {

class ExactHalvesWindow : public testing::Test {
protected:
    void SetUp() override { kit::clearSettings(); }
    kit::App app;
};

TEST_F(ExactHalvesWindow, BoxAndTooltipRoundTheExactValue)
{
    struct Shown {
        const char* locale;
        int module;
        const solver::Tool& tool;
        Case sample;
        const char* unknown;
        const char* tooltip;
    };
    const Shown cases[] = {
        {"en_US", 53, ohmsTool(), {"B", "I=2.00011 R=0.5", "1.00006"}, "V", "1.000055"},
        {"en_US", 44, heat::heatTool(), {"A", "M1=1 Hfus=2.000065", "2.00006"}, "Q", "2.000065"},
        {"de_DE", 44, heat::heatTool(), {"A", "M1=1 Hfus=2,000065", "2,00006"}, "Q", "2,000065"},
        {"en_US", 62, colligative::colligativeTool(), {"A", "Xa=0.000035 Po=1", "4E-05"}, "Pa", "3.5E-05"},
        {"de_DE", 62, colligative::colligativeTool(), {"A", "Xa=0,000035 Po=1", "4E-05"}, "Pa", "3,5E-05"},
        {"en_US", 42, gases::gasesTool(), {"A", "V1=1.000055 P2=0.00015 V2=2.675", "4.01228E-4"}, "P1",
         "0.000401227932463714"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.module) + " " + c.sample.given);
        kit::setLocale(QString::fromLatin1(c.locale));
        ModuleWindow* w = app.open(c.module);
        app.dialogs().clear();
        calculate(w, c.tool, c.sample);
        EXPECT_TRUE(app.dialogs().messages.empty());
        const QString answer = box(c.tool.rowOf(QString::fromLatin1(c.unknown)));
        EXPECT_EQ(kit::text(w, answer), c.sample.expected);
        EXPECT_EQ(kit::tooltip(w, answer), QString::fromLatin1(c.tooltip));
        w->frame()->close();
        kit::settle();
    }
}

} // namespace
