#include "tools/dates_finance/UpDown.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

UpDown::UpDown(const QString& name, QLineEdit* buddy, int minimum, int maximum, const QString& tooltip, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_minimum(minimum), m_maximum(maximum)
{
    setObjectName(name);
    setToolTip(tooltip);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [suffix, arrow, step] :
         {std::tuple{"Up", Qt::UpArrow, 1}, std::tuple{"Down", Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(name + QLatin1String(suffix));
        button->setArrowType(arrow);
        button->setToolTip(tooltip);
        button->setAccessibleName(tooltip.trimmed() + QLatin1Char(' ') + QString::fromLatin1(suffix).toLower());
        button->setAutoRepeat(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, step = step] { stepBy(step); });
    }
}

void UpDown::stepBy(int step)
{
    // The box may hold anything typed: its leading number, kept in range, is the value stepped.
    double current = m_minimum;
    try {
        current = std::clamp(std::round(rt::val(m_buddy->text())), double(m_minimum), double(m_maximum));
    } catch (const rt::RuntimeError& error) {
        // A number too large for any count: the highest value; no number: the lowest.
        if (error.number() == rt::ErrOverflow) current = m_maximum;
    }
    const int next = std::clamp(int(current) + step, m_minimum, m_maximum);
    m_buddy->setText(QString::number(next));
}
