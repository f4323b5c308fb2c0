// Every option button, check box and list of every window: chosen by a screen reader's Toggle
// action or from code, it has the effect a click or a keyboard choice has, and its handler runs
// once (as many messages show).
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// What the user sees and a screen reader reads of each control.
QMap<QString, QString> snapshot(QWidget* window)
{
    QMap<QString, QString> seen;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QStringList state;
        if (!w->isVisibleTo(window)) {
            seen.insert(kit::controlKey(w, window), QStringLiteral("hidden"));
            continue;
        }
        state << (w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        state << QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        state << w->palette().color(w->foregroundRole()).name() << w->palette().color(w->backgroundRole()).name();
        state << w->toolTip() << w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w)) state << label->text();
        if (auto* box = qobject_cast<QLineEdit*>(w)) state << box->text() << QString::number(box->maxLength());
        if (auto* edit = qobject_cast<QTextEdit*>(w)) state << edit->toPlainText();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) state << plain->toPlainText();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) state << button->text() << QString::number(button->isChecked());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            state << combo->currentText() << QString::number(combo->currentIndex()) << QString::number(combo->count());
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            state << QString::number(list->currentRow());
            for (int i = 0; i < list->count(); ++i) state << list->item(i)->text();
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) state << spin->text();
        seen.insert(kit::controlKey(w, window), state.join(u'|'));
    }
    seen.insert(QStringLiteral("(title)"), window->windowTitle());
    return seen;
}

enum class Kind { Option, Check, Combo, List };

struct Choice {
    QString key;
    Kind kind;
    int target = 0;  // the index or row to choose
    QString after;   // an option the user chooses first, which shows the control
};

// The choices a user can make in the window as it opens.
std::vector<Choice> choicesOf(QWidget* window)
{
    std::vector<Choice> choices;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        const QString key = kit::controlKey(w, window);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!button->isCheckable()) continue;
            // An option already chosen cannot be chosen again; a check box goes either way.
            if (button->autoExclusive() || button->group()) {
                if (!button->isChecked()) choices.push_back({key, Kind::Option, 0, {}});
            } else {
                choices.push_back({key, Kind::Check, 0, {}});
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() < 2 && combo->currentIndex() >= 0) continue;
            const int next = combo->currentIndex() + 1;
            choices.push_back({key, Kind::Combo, next < combo->count() ? next : combo->currentIndex() - 1, {}});
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            if (list->count() == 0 || (list->count() == 1 && list->currentRow() == 0)) continue;
            const int last = list->count() - 1;
            choices.push_back({key, Kind::List, list->currentRow() == last ? 0 : last, {}});
        }
    }
    return choices;
}

// As the user does it: a click, a choice from the drop-down by the keyboard, a click on an item.
void chooseAsUser(QWidget* control, const Choice& choice)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
        button->click();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, choice.target > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        QListWidgetItem* item = list->item(choice.target);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }
    kit::settle();
}

// As assistive technology or a program does it: the Toggle action, or the current index set.
void chooseFromCode(QWidget* control, const Choice& choice)
{
    if (qobject_cast<QAbstractButton*>(control)) {
        kit::toggleAccessibly(control);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(choice.target);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(choice.target);
    }
    kit::settle();
}

struct Outcome {
    QMap<QString, QString> seen;
    QStringList messages;
};

class ChoiceRun {
public:
    ChoiceRun(kit::App& app, const QString& windowClass) : m_app(app), m_class(windowClass) {}

    // A fresh window with a fresh settings store, the choice made one way, what then shows.
    Outcome run(const Choice& choice, bool asUser)
    {
        m_app.main().area()->closeAllSubWindows();
        kit::settle();
        kit::clearSettings();
        QPointer<ModuleWindow> window = OpenWindow(m_class);
        kit::settle();
        m_app.dialogs().clear();
        Outcome outcome;
        if (!window) return outcome;
        QWidget* control = kit::controlWithKey(window, choice.key);
        if (!control) {
            ADD_FAILURE() << "no control " << choice.key.toStdString();
            return outcome;
        }
        if (!choice.after.isEmpty()) {
            chooseAsUser(kit::controlWithKey(window, choice.after), {choice.after, Kind::Option, 0, {}});
            m_app.dialogs().clear();
        }
        if (asUser)
            chooseAsUser(control, choice);
        else
            chooseFromCode(control, choice);
        if (window) outcome.seen = snapshot(window);
        outcome.messages = m_app.dialogs().messageTexts();
        return outcome;
    }

private:
    kit::App& m_app;
    QString m_class;
};

class EveryChoice : public ::testing::TestWithParam<int> {};

TEST_P(EveryChoice, FromCodeAsByTheUser)
{
    const int module = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    kit::App app;
    for (const QString& windowClass : findModule(module)->windows) {
        kit::clearSettings();
        QPointer<ModuleWindow> probe = OpenWindow(windowClass);
        ASSERT_TRUE(probe) << windowClass.toStdString();
        kit::settle();
        std::vector<Choice> choices = choicesOf(probe);
        // Lists and check boxes that an option shows (a frame of its own) are chosen there too.
        QSet<QString> known;
        for (const Choice& c : choices) known.insert(c.key);
        const std::vector<Choice> options = choices;
        for (const Choice& option : options) {
            if (option.kind != Kind::Option) continue;
            app.main().area()->closeAllSubWindows();
            kit::settle();
            kit::clearSettings();
            QPointer<ModuleWindow> shown = OpenWindow(windowClass);
            if (!shown) continue;
            chooseAsUser(kit::controlWithKey(shown, option.key), option);
            if (!shown) continue;
            for (Choice c : choicesOf(shown)) {
                if (c.kind == Kind::Option || known.contains(c.key)) continue;
                known.insert(c.key);
                c.after = option.key;
                choices.push_back(c);
            }
        }
        ChoiceRun runs(app, windowClass);
        for (const Choice& choice : choices) {
            SCOPED_TRACE((windowClass + QStringLiteral(": ") + choice.key + QStringLiteral(" to ") +
                          QString::number(choice.target)).toStdString());
            const Outcome byUser = runs.run(choice, true);
            const Outcome fromCode = runs.run(choice, false);
            EXPECT_EQ(fromCode.messages, byUser.messages);
            if (fromCode.seen == byUser.seen) continue;
            // What differs between two runs by the user (a random problem, say) is no fault.
            const Outcome again = runs.run(choice, true);
            for (auto it = byUser.seen.begin(); it != byUser.seen.end(); ++it) {
                if (again.seen.value(it.key()) != it.value()) continue;
                EXPECT_EQ(fromCode.seen.value(it.key()).toStdString(), it.value().toStdString())
                    << it.key().toStdString();
            }
            for (const QString& key : fromCode.seen.keys())
                EXPECT_TRUE(byUser.seen.contains(key)) << key.toStdString() << " only when chosen from code";
        }
        app.main().area()->closeAllSubWindows();
        kit::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, EveryChoice, ::testing::Range(1, 68));

} // namespace
