// A closed tool window leaves nothing behind: after each window of a module is opened as the
// menu opens it and closed as File > Close closes it, the main window, the application and the
// set of top-level widgets hold exactly what they held before. A picture on a button or in a title
// bar is the same picture in every window of its kind: Qt caches its scaled and greyed copies
// application-wide under the picture's identity, so one drawn afresh per window outlives it. Likewise
// the style draws a window's controls with the palettes the last window of its kind drew with: the
// style caches the faces of buttons, boxes and frames under the palette's identity, so a palette
// new to every window would leave its pictures (and Qt their cache keys) behind.
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using Census = QMap<QString, int>;

QString describe(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1String(" \"") + object->objectName()
           + QLatin1Char('"');
}

// Every object of the main window, every child of the application and every top-level widget,
// counted by class and name.
Census census(kit::App& app)
{
    Census counts;
    for (const QObject* object : app.main().findChildren<QObject*>()) ++counts[QLatin1String("main: ") + describe(object)];
    for (const QObject* object : qApp->children()) ++counts[QLatin1String("application: ") + describe(object)];
    for (const QWidget* widget : QApplication::topLevelWidgets())
        ++counts[QLatin1String("top level: ") + describe(widget)];
    return counts;
}

QStringList leftOver(const Census& before, const Census& after)
{
    QStringList extra;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (it.value() > before.value(it.key())) extra << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value() - before.value(it.key()));
    return extra;
}

using Pictures = QMap<QString, qint64>;

// The identity of every button picture and title-bar picture of the open tool windows, by name.
Pictures pictures(kit::App& app)
{
    Pictures found;
    for (const QMdiSubWindow* sub : app.main().area()->subWindowList()) {
        const QString window = sub->widget()->objectName();
        if (!sub->windowIcon().isNull())
            found[window + QLatin1String(" title bar")] = sub->windowIcon().pixmap(QSize(16, 16)).cacheKey();
        for (const QAbstractButton* button : sub->widget()->findChildren<QAbstractButton*>())
            if (!button->icon().isNull())
                found[window + QLatin1Char('.') + button->objectName()] = button->icon().pixmap(button->iconSize()).cacheKey();
    }
    return found;
}

// Beneath the program's style while it lives: notes the identity of the palette of every control
// face drawn, of the kinds whose pictures the style caches.
class PaletteRecorder : public QProxyStyle {
public:
    PaletteRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        m_program = qobject_cast<QProxyStyle*>(QApplication::style());
        if (m_program) m_program->setBaseStyle(this);
    }
    // Puts the program's style back on a style of its own, which deletes this one.
    static void remove(PaletteRecorder* recorder)
    {
        if (QProxyStyle* program = recorder->m_program)
            program->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        else
            delete recorder;
    }
    bool installed() const { return m_program; }

    QSet<qint64> take() { return std::exchange(m_drawn, {}); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        note(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        note(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        note(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    void note(const QStyleOption* option) const
    {
        static const QSet<int> cachedKinds = {
            QStyleOption::SO_Button,  QStyleOption::SO_ComboBox,    QStyleOption::SO_SpinBox,
            QStyleOption::SO_GroupBox, QStyleOption::SO_Slider,     QStyleOption::SO_ToolButton,
            QStyleOption::SO_Frame,   QStyleOption::SO_Tab,         QStyleOption::SO_ProgressBar,
            QStyleOption::SO_Header,  QStyleOption::SO_TitleBar};
        if (option && cachedKinds.contains(option->type)) m_drawn.insert(option->palette.cacheKey());
    }

    QPointer<QProxyStyle> m_program;
    mutable QSet<qint64> m_drawn;
};

using RecorderInstalled = std::unique_ptr<PaletteRecorder, decltype(&PaletteRecorder::remove)>;

void open(kit::App& app, const ModuleRow& row, const QString& windowClass)
{
    if (windowClassToOpen(row.number) == windowClass)
        app.open(row.number);
    else
        OpenWindow(windowClass);
    kit::settle();
}

void close(kit::App& app)
{
    app.main().mnuFileClose_Click();
    kit::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void openAndClose(kit::App& app, const ModuleRow& row, const QString& windowClass)
{
    open(app, row, windowClass);
    close(app);
}

class WindowLifetime : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
    }
    // Runs the check on each window of the module (both of a switchable pair) in one main window.
    template <class Check>
    void forEachWindow(Check check)
    {
        const ModuleRow& row = *findModule(GetParam());
        kit::App app;
        for (const QString& windowClass : row.windows) {
            SCOPED_TRACE(windowClass.toStdString());
            check(app, row, windowClass);
        }
    }
};

TEST_P(WindowLifetime, ClosedWindowLeavesNothingBehind)
{
    forEachWindow([](kit::App& app, const ModuleRow& row, const QString& windowClass) {
        // The first opening may make what every later one shares (a font, a style's cache).
        openAndClose(app, row, windowClass);
        const Census before = census(app);
        for (int i = 0; i < 3; ++i) openAndClose(app, row, windowClass);
        EXPECT_TRUE(app.main().area()->subWindowList().isEmpty());
        const QStringList extra = leftOver(before, census(app));
        EXPECT_TRUE(extra.isEmpty()) << extra.join(QLatin1Char('\n')).toStdString();
    });
}

TEST_P(WindowLifetime, PicturesAreSharedWithTheNextWindow)
{
    forEachWindow([](kit::App& app, const ModuleRow& row, const QString& windowClass) {
        open(app, row, windowClass);
        const Pictures first = pictures(app);
        close(app);
        open(app, row, windowClass);
        const Pictures second = pictures(app);
        close(app);
        EXPECT_EQ(second.keys(), first.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            EXPECT_EQ(second.value(it.key()), it.value()) << it.key().toStdString() << " is drawn afresh for each window";
    });
}

TEST_P(WindowLifetime, StylePicturesServeTheNextWindow)
{
    forEachWindow([](kit::App& app, const ModuleRow& row, const QString& windowClass) {
        const RecorderInstalled recorder(new PaletteRecorder, &PaletteRecorder::remove);
        ASSERT_TRUE(recorder->installed());
        const auto drawnBy = [&] {
            open(app, row, windowClass);
            if (QMdiSubWindow* sub = app.main().area()->activeSubWindow()) sub->grab();
            close(app);
            return recorder->take();
        };
        const QSet<qint64> first = drawnBy();
        const QSet<qint64> fresh = drawnBy() - first;
        EXPECT_TRUE(fresh.isEmpty()) << fresh.size() << " palettes of the second window are new";
    });
}

INSTANTIATE_TEST_SUITE_P(EveryModule, WindowLifetime, ::testing::Range(1, 68));

} // namespace
