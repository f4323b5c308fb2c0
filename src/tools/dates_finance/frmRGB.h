#pragma once
// Module 61: a foreground and a background colour composed from red, green and blue parts by
// sliders, decimal or hexadecimal boxes, or one colour number, shown as text on a background.
#include "shell/ModuleWindow.h"
#include "tools/dates_finance/RgbParts.h"

#include <QSet>

class QLabel;
class QRadioButton;
class QSlider;
class ShapeWidget;

class frmRGB : public ModuleWindow {
    Q_OBJECT
public:
    frmRGB();

    void optFG_Click();
    void optBG_Click();
    void roundPart(int channel, bool up);
    void preset(int value);
    void txtDecimal_LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct SavedColours;
    // The parts of the side not in the boxes, kept while the other side is edited. The colour
    // windows of one main window share them, and they go with it.
    SavedColours& saved() const;

    void buildBoxes();
    void buildSliders();
    void buildSample();
    void buildPresets();

    void decimalChanged(NumericBox* source);
    void hexChanged(NumericBox* source);
    // A box that holds more than a number says so once for each text, after the change is done;
    // the box that has the focus says so only when it is left or Enter is pressed, so that the
    // keys typed after such a text still arrive.
    void refuse(NumericBox* box);
    void refuseOnce(NumericBox* box);
    // The box is done with: a text in it that is no number is refused.
    void boxLeft(NumericBox* box);
    bool holdsNoNumber(const NumericBox* box) const;
    void sliderChanged();
    // Moves the sliders to the parts, writes every box from them (a box being typed into keeps
    // a text that holds no number yet) and paints the chosen side with its label.
    void showParts(const rgb::Parts& parts, NumericBox* source);
    rgb::Parts boxValues() const;
    bool editingBackground() const;
    // Empties the colour number box; what was typed there is dropped.
    void clearColourNumber();

    bool m_showing = false;
    // The side the boxes hold: a click on the option already chosen changes nothing.
    bool m_background = false;
    // The colour number was typed since it was last applied.
    bool m_decimalEdited = false;
    bool m_shown = false;
    // The boxes already refused for the text they hold.
    QSet<const NumericBox*> m_refused;

    NumericBox* txtDec[3];
    NumericBox* txtHex[3];
    NumericBox* txtDecimal;
    QSlider* sld[3];
    QRadioButton* optFG;
    QRadioButton* optBG;
    QLabel* lblFG;
    QLabel* lblBG;
    ShapeWidget* shpBG;
    ShapeWidget* shpFG;
    QLabel* lblText;
};
