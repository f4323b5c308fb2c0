#pragma once
// Shared pieces of the triangle tests: what a solution writes and how a window is driven.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/triangles_geometry/TriangleSolution.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tritest {

// The text every box receives ("" where the box is left alone) and a mask of computed boxes.
inline QStringList written(const tri::Solution& solution, int sidePlaces = 3)
{
    QStringList texts;
    for (const tri::BoxValue& box : solution.boxes) texts << tri::boxText(box, sidePlaces);
    return texts;
}

inline QString computedMask(const tri::Solution& solution)
{
    QString mask;
    for (const tri::BoxValue& box : solution.boxes) mask += box.computed ? QLatin1Char('1') : QLatin1Char('0');
    return mask;
}

// Box texts joined by "|", readable in a failure message.
inline std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }

// One row of a solver table: the typed texts, the case chosen, every box as written back ("" where
// the box is left alone) and the mask of computed boxes.
struct SolverCase {
    QStringList given;
    QString code;
    QStringList expected;
    QString computed;
};

inline void PrintTo(const SolverCase& c, std::ostream* out) { *out << joined(c.given); }

inline void expectSolution(const tri::Solution& solution, const SolverCase& c, int sidePlaces = 3)
{
    ASSERT_TRUE(solution.solved()) << solution.refusal.toStdString();
    EXPECT_EQ(solution.code.toStdString(), c.code.toStdString());
    EXPECT_EQ(joined(written(solution, sidePlaces)), joined(c.expected));
    EXPECT_EQ(computedMask(solution).toStdString(), c.computed.toStdString());
}

inline QString deg(const char* text) { return QString::fromUtf8(text) + tri::degreeSign(); }

} // namespace tritest

#include "kit/Kit.h"

namespace tritest {

inline const QColor kInput = kit::bgr(0xC0E0FF);
inline const QColor kComputed = kit::bgr(0xFFFF);

// Types each box's text (boxes given as name, text, name, text ...) and presses Calculate.
inline void calculate(QWidget* window, const QStringList& typed)
{
    for (int i = 0; i + 1 < typed.size(); i += 2) kit::retype(window, typed[i], typed[i + 1]);
    kit::click(window, QStringLiteral("cmdCalc"));
}

// Texts of the named boxes, joined by "|".
inline std::string texts(QWidget* window, const QStringList& boxes)
{
    QStringList out;
    for (const QString& box : boxes) out << kit::text(window, box);
    return joined(out);
}

} // namespace tritest
