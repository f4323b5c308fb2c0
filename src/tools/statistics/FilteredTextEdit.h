#pragma once
// A multi-line text box with a key pipeline on each typed or pasted character, its whole text
// selected when it gets the focus, and the edit commands kept in step on mouse release.
#include "shell/KeyFilteredBox.h"

#include <QPlainTextEdit>

class FilteredTextEdit : public QPlainTextEdit, public KeyFilteredBox {
    Q_OBJECT
public:
    explicit FilteredTextEdit(QWidget* parent = nullptr);

    void pasteText(const QString& text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Every paste and drop of the text edit comes here.
    void insertFromMimeData(const QMimeData* source) override;
};
