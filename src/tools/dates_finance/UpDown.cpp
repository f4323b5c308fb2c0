#include "tools/dates_finance/UpDown.h"

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"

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
    // The box's whole number, kept in range, is the value stepped (a blank box is 0); a text
    // that is more than a number is named and left as it is, never read in part.
    double current = m_minimum;
    try {
        current = std::clamp(std::round(boxes::number(m_buddy)), double(m_minimum), double(m_maximum));
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::ErrOverflow) {
            rt::dialogs().msgBox(error.description(), rt::vbOKOnly, QString());
            return;
        }
        // A number too large for any count: the highest value.
        current = m_maximum;
    }
    const int next = std::clamp(int(current) + step, m_minimum, m_maximum);
    m_buddy->setText(QString::number(next));
}
