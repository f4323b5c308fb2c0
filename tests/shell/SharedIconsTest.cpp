// The style's standard icons are made once and shared by every child window's title bar and
// every calendar, rather than read from their picture files again for each.
#include "kit/Kit.h"

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QStyle>
#include <gtest/gtest.h>

TEST(SharedIcons, StandardIconsAreMadeOnceForEveryWindow)
{
    kit::App app;
    QStyle* style = QApplication::style();
    for (QStyle::StandardPixmap icon : {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton,
                                        QStyle::SP_TitleBarMaxButton, QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight}) {
        SCOPED_TRACE(int(icon));
        const QIcon first = style->standardIcon(icon, nullptr, &app.main());
        EXPECT_FALSE(first.isNull());
        EXPECT_EQ(style->standardIcon(icon, nullptr, app.main().area()).cacheKey(), first.cacheKey());
    }
    // A window laid out right to left gets the arrows that point its way.
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    EXPECT_NE(style->standardIcon(QStyle::SP_ArrowBack, nullptr, &rightToLeft).cacheKey(),
              style->standardIcon(QStyle::SP_ArrowBack, nullptr, &app.main()).cacheKey());
}
