#pragma once
// The chart of a statistics window: hidden until a calculation succeeds, shown or hidden by its
// check box, enlarged over the window and restored by a double-click, and, while enlarged,
// offering to print the window on a right click.
#include "platform/Chart.h"

#include <QRect>
#include <functional>

class QCheckBox;

class StatChart : public rt::ChartControl {
    Q_OBJECT
public:
    // Places in twips. `print` runs the window's print command.
    StatChart(QWidget* window, const QString& name, QRect normal, QRect enlarged, std::function<void()> print);

    // The check box "&Show Graph" that shows and hides the chart; created here, placed by the
    // window.
    QCheckBox* checkBox() const { return chkGrph; }

    // After a successful calculation: the box is enabled, and the chart shows when it is checked.
    void showResult();
    // Clearing the results hides the chart and disables the box (its check mark stays).
    void clearResult();

    // Fixes an axis to [low, high] with a tenth of the span added at each end (a unit or a
    // tenth of the value when the span is 0), or lets it scale itself when that range is not
    // finite.
    void setPaddedRange(Axis axis, double low, double high);

    bool isEnlarged() const { return m_enlarged; }
    void toggleSize();
    // A mouse button released over the chart.
    void buttonReleased(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void chkGrph_Click();

    QCheckBox* chkGrph;
    QRect m_normal;
    QRect m_large;
    bool m_enlarged = false;
    std::function<void()> m_print;
};
