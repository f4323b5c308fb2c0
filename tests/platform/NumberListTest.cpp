// Numbers listed in one text: "," between them where the decimal sign is ".", ";" where it is ",".
#include "platform/NumberList.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(NumberList, TheSeparatorFollowsTheDecimalSign)
{
    const struct {
        const char* locale;
        const char* two;     // two and a half as the locale's results show it
        const char* after;   // it and -3 as a list
        const char* around;  // the same as a point's coordinates
    } cases[] = {
        {"en_US", "2.5", "2.5, -3", "2.5 , -3"},
        {"C", "2.5", "2.5, -3", "2.5 , -3"},
        {"ar_EG", "2.5", "2.5, -3", "2.5 , -3"},  // results are written with 0-9 and "." there
        {"de_DE", "2,5", "2,5; -3", "2,5 ; -3"},
        {"fr_FR", "2,5", "2,5; -3", "2,5 ; -3"},
    };
    const QLocale saved;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString two = QString::fromLatin1(c.two);
        EXPECT_EQ(rt::numberList({two, "-3"}), QString::fromLatin1(c.after));
        EXPECT_EQ(rt::numberList({two, "-3"}, rt::ListSpacing::Around), QString::fromLatin1(c.around));
        EXPECT_EQ(rt::numberList({two}), two);
        EXPECT_EQ(rt::numberList({}), "");
    }
    QLocale::setDefault(saved);
}

} // namespace
