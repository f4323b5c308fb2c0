#include "tools/conversions/DrillSession.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace conversions {

DrillSession::DrillSession(uint32_t seed) : m_engine(seed) {}

DrillProblem DrillSession::makeProblem(int16_t highest, bool division)
{
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const int16_t top = std::clamp<int16_t>(highest, 1, 12);
    auto factor = [&] { return int16_t(std::min<double>(top, std::floor(uniform(m_engine) * top + 1))); };
    DrillProblem p;
    p.first = factor();
    p.second = factor();
    p.product = int16_t(p.first * p.second);
    p.division = division;
    if (division) {
        p.text = QStringLiteral("%1  %2  %3").arg(p.product).arg(QChar(0x00F7)).arg(p.first);
        p.expected = p.second;
    } else {
        p.text = QStringLiteral("%1  %2  %3").arg(p.first).arg(QChar(0x2022)).arg(p.second);
        p.expected = p.product;
    }
    return p;
}

bool DrillSession::judge(const DrillProblem& problem, int16_t answer)
{
    const bool ok = answer == problem.expected;
    const size_t column = ok ? 0 : 1;
    ++m_stats[size_t(problem.first)][column];
    ++m_stats[size_t(problem.second)][column];
    return ok;
}

void DrillSession::reset() { m_stats = {}; }

int DrillSession::largestCount() const
{
    int m = 0;
    for (int n = 1; n <= 12; ++n) m = std::max({m, right(n), wrong(n)});
    return m;
}

QString DrillSession::percentText(int number) const
{
    const int total = right(number) + wrong(number);
    if (total == 0) return {};
    return rt::str(rt::round(rt::div(right(number) * 100.0, total), 1));
}

QStringList DrillSession::reportLines(const QStringList& history) const
{
    QStringList lines = {QString(), QStringLiteral("   The results of this practice session are as follows;"), QString()};
    for (int n = 1; n <= 12; ++n) {
        const QString percent = percentText(n);
        lines << QStringLiteral("   Number = %1").arg(n) << QStringLiteral("   Number of time correct = %1").arg(right(n))
              << QStringLiteral("   Number of times incorrect = %1").arg(wrong(n))
              << QStringLiteral("   Percentage correct of total = %1 %").arg(percent.isEmpty() ? QStringLiteral("0") : percent)
              << QString();
    }
    lines << QString() << QStringLiteral("   History of attempts") << QString();
    for (const QString& line : history) lines << QStringLiteral("   ") + line;
    return lines;
}

QString historyLine(const DrillProblem& problem, int16_t answer, bool right)
{
    const QString relation = right ? QStringLiteral("  =  ") : QStringLiteral("  <>  ");
    if (problem.division)
        return QStringLiteral("%1  /  %2").arg(problem.product).arg(problem.first) + relation + QString::number(answer);
    return QStringLiteral("%1  *  %2").arg(problem.first).arg(problem.second) + relation + QString::number(answer);
}

} // namespace conversions
