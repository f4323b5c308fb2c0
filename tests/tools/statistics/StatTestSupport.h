#pragma once
// Helpers of the statistics tests: a generator that returns the values it is given, and the
// tool window fixture.
#include "kit/ScriptedRandom.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <algorithm>
#include <ostream>
#include <gtest/gtest.h>

namespace stattest {

using kit::ScriptedRandom;

// A value that gives the face f (1 to 6) of a die.
inline double faceDraw(int f) { return (f - 1 + 0.5) / 6; }

// A tool window fixture with the lists and focus the statistics tests read.
class ToolTest : public kit::ToolTest {
protected:
    using kit::ToolTest::ToolTest;
    QStringList items(const QString& list)
    {
        QStringList out;
        auto* l = kit::find<QListWidget>(w, list);
        for (int i = 0; l && i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // The focus widget's objectName.
    QString focused() const;
};

inline QString ToolTest::focused() const
{
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

// Where a one-line label draws its text, in the coordinates of `window`.
inline QRect labelTextRect(const QLabel* label, const QWidget* window)
{
    const QFontMetrics metrics(label->font());
    const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QRect local = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, inside);
    return QRect(label->mapTo(window, local.topLeft()), local.size());
}

// A label's text shows whole across: inside the label and inside the window.
inline testing::AssertionResult showsWhole(const QLabel* label, const QWidget* window)
{
    const QRect text = labelTextRect(label, window);
    const int left = label->mapTo(window, QPoint(0, 0)).x(), right = left + label->width() - 1;
    if (text.left() >= std::max(left, 0) && text.right() <= std::min(right, window->rect().right()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << label->objectName().toStdString() << " \"" << label->text().toStdString()
                                       << "\" drawn at x " << text.left() << ".." << text.right() << " in a label at "
                                       << left << ".." << right << ", window 0.." << window->rect().right();
}

} // namespace stattest
