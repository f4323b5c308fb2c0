#include "kit/BoxEntry.h"
#include "kit/ShownMessages.h"

#include "kit/Kit.h"

#include <QAccessible>
#include <QLineEdit>

namespace kit {

const char* entryName(Entry entry)
{
    switch (entry) {
    case Entry::Keys: return "keys";
    case Entry::Paste: return "paste";
    case Entry::Accessibly: return "set text";
    }
    return "";
}

void setAccessibly(QWidget* window, const QString& box, const QString& text)
{
    const UserWay userWay;
    QWidget* control = find(window, box);
    QAccessibleInterface* accessible = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    QAccessibleEditableTextInterface* editable = accessible ? accessible->editableTextInterface() : nullptr;
    if (!editable || !accessible->textInterface()) {
        ADD_FAILURE() << box.toStdString() << " has no editable text interface";
        return;
    }
    editable->replaceText(0, accessible->textInterface()->characterCount(), text);
    settle();
}

bool enter(App& app, QWidget* window, const QString& box, const QString& text, Entry entry)
{
    const UserWay userWay;
    auto* edit = find<QLineEdit>(window, box);
    if (!edit) return false;
    edit->clear();
    settle();
    switch (entry) {
    case Entry::Keys:
        if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'{')) return false;
        retype(window, box, text);
        break;
    case Entry::Paste: paste(window, box, text); break;
    case Entry::Accessibly: setAccessibly(window, box, text); break;
    }
    settle();
    app.dialogs().clear();
    return edit->text() == text;
}

QString notANumber(const QString& caption)
{
    return QStringLiteral("The box \"%1\" does not hold a number. Correct it.").arg(caption);
}

} // namespace kit
