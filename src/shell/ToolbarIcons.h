#pragma once
// The pictures of the toolbar buttons, one per picture key: a tile in the colour of the tool's
// family with a symbol on it, painted at whatever size is asked for, when first shown.
#include <QIcon>
#include <QString>
#include <QStringList>

// A null icon for a key that has no picture.
QIcon toolbarIcon(const QString& pictureKey);
QStringList toolbarPictureKeys();
