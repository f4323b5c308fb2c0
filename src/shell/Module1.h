#pragma once
// Routines and globals shared by every tool window and the main window. The number routines
// themselves live in the runtime layer (platform/NumberRoutines.h).
#include "platform/NumberRoutines.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

class QWidget;

// Set by FractVal when the typed fraction had a zero denominator.
extern bool blnZeroDenom;
// Data grid of the regression chart: one row per point (x, y, x, predicted y).
extern QVector<QVector<double>> dblRegChart;
// One-shot flags: the graph being opened starts in slope-intercept / standard form.
extern bool blnFromESL;
extern bool blnFromLinear;
// The text the next More Info window shows (lines separated by CR LF).
extern QString strMoreInfo;
// Saved foreground and background colours of the colour tool.
extern std::array<int16_t, 3> intFG;
extern std::array<int16_t, 3> intBG;
extern bool blnBGDefault;

// Version of the program and the line the status bar shows when no tool is active.
QString VersionText();
QString VersionLine();

void SetEditState();
// Keeps digits, "." and backspace; any other key code becomes 0.
void DigitsOnly(int& keyAscii);
// The key filter most number boxes use: keeps the digits, backspace and the characters of
// `extra`; any other key code becomes 0. DigitsOnly is KeepOnly(key, ".").
void KeepOnly(int& keyAscii, const char* extra);
// A number or a fraction "a/b". Shows "Invalid fraction" or the zero-denominator message and
// returns 0 in those cases; *valid (when given) tells the caller whether a value was read.
double FractVal(const QString& text, bool* valid = nullptr);
void ArrangeForms();
void ShowFormTag();
void ShowVersionMsg();
// Drops a second decimal point, whether the text shows it as "." or as the locale's separator.
void OneDecPt(int& keyAscii, const QString& text);
// The decimal key reaches the key filters as ".": the "." key, the keypad's decimal key, and
// the locale's own separator key ("," in German). DecimalKeyOut then types what the filters
// kept of it as the locale's separator, so the box shows what results show.
void DecimalKeyIn(int& keyAscii, bool keypad);
void DecimalKeyOut(int& keyAscii);
void CenterForm();
// Moves a child window to half the free width across and 1/heightDivisor of the free height
// down (a third unless told otherwise), keeping its size.
void CentreChild(QWidget* child, int heightDivisor = 3);
