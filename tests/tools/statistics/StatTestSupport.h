#pragma once
// Helpers of the statistics tests: a generator that returns the values it is given, and the
// tool window fixture.
#include "kit/ScriptedRandom.h"
#include "kit/ToolTest.h"

#include <QApplication>
#include <QListWidget>
#include <ostream>
#include <gtest/gtest.h>

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '{' << texts.join("|").toStdString() << '}'; }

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

} // namespace stattest
