#pragma once
// A filled shape drawn on a window: an oval, a circle or a rounded rectangle in one colour, with
// a thin dark outline. Mouse events pass through to what lies beneath.
#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Oval, Circle, RoundedRectangle };
    ShapeWidget(const QString& name, Kind kind, const QColor& fill, QWidget* parent);

    QColor fillColour() const { return m_fill; }
    void setFillColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QColor m_fill;
};
