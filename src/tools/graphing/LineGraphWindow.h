#pragma once
// What the line graph and the two-line graph share: the slope-intercept and standard-form
// frames with the type button and its stored choice, the graph, reset and print buttons, the
// chart, the fraction boxes whose every edit clears the results, and the window's colours.
#include "shell/ModuleWindow.h"
#include "tools/graphing/ExactLine.h"
#include "tools/graphing/GraphChart.h"

class QGroupBox;
class QLabel;
class QPushButton;

class LineGraphWindow : public ModuleWindow {
    Q_OBJECT
public:
    // The boxes' key filter: digits, ".", "/", "-" and backspace.
    static void NumOnly(int& keyAscii);

    virtual void cmdGraph_Click() = 0;
    void cmdType_Click();
    void cmdReset_Click();

protected:
    // section: the settings section of the layout ("Graph", "Graph2").
    LineGraphWindow(int module, const QString& tagTitle, const QString& section,
                    GraphChart::SecondSeries second);

    // Creates the two frames, the buttons and the chart; the window then fills the frames.
    void buildCommon(const QString& typeCaption, const QString& graphPicture);
    // A fraction box in a frame, with its design text; its edits clear the results.
    NumericBox* addBox(QWidget* frame, const QString& name, const QString& text, int left, int top);
    QLabel* addFrameLabel(QWidget* frame, const QString& name, const QString& text, int left, int top, int width);
    // Shows the stored layout; a hand-off shows `handOffLayout` instead, the one its values fit.
    void loadLayout(const QString& handOffLayout);
    void showHandOffLayout() override;
    // Colours of the window, frames, labels, boxes and buttons, once everything is built.
    void applyColours();

    // Every edit of a box, the type and the reset buttons hide the chart and the results.
    virtual void clearResults() = 0;
    // Design texts of every box, by name.
    virtual QList<std::pair<NumericBox*, QString>> designTexts() const = 0;

    // Standard form A x + B y = C: false, with the message and the focus in the B box, when
    // B is 0.
    bool checkB(double b, NumericBox* bBox);
    // The ladder's half-width for v, or the "Y-intercept too large" message and nothing.
    std::optional<int> ladder(double v);

    void saveSettings() override;

    QString strEqType;
    QGroupBox* fraSI = nullptr;
    QGroupBox* fraSTD = nullptr;
    QPushButton* cmdType = nullptr;
    QPushButton* cmdGraph = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdPrint = nullptr;
    GraphChart* Chart = nullptr;

private:
    void showLayout(bool slopeIntercept);

    QString m_section;
    QString m_handOffLayout;
};
