/*
 * Sorts a key by its code first, so the listed keys give false whatever modifiers are held; Alt is
 * tested only for the rest.
 */
#include "shell/EntryKeys.h"

#include <QKeyEvent>

bool startsNewEntry(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return false;
    default:
        return !(key.modifiers() & Qt::AltModifier);
    }
}
