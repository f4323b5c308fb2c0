// Numbers listed side by side in one text (the modes of a data set, the coordinates of a point,
// the coefficients of a report): where the decimal sign is "," the numbers are parted by ";" so
// that no list reads as other numbers; where it is "." the texts stay as they always were.
#include "kit/Kit.h"
#include "kit/TextSigns.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>

namespace {

using kit::kDeg;

// Drives one window per row through a small calculation and compares the text holding its list
// under en_US and de_DE. A row carries its own steps as a function, because the list may end up in
// a label, the window's further information, a message or a printed report; the test at the end
// only sets the locale, opens the module and checks what the function returns. The inputs are
// typed with "." in both locales, so only the shown text differs.
struct ListRow {
    int module;
    const char* what;
    // Does what the user does and returns the text that holds the list.
    std::function<QString(ModuleWindow*, kit::ScriptedDialogs&)> run;
    QString point;  // as shown under en_US
    QString comma;  // as shown under de_DE
};

// Gives an empty text when no message came, so the row fails on the comparison instead of reading
// from an empty list.
QString lastMessage(kit::ScriptedDialogs& dialogs) { return dialogs.messages.empty() ? QString() : dialogs.lastMessage().text; }

const ListRow kRows[] = {
    {25, "modes",
     [](ModuleWindow* w, kit::ScriptedDialogs&) {
         // 2.5 and 3.5 come twice and 1 once, which makes two modes and so a list to part.
         for (const char* v : {"2.5", "2.5", "3.5", "3.5", "1"}) {
             kit::retype(w, "txtNum", v);
             kit::click(w, "cmdAdd");
         }
         kit::click(w, "cmdCalc");
         return kit::text(w, "lblMode");
     },
     "Modes = 2.5, 3.5", "Modes = 2,5; 3,5"},
    {36, "vector components and polar form",
     [](ModuleWindow* w, kit::ScriptedDialogs&) {
         kit::retype(w, "txtR1", "2.5");
         kit::retype(w, "txtA1", "30");
         kit::retype(w, "txtR2", "1.5");
         kit::retype(w, "txtA2", "90");
         kit::click(w, "cmdAdd");
         const QStringList lines = kit::text(w, "lblOut").split("\r\n");
         // Both forms are checked at once: 2.5 at 30 degrees is (2.1651, 1.25), and adding 1.5 at
         // 90 degrees gives (2.1651, 2.75), which is 3.5 at 51.787 degrees.
         return lines.filter("V1 (x,y)").join('|') + '|' + lines.filter("V1 + V2  (r,<)").join('|');
     },
     "V1 (x,y) = ( 2.1651 , 1.25 )|V1 + V2  (r,<) = ( 3.5 , 51.787" + kDeg + " )",
     "V1 (x,y) = ( 2,1651 ; 1,25 )|V1 + V2  (r,<) = ( 3,5 ; 51,787" + kDeg + " )"},
    {29, "midpoint",
     [](ModuleWindow* w, kit::ScriptedDialogs&) {
         for (auto [box, v] : {std::pair{"txtX1", "1.5"}, {"txtY1", "2"}, {"txtX2", "3"}, {"txtY2", "6.5"}})
             kit::retype(w, box, v);
         kit::click(w, "cmdCalc");
         return w->moreInfo().split("\r\n").filter("Midpoint").join('|');
     },
     "Midpoint between points = (2.25 , 4.25)", "Midpoint between points = (2,25 ; 4,25)"},
    {31, "crossing point",
     [](ModuleWindow* w, kit::ScriptedDialogs&) {
         // 0.5x + 1 = -0.5x + 2 at x = 1, y = 1.5. The whole 1 shows that ";" follows the locale,
         // not whether a number has decimals.
         for (auto [box, v] : {std::pair{"txtMN", "0.5"}, {"txtBN", "1"}, {"txtMN2", "-0.5"}, {"txtBN2", "2"}})
             kit::retype(w, box, v);
         kit::click(w, "cmdGraph");
         return kit::text(w, "lblAngle");
     },
     "Cross at the pt: ( 1 , 1.5 )", "Cross at the pt: ( 1 ; 1,5 )"},
    {32, "vertex",
     [](ModuleWindow* w, kit::ScriptedDialogs&) {
         for (auto [box, v] : {std::pair{"txtAN", "1"}, {"txtBN", "-3"}, {"txtCN", "1"}}) kit::retype(w, box, v);
         kit::click(w, "cmdGraph");
         return kit::text(w, "lblVertex");
     },
     "Vertex =  ( 1.5 , -1.25 )", "Vertex =  ( 1,5 ; -1,25 )"},
    {30, "test point of an inequality",
     [](ModuleWindow* w, kit::ScriptedDialogs& dialogs) {
         // The answers are queued before the click, since the window asks for them while handling
         // it: the relation, then x and y of the point.
         dialogs.inputAnswers = {QStringLiteral("GT"), QStringLiteral("0.5"), QStringLiteral("2.5")};
         kit::click(w, "cmdInEq");
         return lastMessage(dialogs).section("\r\n", 0, 0);
     },
     "The test point ( 0.5 , 2.5 ) DOES lie in the shaded area.",
     "The test point ( 0,5 ; 2,5 ) DOES lie in the shaded area."},
    {67, "coefficients of the printed report",
     [](ModuleWindow* w, kit::ScriptedDialogs& dialogs) {
         for (auto [box, v] : {std::pair{"txtIn_0", "0.5"}, {"txtIn_1", "-3"}, {"txtIn_2", "2.5"}}) kit::retype(w, box, v);
         kit::click(w, "cmdFactor");
         kit::click(w, "cmdPrint");
         // Without a printed report the result is empty and the row fails, rather than back()
         // being called on an empty list.
         return dialogs.printedReports.empty() ? QString() : dialogs.printedReports.back().lines.filter("coefficients").join('|');
     },
     "with coefficients [a,b,c] = [0.5 , -3 , 2.5]", "with coefficients [a,b,c] = [0,5 ; -3 ; 2,5]"},
};

TEST(NumberLists, PartedBySemicolonsWhereTheDecimalSignIsAComma)
{
    for (const ListRow& row : kRows) {
        for (const char* locale : {"en_US", "de_DE"}) {
            SCOPED_TRACE(testing::Message() << row.module << " " << row.what << ", " << locale);
            // Settings are cleared and the locale set before the app exists, so that it starts in
            // that locale with nothing kept from the run before.
            kit::clearSettings();
            kit::setLocale(QString::fromLatin1(locale));
            kit::App app;
            ModuleWindow* w = app.open(row.module);
            // Drops messages from opening the window, so that lastMessage sees only what the row's
            // steps caused.
            app.dialogs().clear();
            // The std::string makes this compare the characters; two plain pointers would compare
            // addresses.
            EXPECT_EQ(row.run(w, app.dialogs()), locale == std::string("de_DE") ? row.comma : row.point);
        }
    }
}

} // namespace
