#pragma once

#include <QLatin1String>
#include <QString>

class QAccessibleInterface;
class QObject;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
inline constexpr QLatin1String AnnouncementName("Announcement");
#endif

// The game's painted controls are known by their names, which they get
// before any text, so that no plain interface is made for them first.
QAccessibleInterface* GameInterface(const QString&, QObject* object);
