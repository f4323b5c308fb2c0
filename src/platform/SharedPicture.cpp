/*
 * Looks a picture up in QPixmapCache and draws it only on a miss; the prefix sets its keys apart
 * from others there.
 */
#include "platform/SharedPicture.h"

#include <QPixmapCache>

namespace rt {

QPixmap sharedPicture(const QString& key, const std::function<QPixmap()>& draw)
{
    const QString cacheKey = QStringLiteral("tq-picture:") + key;
    QPixmap picture;
    if (QPixmapCache::find(cacheKey, &picture)) return picture;
    picture = draw();
    QPixmapCache::insert(cacheKey, picture);
    return picture;
}

} // namespace rt
