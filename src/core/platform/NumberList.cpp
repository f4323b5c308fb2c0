#include "platform/NumberList.h"

#include "platform/NumberText.h"

namespace rt {

QChar listSeparator() { return decimalPoint() == u',' ? QChar(u';') : QChar(u','); }

QString numberList(const QStringList& numbers, ListSpacing spacing)
{
    const QString separator = QString(listSeparator()) + QLatin1Char(' ');
    return numbers.join(spacing == ListSpacing::Around ? QLatin1Char(' ') + separator : separator);
}

} // namespace rt
