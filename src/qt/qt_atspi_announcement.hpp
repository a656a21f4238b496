#pragma once

#include <QString>

class QWidget;

namespace zanbarud {

// Tells the screen reader `text` politely, after what it is saying and without moving the focus, as an
// AT-SPI announcement from `source`'s accessible object. It goes over the connection Qt's own accessibility
// bridge opened to the accessibility bus, so that the reader finds the object in this application; without
// that bus (no screen reader, or a platform without AT-SPI) it does nothing.
void SendAtspiAnnouncement(QWidget& source, const QString& text);

}  // namespace zanbarud
