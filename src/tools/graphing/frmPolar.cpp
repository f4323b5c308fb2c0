/*
 * Draws r = a + b sin(ct), or the same with a cosine, from three coefficient boxes. strType holds
 * the chosen form: it is restored from the settings, switched by the SIN / COS button, passed to
 * the curve calculation and saved again. Switching the form or resetting hides the chart, and the
 * next graph press draws a new one.
 */
#include "tools/graphing/frmPolar.h"

#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/BoxReading.h"
#include "tools/graphing/GraphChart.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString kSection = QStringLiteral("Polar");
const QString kKey = QStringLiteral("Type");
}

frmPolar::frmPolar()
    : CurveGraphWindow(66, QStringLiteral("Graphing Polar Functions"), QStringLiteral("frmPolar"),
                       QStringLiteral("   Graphing Polar Equations  (r=a + b SIN (ct), r=a + b COS (ct))"))
{
    setDesignSize(kWidth, 7200);

    lblYeq = addLabel(QStringLiteral("lblYeq"), QStringLiteral("R = "));
    place(lblYeq, 120, kLabelTop, 480, 300);
    addCoefficientBoxes({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, {600, 1860, 3780});
    place(addLabel(QStringLiteral("Label7"), QStringLiteral("+")), 1560, kLabelTop, 240, 300);
    lblSinCos = addLabel(QStringLiteral("lblSinCos"), QStringLiteral("S I N ("));
    lblSinCos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(lblSinCos, 2820, kLabelTop, 900, 300);
    place(addLabel(QStringLiteral("Label6"), QString(QChar(0x03B8))), 4740, kLabelTop, 240, 300);
    place(addLabel(QStringLiteral("Label1"), QStringLiteral(")")), 4980, kLabelTop, 240, 300);

    cmdSinCos = addButton(QStringLiteral("cmdSinCos"), QStringLiteral("&SIN / COS"));
    connect(cmdSinCos, &QPushButton::clicked, this, &frmPolar::cmdSinCos_Click);
    addButtonsAndChart(QStringLiteral("polar"), 5400, {cmdSinCos}, 5700);

    // The form must be known before the first press, because the curve is calculated from it. SIN
    // is the default when no setting is stored.
    strType = polar::formFromSetting(rt::GetSetting(kSection, kKey, QStringLiteral("SIN")));
    lblSinCos->setText(polar::caption(strType));
    cmdGraph_Click();
}

void frmPolar::cmdGraph_Click()
{
    try {
        // An emptied box takes its reset value, so the curve is drawn with what the box shows.
        if (txtAN->text().trimmed().isEmpty()) txtAN->setText(QStringLiteral("0"));
        if (txtBN->text().trimmed().isEmpty()) txtBN->setText(QStringLiteral("1"));
        if (txtCN->text().trimmed().isEmpty()) txtCN->setText(QStringLiteral("2"));
        // A coefficient is a number or a fraction ("1/2" is a half), read whole; after the message
        // of a refused one nothing is drawn.
        auto coefficient = [](const NumericBox* box, double& value) {
            return boxes::read(box, [&value](const QString& text) { return readFraction(text, value); });
        };
        double a = 0, b = 0, c = 0;
        if (!coefficient(txtAN, a) || !coefficient(txtBN, b) || !coefficient(txtCN, c)) return;
        const polar::Grid grid = polar::curve(strType, a, b, c);
        // The range needs no c, because a sine or cosine stays between -1 and 1 whatever its
        // frequency: with a = 1 and b = 2, r lies between -1 and 3. Both axes take the same
        // limits.
        const polar::Range range = polar::range(a, b);
        Chart->draw(grid, {range.min, range.max, range.min, range.max}, GraphChart::ShowLast);
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

// The chart still shows the other form at this point, so it is hidden and not redrawn until the
// next graph press.
void frmPolar::cmdSinCos_Click()
{
    strType = polar::toggled(strType);
    lblSinCos->setText(polar::caption(strType));
    Chart->hide();
}

// Leaves strType alone, so a chosen cosine survives a reset. The texts must match those the
// constructor sets and those cmdGraph_Click puts into empty boxes.
void frmPolar::cmdReset_Click()
{
    setCoefficientTexts(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"));
    Chart->hide();
}

void frmPolar::inputChanged() { Chart->hide(); }

// Uses the section and key that the constructor reads, so formFromSetting has to understand what
// settingText writes. The coefficients are not kept.
void frmPolar::saveSettings() { rt::SaveSetting(kSection, kKey, polar::settingText(strType)); }
