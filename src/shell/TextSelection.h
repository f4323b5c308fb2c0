#pragma once
// The selected text of a control, whatever kind of text box it is (a line edit, a multi-line box,
// a combo box's edit, the text of a date box), and a watch that follows the selection of the
// control the Edit commands work on.
#include <QKeySequence>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace textselection {

// The edit that holds the control's text: the control itself, or the edit inside a combo box or
// a date box; null for a control with no text to select (a button, a list, a fixed choice).
QWidget* textOf(QWidget* control);
// Whether the text of the control is the control's own (a line edit, a multi-line box) rather
// than an edit inside it that the control keeps in step with itself (a date box).
inline bool isOwnText(QWidget* control) { return textOf(control) == control; }
// The selected text; false for a control with no text to select.
bool selected(QWidget* control, QString& text);
// Whether the control's text takes edits (a read-only result box does not).
bool editable(QWidget* control);
// Runs one of the standard edits (cut, paste) as the control's own key for it does.
void pressEditKey(QWidget* control, QKeySequence::StandardKey edit);

} // namespace textselection

// Calls `changed` whenever the selection of the control `current` gives changes (by keys, the
// mouse, code or a screen reader) and whenever that control changes: the focus moved, or the
// owner calls update() as another window becomes the active one.
class SelectionWatch : public QObject {
public:
    SelectionWatch(QObject* parent, std::function<QWidget*()> current, std::function<void()> changed);

    void update();

private:
    std::function<QWidget*()> m_current;
    std::function<void()> m_changed;
    QPointer<QWidget> m_watched;
    QMetaObject::Connection m_connection;
};
