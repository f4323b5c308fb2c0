// The messages the help pages list that ordinary wrong input alone does not bring: each brought
// about as a student would, by keys typed, options clicked and questions answered, from a window
// opened as the menu does. The messages these show are written down with the rest (kit/
// ShownMessages.h) for the help test, which holds each page to what a user can meet.
#include "help/WindowTour.h"
#include "kit/Kit.h"

#include <gtest/gtest.h>

namespace {

// A row of the table is a short script: it is played on a freshly opened window and must end in
// the message the row names. tour::stepOf splits each step into its parts; an answer is queued in
// the dialogs' inputAnswers, and anything else is played on the window, whose pointer is then
// replaced by the one the play returns. The result is looked for in a control's text when shownIn
// is set, otherwise in the last message box. The order of steps matters, because a queued answer
// has to be waiting before the click that asks for it.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores, or GoogleTest refuses it.
    const char* name;
    int module;
    // "type box text" (real keys into the emptied box), "click control", "choose list item",
    // "answer text" (the next question's answer, given before the click that asks it).
    std::vector<std::string> steps;
    // Write it with single spaces and no line breaks, because the shown text is simplified before
    // the two are compared. A message box must match it whole, a control only has to contain it,
    // and a closing "..." stands for any ending of a message box.
    const char* message;
    const char* title = nullptr;  // for a message box; null: not checked
    const char* shownIn = nullptr;  // the control whose text shows it, when it is no message box
};

// A number of n digits as a student types it: the boxes of the triangles take no exponent.
std::string digits(int n) { return "1" + std::string(size_t(n - 1), '0'); }

