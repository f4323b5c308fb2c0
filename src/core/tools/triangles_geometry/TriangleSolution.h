#pragma once
// What a triangle calculation hands back to its window: a refusal, the wish to show the list of
// accepted inputs, or the value of every box it writes. Pure: no widgets, no dialogs.
#include <QString>
#include <QStringList>
#include <vector>

namespace tri {

// The triangle tools turn degrees into radians and back with this pi.
inline constexpr double kPi = 3.14159265;

// The value a calculation writes into one box.
struct BoxValue {
    enum Kind { Untouched, Side, Angle };
    Kind kind = Untouched;
    double side = 0;
    float angle = 0;
    bool computed = false;

    static BoxValue ofSide(double value, bool computed = false);
    static BoxValue ofAngle(float value, bool computed = false);
};

struct Solution {
    QString refusal;              // a sentence refusing the input; nothing is written
    bool showHelp = false;        // the pattern of given boxes is not one the tool accepts
    QString code;                 // the case the calculation chose (and its combination)
    std::vector<BoxValue> boxes;  // in box order

    bool solved() const { return refusal.isEmpty() && !showHelp; }
    static Solution refuse(const QString& sentence);
    static Solution help();
};

// A box is given when it holds any text at all, blanks included.
inline bool given(const QString& text) { return !text.isEmpty(); }
int countGiven(const QStringList& texts, int first, int count);

// Written back rounded (halves to even): sides to `places`, as the decimal each double reads as
// (0.0015 is a half), angles to 2 places in single precision.
QString sideText(double value, int places = 3);
QString angleText(float value);
QString boxText(const BoxValue& value, int sidePlaces);

// The degree sign that follows angles in messages and labels.
QString degreeSign();

// The sentence of the any-triangle and similar-triangle windows for values no triangle can have.
QString impossibleValues();

// Degrees and radians with the triangle tools' pi, computed as the tools compute them.
inline double radians(double degrees) { return degrees * kPi / 180; }

} // namespace tri
