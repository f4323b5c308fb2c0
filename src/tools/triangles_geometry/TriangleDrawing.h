#pragma once
// The picture of a triangle window: fixed lines and the marker labels that name the sides and
// corners. Positions are in twips from the frame's top left corner.
#include <QFrame>
#include <QLine>
#include <QPoint>
#include <array>
#include <vector>

class QLabel;

// The marker labels of one triangle: sides a, b, c and the corners opposite them.
struct TriangleMarkers {
    QLabel* a;
    QLabel* b;
    QLabel* c;
    QLabel* A;
    QLabel* B;
    QLabel* C;
};

class TriangleDrawing : public QFrame {
    Q_OBJECT
public:
    explicit TriangleDrawing(QWidget* parent = nullptr);

    // A right triangle: leg a upright on the left, leg b along the bottom, the right angle C
    // between them (marked by a small square), A at the right end of b, B at the top of a.
    TriangleMarkers addRightTriangle();
    // Any triangle: B at the top, C lower left, A lower right; a on the left, b the base.
    TriangleMarkers addAnyTriangle();

    void addLine(int x1, int y1, int x2, int y2);
    // A small marker label with its top left corner at (left, top).
    QLabel* addMarker(const QString& name, const QString& text, int left, int top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The six markers lblPSA, lblPSB, lblPSC, lblPAA, lblPAB, lblPAC at these places.
    TriangleMarkers addMarkers(const std::array<QPoint, 6>& at);

    std::vector<QLine> m_lines;
};
