// What a screen reader finds in the main window: every hotspot is a named
// button it can press, and the art area has a name.

#include <QAccessible>
#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "platform/hotspotlabel.h"

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void hotspotsAreNamedButtons_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << 1 << "Zorrid-";
        QTest::newRow("Label6") << 6 << "Kettro";
        QTest::newRow("Label7") << 7 << "vEnDrak";
        QTest::newRow("Label3") << 3 << "Flannock";
        QTest::newRow("Label2") << 2 << "qvt";
        QTest::newRow("Label4") << 4 << "Close";
        QTest::newRow("Label5") << 5 << "Pack information";
        QTest::newRow("Label9") << 9 << "Contact";
    }

    void hotspotsAreNamedButtons()
    {
        QFETCH(int, label);
        QFETCH(QString, name);
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QAccessibleInterface* hotspot = QAccessible::queryAccessibleInterface(&w.Label(label));
        QVERIFY(hotspot);
        QCOMPARE(hotspot->role(), QAccessible::Button);
        QCOMPARE(hotspot->text(QAccessible::Name), name);
        QVERIFY(hotspot->actionInterface());
        QVERIFY(hotspot->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Behaviour stays as it was: a hotspot never takes the keyboard focus.
        QCOMPARE(w.Label(label).focusPolicy(), Qt::NoFocus);
    }

    void theMusicSwitchesSayWhatTheyDo()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.sndOff())->text(QAccessible::Name), "Music off");
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.sndOn())->text(QAccessible::Name), "Music on");
        QCOMPARE(QAccessible::queryAccessibleInterface(&w.sndOff())->role(), QAccessible::Button);
    }

    void pressingAHotspotRunsItsClick()
    {
        MainWindowFixture fixture;
        fixture.writeFile("kettro/a.asc", "art");
        FrmMain& w = fixture.load();
        QAccessibleInterface* kettro = QAccessible::queryAccessibleInterface(&w.Label(6));
        kettro->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        QCOMPARE(fixture.fakes.popupMenus.shown.back().captions, QStringList{"a"});
    }

    void theArtAreaHasAName()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QAccessibleInterface* art = QAccessible::queryAccessibleInterface(&w.txtASCIIborder());
        QVERIFY(art);
        QCOMPARE(art->text(QAccessible::Name), "Art area");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
