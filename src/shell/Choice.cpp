/*
 * Connects Qt's state-change signals to handlers. Each handler is stored in its connection, which
 * ends when the control or the context object is destroyed.
 */
#include "shell/Choice.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

namespace choice {

void onChosen(QAbstractButton* option, QObject* context, std::function<void()> handler)
{
    // In an exclusive group the button that loses its check emits toggled too, with false; the
    // test keeps its handler from running.
    QObject::connect(option, &QAbstractButton::toggled, context, [handler = std::move(handler)](bool on) {
        if (on) handler();
    });
}

void onCheckChanged(QAbstractButton* box, QObject* context, std::function<void(bool)> handler)
{
    QObject::connect(box, &QAbstractButton::toggled, context, std::move(handler));
}

void onCurrentChanged(QComboBox* list, QObject* context, std::function<void(int)> handler)
{
    QObject::connect(list, &QComboBox::currentIndexChanged, context, [handler = std::move(handler)](int index) {
        if (index >= 0) handler(index);
    });
}

void onCurrentChanged(QListWidget* list, QObject* context, std::function<void(int)> handler)
{
    QObject::connect(list, &QListWidget::currentRowChanged, context, [handler = std::move(handler)](int row) {
        if (row >= 0) handler(row);
    });
}

// Needs the same handler wired with onChosen: setChecked(true) reaches it only through that
// connection, so either path runs it once.
void choose(QAbstractButton* option, const std::function<void()>& handler)
{
    if (option->isChecked()) handler();
    else option->setChecked(true);
}

} // namespace choice
