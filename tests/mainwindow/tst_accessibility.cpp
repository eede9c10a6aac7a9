// What a screen reader finds in the main window: a window named by its
// caption, every hotspot a named button it can press, a named art area it can
// press for the colour menu, a named focus holder, and nothing that is not
// there: no decorative lines or pictures, no control reported showing where
// another covers it. A press answers at once; what it opens comes after.

#include <QAccessible>
#include <QtTest>

#include "art/artview.h"
#include "doubles/mainwindowfixture.h"
#include "platform/hotspotlabel.h"
#include "platform/linecontrol.h"
#include "platform/picture.h"
#include "platform/textbox.h"

namespace {

QAccessibleInterface* describe(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

void press(QObject* object)
{
    describe(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool reportedShowing(QObject* object)
{
    return !describe(object)->state().invisible;
}

} // namespace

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

    // The menu waits for a choice, so the press must not wait for the menu.
    void pressingAHotspotAnswersFirstThenClicks()
    {
        MainWindowFixture fixture;
        fixture.writeFile("kettro/a.asc", "art");
        FrmMain& w = fixture.load();
        w.show();
        press(&w.Label(6));
        QCOMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{0});
        QTRY_COMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        QCOMPARE(fixture.fakes.popupMenus.shown.back().captions, QStringList{"a"});
    }

    void pressingTheArtAreaOpensTheColourMenu()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.show();
        QAccessibleInterface* art = describe(&w.txtASCIIborder());
        QVERIFY(art->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        press(&w.txtASCIIborder());
        QTRY_COMPARE(fixture.fakes.popupMenus.shown.size(), std::size_t{1});
        QCOMPARE(fixture.fakes.popupMenus.shown.back().captions,
                 (QStringList{"&Black/White", "&White/Black", "&Gold/Black"}));
    }

    // What the pointer cannot reach, a press does not reach either.
    void hiddenAndCoveredHotspotsAreNotShowingAndNotPressed()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        w.show();
        QVERIFY(w.sndOff().isVisible());
        QVERIFY(reportedShowing(&w.sndOff()));
        QVERIFY2(!reportedShowing(&w.Label(8)), "the music-switch area lies behind the shown switch");
        QVERIFY(!reportedShowing(&w.sndOn()));

        press(&w.sndOn());
        QTest::qWait(50);
        QCOMPARE(fixture.sound->loadCalls, 1);

        // With the music unavailable, the area is what shows.
        MainWindowFixture silent;
        silent.sound->openSucceeds = false;
        FrmMain& quiet = silent.load();
        quiet.show();
        QVERIFY(reportedShowing(&quiet.Label(8)));
        QVERIFY(!reportedShowing(&quiet.sndOff()));
    }

    void theWindowIsAFrameNamedByItsCaptionWithoutDecoration()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QAccessibleInterface* window = describe(&w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), "Quillfen Art Pack 01");
        QList<QObject*> children;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child);
            QCOMPARE(window->indexOfChild(child), i);
            children << child->object();
        }
        for (QObject* child : children) {
            QVERIFY2(!qobject_cast<LineControl*>(child), "a frame line is in the tree");
            QVERIFY2(!qobject_cast<Picture*>(child), "a picture of the skin is in the tree");
        }
        QVERIFY(children.contains(&w.Label(6)));
        QVERIFY(children.contains(&w.txtASCIIborder()));
        QVERIFY(children.contains(&w.Text1()));
        QCOMPARE(window->indexOfChild(describe(&w.line(4))), -1);
    }

    void theFocusHolderSaysWhereTheListenerIs()
    {
        MainWindowFixture fixture;
        FrmMain& w = fixture.load();
        QAccessibleInterface* text1 = describe(&w.Text1());
        QVERIFY(!text1->text(QAccessible::Name).trimmed().isEmpty());
        QVERIFY(!text1->text(QAccessible::Description).trimmed().isEmpty());
        // It still holds the focus for the art area.
        QCOMPARE(w.Text1().focusPolicy(), Qt::StrongFocus);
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
