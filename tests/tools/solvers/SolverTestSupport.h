#pragma once
// What the solver tests share: a table case of one equation with its given values, the outcome
// of the pure calculation as one text, and a window fixture that opens a solver module.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "platform/Dialogs.h"
#include "tools/solvers/SolverTool.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace soltest {

inline const QString kCount = QStringLiteral("Error: There must be only one unknown");
inline const QString kNegative =
    QStringLiteral("No Solution: Given data yields a negative value for time. No solution");
inline const QString kTrapped = QStringLiteral("Error: Something wrong with data, can't be solved");

// One row of a tool's table: the equation's letter, the given values as "symbol=text" words
// (the unknown is the visible row left out), and what Calculate shows: the answer's text or
// "title: message".
struct Case {
    const char* letter;
    const char* given;
    QString expected;
};

// The box texts of a case, in row order.
inline QStringList textsOf(const solver::Tool& tool, const QString& given)
{
    QStringList texts;
    for (size_t i = 0; i < tool.rows.size(); ++i) texts << QString();
    for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        const int row = tool.rowOf(word.left(eq));
        if (row < 0) {
            ADD_FAILURE() << "no row " << word.toStdString();
            continue;
        }
        texts[row] = word.mid(eq + 1);
    }
    return texts;
}

inline QString shown(const solver::Tool& tool, const solver::Outcome& o)
{
    switch (o.kind) {
    case solver::Outcome::Count:
        return QStringLiteral("Error: ") + tool.countMessage;
    case solver::Outcome::ReadFailed:
    case solver::Outcome::SolveFailed:
        return kTrapped;
    case solver::Outcome::Refused:
        return o.refusal.title + QStringLiteral(": ") + o.refusal.text;
    case solver::Outcome::NoFormula:
        return QStringLiteral("(nothing)");
    case solver::Outcome::Answer:
        return o.text;
    }
    return {};
}

inline solver::Outcome outcomeOf(const solver::Tool& tool, const Case& c)
{
    return solver::calculate(tool, QString::fromLatin1(c.letter), textsOf(tool, QString::fromUtf8(c.given)));
}

// Runs every case of a tool's table against its pure calculation.
template <size_t N>
void expectTable(const solver::Tool& tool, const Case (&cases)[N])
{
    for (const Case& c : cases) {
        const solver::Outcome o = outcomeOf(tool, c);
        EXPECT_EQ(shown(tool, o).toStdString(), c.expected.toStdString()) << c.letter << ": " << c.given;
        if (o.kind == solver::Outcome::Answer) {
            EXPECT_FALSE(kit::looksBroken(o.text + QLatin1Char(' ') + o.tooltip));
        }
    }
}

inline QString box(int row) { return QStringLiteral("txtIn_%1").arg(row); }
inline QString label(int row) { return QStringLiteral("lblIn_%1").arg(row); }
inline QString option(int index) { return QStringLiteral("optEqn_%1").arg(index); }

// Chooses an equation, types the given values (as in a table case) and presses Calculate.
inline void calculate(QWidget* w, const solver::Tool& tool, const Case& c)
{
    kit::click(w, option(tool.equationOf(QString::fromLatin1(c.letter))));
    const QStringList texts = textsOf(tool, QString::fromUtf8(c.given));
    for (int i = 0; i < int(texts.size()); ++i)
        if (!texts[i].isEmpty()) kit::type(w, box(i), texts[i]);
    kit::click(w, QStringLiteral("cmdCalc"));
}

// The rows whose boxes the user sees, as "0 1 2".
inline QString visibleRows(QWidget* w, int rows)
{
    QStringList shownRows;
    for (int i = 0; i < rows; ++i)
        if (kit::visible(w, box(i))) shownRows << QString::number(i);
    return shownRows.join(QLatin1Char(' '));
}

inline const QColor kRedText = kit::bgr(0xFF);
inline const QColor kBlackText = kit::bgr(0);
inline const QColor kYellowText = kit::bgr(0xFFFF);

} // namespace soltest
