#pragma once
// Plane vector arithmetic of the vector tool: conversions between polar and component form, the
// four operations with their result text, and the chart's data. No widgets.
#include <QString>
#include <QVector>

namespace vec {

// Angle in degrees of (x, y), in [0, 360).
double quadrantAngle(double x, double y);

struct Components {
    double x = 0;
    double y = 0;
};
struct Polar {
    double r = 0;
    double a = 0;
};
// Components rounded to 12 places, so 5 at 90 degrees is exactly (0, 5).
Components toComponents(double r, double degrees);
Polar toPolar(double x, double y);

// The window's vectors: V1, V2 as last read and, in the third set, their resultant (the sum, or
// the difference after Subtract), whichever operation read them.
struct VectorState {
    double R1 = 0, A1 = 0, X1 = 0, Y1 = 0;
    double R2 = 0, A2 = 0, X2 = 0, Y2 = 0;
    double R3 = 0, A3 = 0, X3 = 0, Y3 = 0;
};

enum class Op { Add, Subtract, Dot, Cross };

// The two numbers typed for each vector: magnitude and angle (polar) or x and y (component).
struct Typed {
    double v1First = 0, v1Second = 0;
    double v2First = 0, v2Second = 0;
};

// Runs an operation on the typed vectors and returns the result text. Values are stored in the
// state as they are computed, so an operation that raises part-way keeps what it had stored.
QString operate(VectorState& s, Op op, bool polar, const Typed& typed);
// V1 in both forms.
QString convert(VectorState& s, bool polar, double first, double second);

// The chart of a sum or difference: 2 rows of 5 (x, y) pairs, one pair per segment: origin to
// V1, origin to V2, origin to R, V1's tip to R, V2's tip to R.
QVector<QVector<double>> chartGrid(const VectorState& s);
// Both axes run from -m to m: 1.2 times the largest size of any component, to 1 place.
double chartRange(const VectorState& s);

} // namespace vec
