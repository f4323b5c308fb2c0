#pragma once
// A button of the periodic table: its symbol on a plain tile of its background colour, drawn
// in one pass so that a table of 118 of them opens quickly.
#include <QAbstractButton>

class ElementButton : public QAbstractButton {
    Q_OBJECT
public:
    ElementButton(const QString& symbol, QWidget* parent);
    // Times New Roman 14.25 point bold.
    static QFont symbolFont();

protected:
    void paintEvent(QPaintEvent* event) override;
};
