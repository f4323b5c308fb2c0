#pragma once
// Numbers listed in one text, such as the modes of a data set or the coordinates of a point.
// Where the decimal sign is "," the numbers are parted by ";", so that "2,5; 3,5" cannot be read
// as other numbers; where it is "." they are parted by ",".
//
//   rt::numberList({"2.5", "3.5"})                          // "2.5, 3.5" / "2,5; 3,5"
//   "( " + rt::numberList({x, y}, rt::ListSpacing::Around) + " )"  // "( 2.5 , 1 )" / "( 2,5 ; 1 )"
#include <QChar>
#include <QString>
#include <QStringList>

namespace rt {

// The sign between listed numbers: "," where decimalPoint() is ".", else ";".
QChar listSeparator();

// How blanks stand around the separator: after it ("2.5, 3.5") or either side ("2.5 , 3.5").
enum class ListSpacing { After, Around };

// The number texts joined by the separator and its blanks.
QString numberList(const QStringList& numbers, ListSpacing spacing = ListSpacing::After);

} // namespace rt
