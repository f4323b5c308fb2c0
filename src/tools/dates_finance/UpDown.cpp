#include "tools/dates_finance/UpDown.h"

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"

#include <QKeyEvent>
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
        // A click steps the box without taking the focus from it, and Tab passes the arrows by.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, step = step] { stepBy(step); });
    }
    buddy->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_buddy || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    // Up and Down in the box step it as the arrows do (Page Up and Page Down do not step); with
    // Ctrl, Alt or Meta they are left to the box and the window.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)) return QWidget::eventFilter(watched, event);
    stepBy(key->key() == Qt::Key_Up ? 1 : -1);
    return true;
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
