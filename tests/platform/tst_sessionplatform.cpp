// Which window-system plugin the viewer asks the toolkit for: X11 first on a
// Wayland session that also offers XWayland, so that windows can place
// themselves; otherwise the toolkit's own choice, and a choice the user made
// always stands.

#include <QtTest>

#include "platform/sessionplatform.h"

class TestSessionPlatform : public QObject {
    Q_OBJECT
private slots:
    void xwaylandGoesFirstOnlyWhereItIsOffered_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("preferred");
        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
        QTest::newRow("Wayland with XWayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland without XWayland")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
        QTest::newRow("the user chose Wayland")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
        QTest::newRow("no desktop") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    }

    void xwaylandGoesFirstOnlyWhereItIsOffered()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, preferred);
        QCOMPARE(preferredQtPlatform(chosen, wayland, x11), preferred);
    }

    // The choice is for this program's toolkit alone: programs it starts
    // later (the mail program) find the environment as it was.
    void theEnvironmentIsLeftAsItWas()
    {
        const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-test");
        qputenv("DISPLAY", ":99");
        {
            SessionPlatformChoice choice;
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb;wayland"));
        }
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        qputenv("QT_QPA_PLATFORM", saved[0]);
        qputenv("WAYLAND_DISPLAY", saved[1]);
        qputenv("DISPLAY", saved[2]);
    }
};

QTEST_GUILESS_MAIN(TestSessionPlatform)
#include "tst_sessionplatform.moc"
