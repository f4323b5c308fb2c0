// The tools that read a box by its leading number, swept with every hostile text set into every
// box they read: a text that is more than a number never gives a result computed from its first
// number. The tool says so (a message) and the box keeps the text.
#include "kit/BoxEntry.h"
#include "kit/Hostile.h"
#include "kit/Kit.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"
#include "tools/dates_finance/RgbParts.h"

#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Whether the reading refuses the text (raises a run-time error).
bool refuses(const std::function<void()>& read)
{
    try {
        read();
        return false;
    } catch (const rt::RuntimeError&) {
        return true;
    }
}

bool notWhole(const QString& text)
{
    return refuses([&] { rt::wholeVal(text); });
}

// A binary box counts each character with its own value: a text with anything but digits inside
// (a sign, a letter, a blank) is refused.
bool binaryRefused(const QString& text)
{
    const QString digits = rt::asciiNumberText(text).trimmed();
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c < u'0' || c > u'9'; });
}

struct Tool {
    int module;
    const char* mode;  // an option chosen first; empty for none
    std::vector<std::pair<const char*, const char*>> boxes;  // each box read, with a number it takes
    // The control clicked to read them: a button, or another box where leaving the box reads it
    // (a box being typed in says that its text is no number when the user moves on); empty where
    // a change of the box reads it.
    const char* action;
    std::function<bool(const QString&)> refused = notWhole;
};

const Tool kTools[] = {
    {51, "", {{"M1_0", "1"}, {"M2_0", "2"}, {"M1_10", "3"}}, "cmdAdd"},
    {66, "", {{"txtAN", "0"}, {"txtBN", "1"}, {"txtCN", "2"}}, "cmdGraph",
     [](const QString& text) {
         // Read as a fraction; a blank box takes its reset value.
         if (text.trimmed().isEmpty()) return false;
         return refuses([&] {
             if (text.count(u'/') > 1) rt::raise(rt::ErrTypeMismatch);
             for (const QString& part : text.split(u'/')) rt::wholeVal(part.trimmed().isEmpty() ? QStringLiteral("x") : part);
         });
     }},
    {43, "optBase_0", {{"txtN_0", "12"}, {"txtN_1", "10"}}, "cmdOper_0"},
    {43, "optBase_1", {{"txtN_0", "101"}, {"txtN_1", "11"}}, "cmdOper_1",
     binaryRefused},
    {11, "optBase_2", {{"txtNum", "101"}}, "cmdConv",
     binaryRefused},
    {11, "optBase_10", {{"txtNum", "255"}}, "cmdConv"},
    {19, "", {{"txtN_0", "6"}, {"txtN_1", "8"}}, "cmdAuto"},
    {13, "optDir_0", {{"txtIn", "1994"}}, "cmdCalc"},
    {65, "", {{"txtN_0", "2"}, {"txtN_1", "3"}, {"txtN_2", "4"}}, "cmdCalc"},
    {53, "", {{"txtIn_1", "10"}, {"txtIn_2", "4"}}, "cmdCalc"},
    {61, "", {{"txtR", "100"}, {"txtG", "7"}}, "txtB", [](const QString& text) {
         return !text.trimmed().isEmpty() && refuses([&] {
             try {
                 rt::wholeVal(text);
             } catch (const rt::RuntimeError& error) {
                 if (error.number() != rt::ErrOverflow) throw;
             }
         });
     }},
    {61, "", {{"txtRH", "64"}, {"txtBH", "A"}}, "txtGH", [](const QString& text) { return !rgb::hexValue(text); }},
};

class WholeReadingSweep : public testing::TestWithParam<size_t> {};

TEST_P(WholeReadingSweep, TextThatIsMoreThanANumberIsRefused)
{
    const Tool& tool = kTools[GetParam()];
    kit::App app;
    ModuleWindow* w = app.open(tool.module);
    ASSERT_TRUE(w);
    if (*tool.mode) kit::click(w, tool.mode);
    for (const auto& [box, valid] : tool.boxes) {
        for (const QString& hostile : kit::hostileTexts()) {
            SCOPED_TRACE(std::string(box) + " \"" + hostile.left(40).toStdString() + "\"");
            for (const auto& [other, number] : tool.boxes) kit::setAccessibly(w, other, number);
            app.dialogs().clear();
            kit::setAccessibly(w, box, hostile);
            // What the box took of it (a box may hold fewer characters).
            const QString held = kit::text(w, box);
            if (!tool.refused(held)) continue;
            if (*tool.action) kit::click(w, tool.action);
            kit::settle();
            EXPECT_FALSE(app.dialogs().messages.empty()) << "no message";
            EXPECT_EQ(kit::text(w, box), held);
        }
    }
    EXPECT_TRUE(kit::takeCaughtByNet().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tools, WholeReadingSweep, testing::Range(size_t(0), std::size(kTools)),
                         [](const testing::TestParamInfo<size_t>& param) {
                             const Tool& tool = kTools[param.param];
                             return "Module" + std::to_string(tool.module) + "_" + std::to_string(param.param);
                         });

} // namespace
