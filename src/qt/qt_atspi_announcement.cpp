#include "qt/qt_atspi_announcement.hpp"

#include <QAccessible>
#include <QWidget>

#ifdef ZANBARUD_WITH_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

namespace zanbarud {

#ifdef ZANBARUD_WITH_ATSPI
namespace {

// Qt's bridge names its connection to the accessibility bus so, and its objects by their interface ids.
constexpr char kBridgeConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";
// AT-SPI's politeness of an announcement: said after the current speech, not interrupting it.
constexpr int kPolite = 1;

}  // namespace

void SendAtspiAnnouncement(QWidget& source, const QString& text) {
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!bus.isConnected()) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&source);
    if (face == nullptr) return;
    const QString path =
        QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(face));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("Announcement"));
    // The application's root, as every event of the bridge carries it.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(QString::fromLatin1(kRootPath));
    application.endStructure();
    signal << QString() << kPolite << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(application);
    bus.send(signal);
}
#else
void SendAtspiAnnouncement(QWidget&, const QString&) {}
#endif

}  // namespace zanbarud
