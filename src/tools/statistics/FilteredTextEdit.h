#pragma once
// A multi-line text box with a key filter on each typed character (the filter may change the
// key or drop it by setting it to 0), its whole text selected when it gets the focus, and the
// edit commands kept in step on mouse release. Pasted text is not filtered.
#include <QPlainTextEdit>
#include <functional>

class FilteredTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using KeyFilter = std::function<void(int& keyAscii)>;
    explicit FilteredTextEdit(QWidget* parent = nullptr);
    void setFilter(KeyFilter filter) { m_filter = std::move(filter); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    KeyFilter m_filter;
};