// The long numbers are sized to pass one limit each. digits(200) is 1E199, and its square, 1E398,
// is beyond the largest double, about 1.8E308. digits(40) is 1E39, fine as a double but beyond
// single precision's 3.4E38. digits(300) over 0.0000000001 is 1E299 / 1E-10 = 1E309, again too
// large for a double. Two rows may play the same steps when one run writes two listed lines, as
// the pair for module 63 with 0 = 7 does.
const Case kCases[] = {
    {"PythagoreanSidesSquaredPastTheLargestNumber", 1,
     {"type txtA " + digits(200), "type txtB " + digits(200), "click cmdCalc"}, "Overflow"},
    {"TrigonometryAngleBeyondSinglePrecision", 2, {"type txtA 5", "type txtAA " + digits(40), "click cmdCalc"}, "Overflow"},
    {"SimultaneousSlopePastTheLargestNumber", 31,
     {"click cmdType", "type txtA " + digits(300), "type txtB 0.0000000001", "type txtC 0", "type txtA2 1", "type txtB2 1",
      "type txtC2 0", "click cmdGraph"},
     "Overflow"},
    {"TriangleAngleNotBetweenTheSides", 3, {"type txtA 5", "type txtB 6", "type txtAA 40", "click cmdCalc"},
     "The angle must be the one included by the two sides"},
    {"TriangleSideFacingNeitherAngle", 3, {"type txtAA 40", "type txtAB 60", "type txtC 6", "click cmdCalc"},
     "Side must be opposite one of the given angles"},
    {"TriangleSideOfZero", 3, {"type txtA 0", "type txtB 6", "type txtAC 40", "click cmdCalc"},
     "Values can't be less than or equal to zero"},
    {"DaysToAddCancelled", 18, {"click cmdAddSub"}, "Type mismatch"},
    {"EquivalentFractionOverZero", 19, {"type txtN_0 6", "type txtN_1 0", "click cmdAuto"}, "Denominator can't be zero"},
    {"FractionDividedByZero", 21, {"type txtN_1 1", "type txtN_2 2", "type txtN_4 0", "type txtN_5 3", "click cmdOper_3"},
     "Denominator can't be zero"},
    {"RemainderOfASmallerNumber", 22, {"type txtN_0 2", "type txtN_1 5", "click optDiv_1", "click cmdOper_3"},
     "To use Quotient w/ Remainder, #1 must be greater than or equal to #2", nullptr, "lblExp"},
    {"ComplexDividedByZeroPlusZeroI", 23, {"type txtA1 3", "type txtB1 2", "type txtA2 0", "type txtB2 0", "click cmdOper_3"},
     "Numbers are too large"},
    {"PercentWithoutPartAndWhole", 24, {"click optSF_2", "click cmdCalc"}, "Must have a value for Part and Whole"},
    {"WholeWithoutPartAndPercent", 24, {"click optSF_1", "click cmdCalc"}, "Must have a value for Part and Percent"},
    {"PercentOfAWholeOfZero", 24, {"click optSF_2", "type txtN_4 5", "type txtN_5 0", "click cmdCalc"},
     "Whole can't equal zero"},
    {"FrequencyOfAPointCancelled", 26, {"type txtX 1", "type txtY 2", "click cmdFreq"}, "Type mismatch"},
    {"NormalWithAStdDevOfZero", 28, {"type txtV1 -1", "type txtV2 1", "type txtMean 0", "type txtSD 0", "click cmdCalc"},
     "Division by zero"},
    {"QuadraticInequalityOfAnotherKind", 32,
     {"type txtAN 1", "type txtBN -2", "type txtCN -3", "click cmdGraph", "answer XX", "click cmdInEq"},
     "Must choose between LT, LE, GT or GE only"},
    {"QuadraticTestPointOutsideTheShading", 32,
     {"type txtAN 1", "type txtBN -2", "type txtCN -3", "click cmdGraph", "answer LT", "answer 0", "answer 0",
      "click cmdInEq"},
     "The test point ( 0 , 0 ) DOES NOT lie in the shaded area. Only LESS than, use DOTTED line."},
    {"PaymentsThatOnlyMeetTheInterest", 33,
     {"click optVal_2", "type txtVal_0 12", "type txtVal_1 10", "type txtVal_2 1000", "click cmdCalc"}, "Division by zero"},
    {"RateWithNoPayment", 33,
     {"click optVal_3", "type txtVal_0 1", "type txtVal_1 0", "type txtVal_2 1000", "click cmdCalc"},
     "Invalid procedure call or argument"},
    {"PrefixWithEveryBoxEmpty", 37, {"click lblSI_2"}, "No Data Entered"},
    {"WavelengthUnitsFromTheCaption", 37, {"click lblIn_0"}, "1 meter = ...", "wavelength"},
    {"MotionTimeFromANegativeRadicand", 41,
     {"click optEqn_2", "type txtIn_0 1", "type txtIn_2 -9.8", "type txtIn_3 10", "click cmdCalc"},
     "Data gives imaginary value for T", "Imaginary"},
    {"TrajectoryTimeFromANegativeRadicand", 47,
     {"click optEqn_1", "type txtIn_1 10", "type txtIn_3 -9.8", "type txtIn_7 1", "click cmdCalc"},
     "Data gives imaginary value for T", "Imaginary"},
    {"TrajectoryTimeOnlyBeforeTheStart", 47,
     {"click optEqn_1", "type txtIn_1 -1", "type txtIn_3 9.8", "type txtIn_7 10", "click cmdCalc"},
     "Given data yields a negative value for time. No solution", "No Solution"},
    {"TrajectoryXVelocityAtTimeZero", 47, {"click optEqn_0", "type txtIn_0 5", "type txtIn_2 0", "click cmdCalc"},
     "Can't calculate Vx when T = 0", "Zero"},
    {"MatrixDividedByZero", 51, {"type M1_0 1", "type txtScalar 0", "click cmdSDivide"}, "Division by zero"},
    {"CarbonHydrogenSampleWithOxygenLeft", 56,
     {"click optType_1", "type txtS_0 1", "type txtS_1 0.5", "type txtS_2 0.1", "click cmdCalc"}, "May contain Oxygen",
     "Oxygen"},
    {"CarbonHydrogenOxygenHeavierThanTheSample", 56,
     {"click optType_2", "type txtS_0 0.1", "type txtS_1 2", "type txtS_2 1", "click cmdCalc"},
     "Carbon and hydrogen weigh more than the sample. Please check values", "Oxygen"},
    {"CarbonHydrogenNitrogenWithOxygenLeft", 56,
     {"click optType_3", "type txtS_0 1", "type txtS_1 0.5", "type txtS_2 0.1", "type txtS_3 0.01", "click cmdCalc"},
     "Compound most likely contains Oxygen.", "Oxygen"},
    {"CarbonHydrogenNitrogenOxygenWithNoneLeft", 56,
     {"click optType_4", "type txtS_0 0.5", "type txtS_1 2", "type txtS_2 1", "type txtS_3 0.01", "click cmdCalc"},
     "Compound probably does not contain Oxygen", "No Oxygen"},
    {"ElementValueNotKnown", 58, {"click cmdE_43"}, "n/a = Density (g/cc)", nullptr, "lblDensity"},
    {"TwoNumbersTrueForEveryX", 63,
     {"click optType_1", "type txtNML 0", "choose cmbNML More", "type txtMult -1", "choose cmbNSP Sum", "type txtNVal 0",
      "click cmdRun"},
     "0 = 0 :True for every X", nullptr, "txtOut"},
    {"TwoNumbersFalseForEveryX", 63,
     {"click optType_1", "type txtNML 2", "choose cmbNML Less", "type txtMult -1", "choose cmbNSP Sum", "type txtNVal 5",
      "click cmdRun"},
     "0 = 7 :False for every X", nullptr, "txtOut"},
    {"TwoNumbersWithoutAnAnswer", 63,
     {"click optType_1", "type txtNML 2", "choose cmbNML Less", "type txtMult -1", "choose cmbNSP Sum", "type txtNVal 5",
      "click cmdRun"},
     "There is no solution using the given conditions", nullptr, "txtOut"},
    {"MixtureDearerThanBoth", 63,
     {"click optType_3", "type txtMIn_0 2", "type txtMIn_1 5", "type txtMIn_2 30", "type txtMIn_3 5.5", "click cmdRun"},
     "Mixture cost must be between the two product costs", "Cost"},
    {"ProportionWithADOfZero", 65, {"click optType_1", "type txtN_0 2", "type txtN_1 4", "type txtN_3 0", "click cmdCalc"},
     "D can not equal zero"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own: the test body builds a new kit::App for each row, so no window,
// recorded message or unused answer is carried into the next one.
class ListedMessages : public testing::TestWithParam<Case> {};

TEST_P(ListedMessages, ComeFromWhatAStudentTypes)
{
    const Case& c = GetParam();
    kit::App app;
    ModuleWindow* w = app.open(c.module);
    ASSERT_TRUE(w);
    for (const std::string& each : c.steps) {
        // Steps are played one at a time instead of as a whole list, so that answers can be queued
        // between them and a failure names the step it happened at.
        const tour::Step step = tour::stepOf(QString::fromStdString(each));
        if (step.verb == u"answer") {
            // Takes everything after the first space, so an answer may itself contain spaces. The
            // step names no control, which is why it skips the visibility check below.
            app.dialogs().inputAnswers.push_back(QString::fromStdString(each).section(u' ', 1));
            continue;
        }
        // Checked again before each step, since an earlier click may have changed which controls
        // show. A row that works a hidden control would prove nothing about what a student can
        // reach.
        ASSERT_TRUE(kit::visible(w, step.control)) << each;
        // Go on with the returned pointer, not the old one: a step can close the window or put
        // another in its place, and null ends the row here.
        w = tour::play(app, w, {step});
        ASSERT_TRUE(w) << each;
    }
    const QString message = QString::fromUtf8(c.message);
    if (c.shownIn) {
        // A row that names a control claims that the tool answers there and nowhere else, so a
        // message box fails it even when the control's text is right.
        EXPECT_TRUE(app.dialogs().messages.empty()) << app.dialogs().messageTexts().join(" / ").toStdString();
        // The control may hold more than the message, so containing it is enough. Simplifying
        // turns line breaks into spaces, which lets a message match across lines.
        EXPECT_TRUE(kit::text(w, c.shownIn).simplified().contains(message)) << kit::text(w, c.shownIn).toStdString();
        return;
    }
    const QStringList shown = app.dialogs().messageTexts();
    // Has to stop the test, not just record a failure, because back() below must not be called on
    // an empty list.
    ASSERT_FALSE(shown.isEmpty());
    if (message.endsWith(u"...")) {
        // Compares the start only: "1 meter = ..." loses its three dots and the trailing space,
        // and the box must begin with "1 meter =".
        EXPECT_TRUE(shown.back().simplified().startsWith(message.chopped(3).simplified())) << shown.back().toStdString();
    } else {
        // Only the last box counts, so a script may bring up other messages on its way.
        EXPECT_EQ(shown.back().simplified().toStdString(), message.toStdString());
    }
    if (c.title) {
        EXPECT_EQ(app.dialogs().lastMessage().title.toStdString(), c.title);
    }
}

// Makes each row a test of its own, which can be run alone by filtering on its name.
INSTANTIATE_TEST_SUITE_P(Pages, ListedMessages, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& each) { return std::string(each.param.name); });

} // namespace
