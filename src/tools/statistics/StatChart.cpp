#include "tools/statistics/StatChart.h"

#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "shell/Choice.h"
#include "shell/ModuleWindow.h"

#include <QChartView>
#include <QCheckBox>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace {

const QString kEnlargeTip = QStringLiteral(" Double click to enlarge graph ");
const QString kRestoreTip = QStringLiteral(" Double click to restore graph, right click to print ");

void placeTwips(QWidget* control, QRect r)
{
    control->setGeometry(rt::twipsToPixels(r.x()), rt::twipsToPixels(r.y()), rt::twipsToPixels(r.width()),
                         rt::twipsToPixels(r.height()));
}

} // namespace

StatChart::StatChart(QWidget* window, const QString& name, QRect normal, QRect enlarged, std::function<void()> print)
    : rt::ChartControl(window), m_normal(normal), m_large(enlarged), m_print(std::move(print))
{
    setObjectName(name);
    setToolTip(kEnlargeTip);
    setAccessibleName(QStringLiteral("Graph"));
    placeTwips(this, m_normal);
    hide();
    // Clicks land on the view's viewport; the control itself receives them only when sent to it.
    view()->viewport()->installEventFilter(this);

    chkGrph = new QCheckBox(QStringLiteral("&Show Graph"), window);
    chkGrph->setObjectName(QStringLiteral("chkGrph"));
    chkGrph->setEnabled(false);
    choice::onCheckChanged(chkGrph, this, [this](bool) { chkGrph_Click(); });
}

void StatChart::chkGrph_Click()
{
    if (chkGrph->isChecked()) {
        show();
        raise();
        chkGrph->setText(QStringLiteral("&Show Data "));
    } else {
        hide();
        chkGrph->setText(QStringLiteral("&Show Graph"));
    }
}

void StatChart::showResult()
{
    chkGrph->setEnabled(true);
    if (chkGrph->isChecked()) {
        show();
        raise();
    }
}

void StatChart::clearResult()
{
    hide();
    chkGrph->setEnabled(false);
}

void StatChart::setPaddedRange(Axis axis, double low, double high)
{
    const double span = high - low;
    const double pad = span > 0 ? span / 10 : std::max(1.0, std::fabs(low) / 10);
    if (std::isfinite(low - pad) && std::isfinite(high + pad))
        setAxisRange(axis, low - pad, high + pad);
    else
        setAxisAuto(axis);
}

void StatChart::toggleSize()
{
    m_enlarged = !m_enlarged;
    placeTwips(this, m_enlarged ? m_large : m_normal);
    setToolTip(m_enlarged ? kRestoreTip : kEnlargeTip);
    if (m_enlarged) raise();
}

void StatChart::buttonReleased(Qt::MouseButton button)
{
    if (!m_enlarged || button != Qt::RightButton) return;
    if (rt::dialogs().msgBox(QStringLiteral("Print this form? [Y/N]"), rt::vbYesNo, QStringLiteral("Print")) == rt::vbYes)
        m_print();
}

bool StatChart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            toggleSize();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) buttonReleased(static_cast<QMouseEvent*>(event)->button());
    }
    return rt::ChartControl::eventFilter(watched, event);
}

void StatChart::mouseDoubleClickEvent(QMouseEvent*) { toggleSize(); }

void StatChart::mouseReleaseEvent(QMouseEvent* event) { buttonReleased(event->button()); }
