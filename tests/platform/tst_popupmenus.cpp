// The real pop-up seam: an item chosen by triggering it, as a screen reader
// does, is the choice and closes the menu, like an item clicked.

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
};

QTEST_MAIN(TestPopupMenus)
#include "tst_popupmenus.moc"
