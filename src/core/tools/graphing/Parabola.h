#pragma once
// The parabola y = ax^2 + bx + c as the parabola graph draws it: vertex form, vertex, axes
// centred on the vertex, the 400-point curve and the x-intercepts. Every step raises the
// run-time error the window reports (Overflow, Division by zero) instead of giving inf or NaN.
#include "tools/graphing/GraphCalc.h"

#include <QString>
#include <gmpxx.h>

namespace parabola {

// Chart rows; columns x and y of the curve, then x and y of the test-point series.
using Grid = graphing::ChartGrid;
using Axes = graphing::AxisRange;

inline constexpr int kRows = 400;

// A coefficient as the window read it: the double its steps in doubles run on (they raise the
// errors), and the exact value its text spells ("1/3" is one third) the results are worked out
// on. From a double alone, the exact value is the shortest decimal that reads back as it.
struct Entry {
    Entry(double x);
    Entry(double x, const mpq_class& exactValue) : value(x), exact(exactValue) {}
    double value;
    mpq_class exact;
};

// y = a(x + h)^2 + k with h and k rounded to 3 places, and its text for More Info.
struct VertexForm {
    double h = 0;
    double k = 0;
    QString text;
};
VertexForm vertexForm(const Entry& a, const Entry& b, const Entry& c);
// The More Info text that shows the vertex form.
QString moreInfo(const VertexForm& form);

// The vertex, unrounded, and its text "( x , y )" rounded to 3 places.
struct Vertex {
    double x = 0;
    double y = 0;
    QString text;
};
Vertex vertex(const Entry& a, const Entry& b, const Entry& c);

// Both axes centred on the vertex with half-width n, each bound a 16-bit whole number.
Axes axes(const Vertex& v, int n);

// y on the curve at x.
double valueAt(double a, double b, double c, double x);

// The curve from xv - 20 in steps of 0.1 (x held in single precision), and in every row the
// test-point series parked at (xmax + 10, ymax + 10), outside the axes.
Grid curve(double a, double b, double c, double xv, const Axes& axes);

// The text under the chart: "No  x-intercepts", one intercept, or both. Which of them is decided
// on the coefficients exactly as typed: a parabola touching the axis at 0.35 has one.
QString xIntercepts(const mpq_class& a, const mpq_class& b, const mpq_class& c);
QString xIntercepts(double a, double b, double c);

// The coefficient texts of y = a(x + h)^2 + k, rounded to 4 places.
struct Coefficients {
    QString a;
    QString b;
    QString c;
};
Coefficients fromVertexForm(const Entry& a, const Entry& h, const Entry& k);

} // namespace parabola
