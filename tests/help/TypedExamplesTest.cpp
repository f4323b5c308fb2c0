// What a page tells a student to type can be typed: each value of its worked example, and each
// value it sets as typed input (<kbd>), typed key by key into the boxes of its windows, stands in
// the box as the page writes it. A box's key filter that drops a character (the "e" of 1e300, the
// sign of -5) fails the page.
#include "HelpFile.h"
#include "WindowTour.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QFile>
#include <QPointer>
#include <QAbstractButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <gtest/gtest.h>

namespace helpfile {
namespace {

QString pageSource(int module)
{
    QFile source(QStringLiteral(TQ_HELP_SOURCE "/modules/%1.html").arg(module, 2, 10, QLatin1Char('0')));
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

// The values a page sets as what the student types: <kbd>1e300</kbd>.
QStringList typedValues(const QString& page)
{
    static const QRegularExpression kbd(QStringLiteral("<kbd>(.*?)</kbd>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList values;
    for (const QRegularExpressionMatch& m : kbd.globalMatch(page))
        values << QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText();
    return values;
}

// A box keeps what was typed when it shows every character, a letter perhaps turned to a capital
// (a code box writes capitals, a symbol box "Na" for "na").
bool keeps(const QString& shown, const QString& typed) { return shown.compare(typed, Qt::CaseInsensitive) == 0; }

TEST(TypedValues, AreTheTextsMarkedAsTyped)
{
    EXPECT_EQ(typedValues(QStringLiteral("such as <kbd>1e300</kbd> or <kbd>-5</kbd>; not 7")), (QStringList{"1e300", "-5"}));
    EXPECT_EQ(typedValues(QStringLiteral("<kbd>a &lt; b</kbd>")), QStringList{"a < b"});
    EXPECT_TRUE(keeps(QStringLiteral("CAT"), QStringLiteral("cat")));
    EXPECT_FALSE(keeps(QStringLiteral("1300"), QStringLiteral("1e300")));
}

class TypedExamples : public testing::TestWithParam<int> {};

// The "@example" lines of a page, as steps ("type", "click", "expect", ...).
std::vector<tour::Step> exampleLines(const QString& page)
{
    std::vector<tour::Step> lines;
    for (const QString& line : page.split(u'\n'))
        if (line.startsWith(QLatin1String("@example "))) lines.push_back(tour::stepOf(line.mid(9)));
    return lines;
}

// Each "@example type" step, played in turn with the rest of the example, leaves its box holding
// the text the page writes: the characters before a key such as {ENTER}, when the key is pressed.
// A box that turns what was typed into something else (a part above 255 set to 255) stands as
// the page's next line says, "expect" that box.
TEST_P(TypedExamples, StandInTheirBoxesAsThePageWritesThem)
{
    const int module = GetParam();
    const std::vector<tour::Step> lines = exampleLines(pageSource(module));
    kit::clearSettings();
    kit::App app;
    ModuleWindow* window = app.open(module);
    ASSERT_TRUE(window);
    for (size_t i = 0; i < lines.size(); ++i) {
        const tour::Step& step = lines[i];
        if (step.verb != QLatin1String("type")) {
            if (step.verb == QLatin1String("click") || step.verb == QLatin1String("choose")) window = tour::play(app, window, {step});
            ASSERT_TRUE(window) << "the window closed at " << step.verb.toStdString() << ' ' << step.control.toStdString();
            continue;
        }
        const qsizetype key = step.text.indexOf(u'{');
        const QString typed = step.text.left(key);
        kit::retype(window, step.control, typed);
        QString written = typed;
        if (i + 1 < lines.size() && lines[i + 1].verb == QLatin1String("expect") && lines[i + 1].control == step.control)
            written = lines[i + 1].text;
        const QString shown = kit::text(window, step.control);
        EXPECT_TRUE(keeps(shown, written)) << "typing " << typed.toStdString() << " into " << step.control.toStdString()
                                           << " leaves " << shown.toStdString();
        if (key >= 0) kit::type(window, step.control, step.text.mid(key));
    }
}

// True when a box of the window, as it opens, after its worked example (which may choose a
// shape that shows the boxes) or after one of its options is chosen, shows the value whole once it
// is typed there; else what each box showed.
bool aBoxKeeps(kit::App& app, ModuleWindow& window, const QString& value, QStringList& seen)
{
    const QPointer<ModuleWindow> stays(&window);
    const auto tryBoxes = [&] {
        for (const QString& box : tour::typingBoxes(window)) {
            kit::retype(&window, box, value);
            const QString shown = kit::text(&window, box);
            if (keeps(shown, value)) return true;
            seen << box + QStringLiteral(": ") + shown;
        }
        return false;
    };
    if (tryBoxes()) return true;
    if (tour::play(app, &window, tour::exampleSteps(window.moduleNumber())) != &window || !stays) return false;
    if (tryBoxes()) return true;
    QStringList options;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if ((qobject_cast<const QRadioButton*>(button) || button->isCheckable()) && !button->objectName().isEmpty())
            options << button->objectName();
    for (const QString& option : std::as_const(options)) {
        if (!kit::visible(&window, option) || !kit::enabled(&window, option)) continue;
        kit::click(&window, option);
        if (tryBoxes()) return true;
    }
    return false;
}

// Each value the page marks as typed stands whole in a box of the module's windows (the window the
// menu opens and those behind its buttons) when typed there.
TEST_P(TypedExamples, MarkedOnThePageStandWholeInABoxOfTheirWindows)
{
    const int module = GetParam();
    QStringList values = typedValues(pageSource(module));
    values.removeDuplicates();
    if (values.isEmpty()) return;
    const std::vector<tour::Reached> windows = tour::windowsBehindButtons(module);
    QStringList refused;
    for (const QString& value : std::as_const(values)) {
        QStringList seen;
        const bool kept = std::any_of(windows.cbegin(), windows.cend(), [&](const tour::Reached& reached) {
            kit::clearSettings();
            kit::App app;
            ModuleWindow* window = tour::openWindow(app, module, reached);
            return window && aBoxKeeps(app, *window, value, seen);
        });
        seen.removeDuplicates();
        if (!kept) refused << QStringLiteral("%1 (%2)").arg(value, seen.join(QStringLiteral(", ")));
    }
    EXPECT_TRUE(refused.isEmpty()) << "module " << module << "'s page gives values no box of its windows takes as typed:\n  "
                                   << refused.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modules, TypedExamples, testing::ValuesIn(moduleNumbers()),
                         [](const testing::TestParamInfo<int>& module) { return std::to_string(module.param); });

} // namespace
} // namespace helpfile
