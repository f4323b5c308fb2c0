#pragma once
// An up-down control beside a box: its arrows, and Up and Down in the box, step the whole number
// in the box by one within a range and write it back, which runs the box's change handler as
// typing does. The arrows are no Tab stops: the box is the control the keyboard reaches.
#include <QWidget>

class QLineEdit;
class QToolButton;

class UpDown : public QWidget {
    Q_OBJECT
public:
    // The arrows are named after the control: "<name>Up" and "<name>Down".
    UpDown(const QString& name, QLineEdit* buddy, int minimum, int maximum, const QString& tooltip, QWidget* parent);

    void stepBy(int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy;
    int m_minimum;
    int m_maximum;
};
