#pragma once
// A text box that takes a number: select-all on focus, the window's key pipeline on each typed
// or pasted character, the edit commands kept in step on mouse release, Enter pressing the
// default button.
#include "shell/KeyFilteredBox.h"

#include <QLineEdit>

class NumericBox : public QLineEdit, public KeyFilteredBox {
    Q_OBJECT
public:
    explicit NumericBox(QWidget* parent = nullptr);

    // Whether focus-in also runs SetEditState (some windows do).
    void setEditStateOnFocus(bool on) { m_editStateOnFocus = on; }

    void pasteText(const QString& text) override;

signals:
    // Enter was pressed in the box: the window presses its default button.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool m_editStateOnFocus = false;
};
