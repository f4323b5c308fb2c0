#pragma once
// Pictures a window draws for itself, shared by every window that draws the same one.
//
// Qt caches a scaled copy of a picture shown in a button or label under the picture's identity;
// a picture drawn afresh by each new window adds a copy that outlives the window. Drawn once and
// kept in the application's picture cache, every window shows the same picture.
#include <QPixmap>
#include <QString>
#include <functional>

namespace rt {

// The picture cached under the key, drawn by `draw` when it is not there yet.
QPixmap sharedPicture(const QString& key, const std::function<QPixmap()>& draw);

} // namespace rt
