#pragma once
// The description of one equation-solver tool (rows, equations, look, formulas) and the
// calculation every solver window runs on its box texts: find the one empty visible row, read the
// others, solve the chosen equation for it and format the answer. No widgets here.
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <map>
#include <optional>
#include <vector>

namespace solver {

// One value per row, in row order; rows that were hidden or empty hold 0. Beside the doubles,
// the exact value each row's text spells: a verdict (a sign, zero or not, a tie) is made on
// those, as 14.7 and 9.8 are not their binary approximations.
struct Values : std::vector<double> {
    using std::vector<double>::vector;
    Values(std::vector<double> doubles) : std::vector<double>(std::move(doubles)) {}
    std::vector<mpq_class> exact;  // empty when the values were given as doubles alone
    // Row `row` as the exact value its text spells; a value given as a double alone is taken as
    // the shortest decimal that reads back as it.
    mpq_class exactOf(int row) const;
};

// A formula's answer: a double, or an exact value shown as its nearest double (an exact 0
// shows "0"), which later verdicts on the answer are made on.
struct Answer {
    Answer(double x) : value(x) {}
    // Overflow when the nearest double is beyond a double's range.
    Answer(const mpq_class& x);
    template <class Expression>
    Answer(const __gmp_expr<mpq_t, Expression>& x) : Answer(mpq_class(x))
    {
    }
    operator double() const { return value; }

    double value = 0;
    std::optional<mpq_class> exact;
};

// A tool's own message that ends Calculate without an answer (exclamation icon). The unknown's
// box is already red and empty when it shows. A refusal without text shows no message (for a
// tool that has shown a message of another kind itself).
struct Refusal {
    QString text;
    QString title;
    int focusRow = -1;  // the box that gets the focus afterwards
    int emptyRow = -1;  // a box emptied afterwards
};

// The formula of equation `letter` for row `unknown`: the answer, or nothing when the equation
// has no formula for that row. Raises rt::RuntimeError for bad arithmetic, throws Refusal for a
// tool's own message.
using Solve = std::function<std::optional<Answer>(QChar letter, int unknown, const Values& v)>;

struct Row {
    QString symbol;   // the variable's symbol, as tests and formulas name it
    QString caption;  // lblIn caption when the window is created
    QString tooltip = {};  // lblIn tooltip
};

struct Equation {
    QString caption;
    QString tooltip;
    std::vector<int> rows;                  // the rows the equation shows
    std::map<int, QString> captions = {};   // lblIn captions the switch writes
};

struct Font {
    QString family;
    double points;
    bool bold;
};

// A rectangle in twips: left, top, width, height.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// One control per row or option, stacked at a fixed step, in twips.
struct Stack {
    int left = 0, top = 0, step = 0, width = 0, height = 0;
    std::map<int, int> tops = {};   // rows placed elsewhere than the step gives
    std::map<int, int> lefts = {};
    Place at(int index) const;
};

struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
    uint32_t colour = 0;
};

struct Layout {
    int width = 0, height = 0;  // client area
    uint32_t back = 0;          // window and frame background
    Place frame;
    Stack options;
    Font optionFont{QStringLiteral("Courier New"), 12, true};
    Stack boxes;
    Font boxFont{QStringLiteral("Arial"), 12, true};
    uint32_t boxBack = 0;
    Stack labels;
    Font labelFont{QStringLiteral("MS Sans Serif"), 9.75, true};
    uint32_t labelColour = 0;
    Stack clears;
    uint32_t clearBack = 0;
    std::optional<Line> line;   // the separator above the buttons
    int buttonTop = 0, buttonHeight = 600;
    uint32_t buttonBack = 0;
    Font buttonFont{QStringLiteral("MS Sans Serif"), 12, true};
    int clearLeft = 0, clearWidth = 1500;
    int calcLeft = 0, calcWidth = 2400;
    int printLeft = 0, printWidth = 1500;
};

// How a key typed into a value box treats the earlier answer.
enum class Sweep {
    EmptyAnswer,  // the red answer in another visible box is emptied with its tooltip
    KeepAnswer,   // no box is emptied: every tooltip goes and every box turns black
};

struct Tool {
    QString windowClass;
    int module = 0;
    QString tagTitle;
    QString caption;  // window caption
    QString section;  // settings section; the key is "EType"
    std::vector<Row> rows;
    std::vector<Equation> equations;
    uint32_t optionColour = 0;  // the captions of the options not chosen
    int sentinel = 99;
    Sweep sweep = Sweep::EmptyAnswer;
    QString countMessage = QStringLiteral("There must be only one unknown");
    std::function<QString(const Answer&)> format;  // the answer's text; answerText when empty
    Solve solve;
    Layout layout;

    QString letter(int equation) const { return QString(QChar(u'A' + equation)); }
    // The equation of a letter, or -1.
    int equationOf(const QString& letter) const;
    // Visibility of each row under an equation (all rows for an index out of range).
    std::vector<bool> shownRows(int equation) const;
    int rowOf(const QString& symbol) const;
};

// A tool with its names: window class, module number, tag title, window caption and settings
// section; the rest is filled in by the tool.
Tool named(const QString& windowClass, int module, const QString& tagTitle, const QString& caption,
           const QString& section);

inline constexpr uint32_t kBlack = 0;
inline constexpr uint32_t kRed = 0xFF;
inline constexpr uint32_t kYellow = 0xFFFF;

// An answer's text in its box, FormatNum(x, 5), and its tooltip, the full value: an exact answer is
// rounded from its exact value (V = 2.00011 * 0.5 is 1.000055 and shows 1.00006), any other from
// its double.
QString answerText(const Answer& x);
QString answerTooltip(const Answer& x);

// The message of every run-time error Calculate traps.
QString trappedMessage();

// The one empty visible row among the scanned rows, or the sentinel.
int findUnknown(const QStringList& texts, const std::vector<bool>& visible, int sentinel);

struct Outcome {
    enum Kind {
        Count,        // not exactly one unknown: tool.countMessage, nothing changed
        ReadFailed,   // a box is not a number: the trapped message, nothing changed
        SolveFailed,  // a run-time error while solving: the trapped message
        Refused,      // a tool's own message (refusal)
        NoFormula,    // nothing to compute for this equation and row
        Answer,
    };
    Kind kind = Count;
    int unknown = -1;
    QString text;     // the answer as shown
    QString tooltip;  // the answer's full value
    Refusal refusal;
    Values values;    // every value after solving, the answer included
};

// Calculate on the box texts. beforeSolve runs once the values are read, before the formula
// (the window marks the unknown's box there).
Outcome calculate(const Tool& tool, const QString& type, const QStringList& texts, const std::vector<bool>& visible,
                  const Solve& solve, const std::function<void(int unknown)>& beforeSolve = {});
// The same with the rows of the chosen equation visible and the tool's own formulas.
Outcome calculate(const Tool& tool, const QString& type, const QStringList& texts);

} // namespace solver
