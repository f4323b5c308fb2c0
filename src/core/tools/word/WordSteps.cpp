/*
 * Joins a solution's collected lines into one text and supplies ordinals.
 */
#include "tools/word/WordSteps.h"

namespace word {

QString Steps::text(bool finalBreak) const
{
    QString joined = m_lines.join(QStringLiteral("\r\n"));
    if (finalBreak) joined += QStringLiteral("\r\n");
    return joined;
}

QString ordinal(int i)
{
    static const char* const names[] = {"1st", "2nd", "3rd", "4th", "5th"};
    // i must be 1 to 5; 2 reads names[1], "2nd".
    return QString::fromLatin1(names[i - 1]);
}

} // namespace word
