/*
 * Appends what the windows show to a per-process file of JSON lines, each with its module and
 * whether a user could have brought it about, and reads such files back. The second answer rests
 * on a property that an application-wide event filter keeps on each text box. The first UserWay
 * installs that filter, so only boxes polished after it are followed. Both recorders look at the
 * widgets as they are during the call, so they must run while the message or control is still
 * showing.
 */
#include "kit/ShownMessages.h"
#include "shell/ModuleWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

namespace kit {
namespace {

// Handed out by reference so that OpeningModule can save and replace it; 0 means no module is
// being opened.
int& opening()
{
    static int module = 0;
    return module;
}

// The search starts at the widget itself, and a null widget gives null, so the result of
// focusWidget() can be passed in unchecked.
const ModuleWindow* moduleWindowOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const auto* window = qobject_cast<const ModuleWindow*>(widget)) return window;
    return nullptr;
}

// A depth and not a flag, because UserWay objects may nest: when an inner one ends, the depth
// falls from 2 to 1 and the outer one still holds.
int& userWays()
{
    static int depth = 0;
    return depth;
}

// A box without this property reads as false, so a box that is not followed counts as typed.
const char* const kSetDirectly = "tqSetDirectly";

// Follows each box from its first polish on: whether its text was last changed a user's way.
class BoxWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The tqWatched mark keeps a second Polish event from connecting the handlers again.
        if (event->type() == QEvent::Polish && !object->property("tqWatched").toBool()) {
            if (auto* line = qobject_cast<QLineEdit*>(object)) {
                object->setProperty("tqWatched", true);
                // QLineEdit emits textEdited before textChanged for the same edit, and not at all
                // for setText. The box and text noted here let the next handler recognise the
                // edit.
                connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
                    line->setProperty(kSetDirectly, false);
                    m_edited = line;
                    m_editedText = text;
                });
                connect(line, &QLineEdit::textChanged, this, [this, line](const QString& text) {
                    // Keys sent straight to the box that make "12" note "12" first, so the change
                    // matches and stays a user's. A setText("15") after that has no matching note
                    // and, at depth 0, marks the box as set directly.
                    const bool edited = m_edited == line && m_editedText == text;
                    line->setProperty(kSetDirectly, userWays() == 0 && !edited);
                });
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(object)) {
                object->setProperty("tqWatched", true);
                // The multi-line boxes have no textEdited signal, so the depth alone decides for
                // them.
                connect(plain, &QPlainTextEdit::textChanged, this, [plain] { plain->setProperty(kSetDirectly, userWays() == 0); });
            } else if (auto* rich = qobject_cast<QTextEdit*>(object)) {
                object->setProperty("tqWatched", true);
                connect(rich, &QTextEdit::textChanged, this, [rich] { rich->setProperty(kSetDirectly, userWays() == 0); });
            }
        }
        // The filter only observes; true would keep the event from reaching its box.
        return false;
    }

private:
    // Turns null when the box is destroyed, so a later box at the same address is not taken for
    // it.
    QPointer<QLineEdit> m_edited;
    QString m_editedText;
};

} // namespace

UserWay::UserWay()
{
    // Runs once a process, however many UserWay objects follow, and needs the QApplication to
    // exist already, as the filter is installed on it and owned by it.
    static const bool watching = [] {
        qApp->installEventFilter(new BoxWatcher(qApp));
        return true;
    }();
    (void)watching;
    ++userWays();
}

UserWay::~UserWay() { --userWays(); }

bool boxesAsTyped()
{
    // A box that is hidden does not count against the message, since its text is not on show.
    for (const QWidget* widget : QApplication::allWidgets())
        if (widget->property(kSetDirectly).toBool() && widget->isVisible()) return false;
    return true;
}

// The initialiser saves the old number before the body overwrites it, so nested openings unwind in
// reverse order: 12, then 56, then 12 again.
OpeningModule::OpeningModule(int module) : m_previous(opening()) { opening() = module; }
OpeningModule::~OpeningModule() { opening() = m_previous; }

int moduleShowing()
{
    if (opening() != 0) return opening();
    if (const ModuleWindow* focused = moduleWindowOf(QApplication::focusWidget())) return focused->moduleNumber();
    // Holds module numbers and not windows, so two windows of the same module still count as one
    // module.
    QSet<int> open;
    for (const QWidget* widget : QApplication::allWidgets())
        if (const auto* window = qobject_cast<const ModuleWindow*>(widget)) open.insert(window->moduleNumber());
    if (open.size() == 1) return *open.cbegin();
    for (const QWidget* widget : QApplication::topLevelWidgets())
        for (const QMdiArea* area : widget->findChildren<QMdiArea*>())
            if (const QMdiSubWindow* sub = area->activeSubWindow())
                if (const ModuleWindow* window = moduleWindowOf(sub->widget())) return window->moduleNumber();
    return 0;
}

QString shownMessagesFolder() { return qEnvironmentVariable("TQ_SHOWN_MESSAGES"); }

namespace {

void append(const QJsonObject& line)
{
    const QString folder = shownMessagesFolder();
    QDir().mkpath(folder);
    // A file per process: test programs running side by side never write into one file.
    QFile file(QDir(folder).filePath(QStringLiteral("%1.jsonl").arg(QApplication::applicationPid())));
    if (!file.open(QIODevice::Append)) return;
    // Compact JSON writes a line break inside a text as an escape, so each object stays on one
    // line and the reader can split at '\n'.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace

void recordShownMessage(const QString& title, const QString& text)
{
    if (shownMessagesFolder().isEmpty()) return;
    append({{QStringLiteral("module"), moduleShowing()},
            {QStringLiteral("title"), title},
            {QStringLiteral("text"), text},
            {QStringLiteral("typed"), boxesAsTyped()}});
}

// Takes the module from the control's own window, not from moduleShowing(), so focus elsewhere
// does not matter.
void recordShownText(const QWidget& control, const QString& text)
{
    const ModuleWindow* window = moduleWindowOf(&control);
    if (!window || !control.isVisible() || shownMessagesFolder().isEmpty()) return;
    // Texts without a Latin letter, such as "3.5", are left out as bare values.
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    if (!text.contains(letter)) return;
    const bool typed = boxesAsTyped();
    // Tests read the same texts many times over: each is written once.
    static QSet<QString> written;
    // The typed state is in the key, so a text seen both ways gets two lines. The text goes in
    // last, so a "%1" inside it is not replaced by a later arg().
    const QString key = QStringLiteral("%1|%2|%3").arg(window->moduleNumber()).arg(typed).arg(text);
    if (written.contains(key)) return;
    written.insert(key);
    append({{QStringLiteral("module"), window->moduleNumber()},
            {QStringLiteral("text"), text},
            {QStringLiteral("typed"), typed},
            {QStringLiteral("window"), true}});
}

std::vector<ShownMessage> readShownMessages(const QString& folder)
{
    std::vector<ShownMessage> messages;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.jsonl")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            // Skips the empty piece after the last line break, and also a line that does not parse
            // as an object.
            if (object.isEmpty()) continue;
            // The two recorders write different keys: a window text has no title and reads as "",
            // and a message box has no "window" and reads as false.
            messages.push_back({object.value(QStringLiteral("module")).toInt(), object.value(QStringLiteral("title")).toString(),
                                object.value(QStringLiteral("text")).toString(), object.value(QStringLiteral("typed")).toBool(true),
                                object.value(QStringLiteral("window")).toBool(false)});
        }
    }
    return messages;
}

} // namespace kit
