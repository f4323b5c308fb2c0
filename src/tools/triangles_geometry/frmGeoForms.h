#pragma once
// The picture of the shape formulas: one line per shape, its name, a row of dots and the
// formulas of its two main results.
#include "shell/InfoWindow.h"

#include <QImage>
#include <QStringList>

class QLabel;

class frmGeoForms : public InfoWindow {
    Q_OBJECT
public:
    // Shows the picture modally, centred over the area that holds the tool windows.
    static void showFormulas();
    // The picture, 612 by 375 pixels on a transparent background.
    static QImage picture();
    // Each line of the picture as text: "Circle: Circumference = 2πr, Area = πr²".
    static QStringList formulaLines();

private:
    explicit frmGeoForms(QWidget* parent = nullptr);

    QLabel* Image1;
};
