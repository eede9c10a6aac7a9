// The real pop-up seam: an item chosen by triggering it, as a screen reader
// does, is the choice and closes the menu, like an item clicked. A menu
// opened by a key has its first item active, and a held Enter's repeats do
// not choose it.

#include <QtTest>

#include <QMenu>

#include "platform/qtseams.h"

class TestPopupMenus : public QObject {
    Q_OBJECT
private slots:
    void aTriggeredItemIsTheChoice()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("one"));
        QAction* two = menu.addAction(QStringLiteral("two"));
        QTimer::singleShot(50, &menu, [two] { two->trigger(); });
        QtPopupMenus popups;
        QCOMPARE(popups.popup(menu, QPoint(10, 10)), two);
        QVERIFY(!menu.isVisible());
    }

    void aMenuClosedWithoutAChoiceGivesNone()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("one"));
        QTimer::singleShot(50, &menu, [&menu] { menu.close(); });
        QtPopupMenus popups;
        QCOMPARE(popups.popup(menu, QPoint(10, 10)), nullptr);
        // A later trigger outside the pop-up is no choice of it.
        QAction* one = menu.actions().first();
        QSignalSpy triggered(one, &QAction::triggered);
        one->trigger();
        QCOMPARE(triggered.count(), 1);
    }

    void aMenuOpenedByAKeyHasItsFirstItemActiveAndIgnoresAHeldEnter()
    {
        QMenu menu;
        QAction* one = menu.addAction(QStringLiteral("one"));
        menu.addAction(QStringLiteral("two"));
        QtPopupMenus popups;
        const OpenedByKey byKey(popups);
        QAction* activeWhenShown = nullptr;
        bool openAfterRepeat = false;
        QTimer::singleShot(50, &menu, [&] {
            activeWhenShown = menu.activeAction();
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(&menu, &repeat);
            openAfterRepeat = menu.isVisible();
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QCOMPARE(popups.popup(menu, QPoint(10, 10)), one);
        QCOMPARE(activeWhenShown, one);
        QVERIFY(openAfterRepeat);
    }

    void aMenuOpenedByThePointerHasNoItemActive()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("one"));
        QtPopupMenus popups;
        QAction* activeWhenShown = menu.actions().first();
        QTimer::singleShot(50, &menu, [&] {
            activeWhenShown = menu.activeAction();
            menu.close();
        });
        QCOMPARE(popups.popup(menu, QPoint(10, 10)), nullptr);
        QCOMPARE(activeWhenShown, nullptr);
    }
};

QTEST_MAIN(TestPopupMenus)
#include "tst_popupmenus.moc"
