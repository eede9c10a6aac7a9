// A close request from outside the windows (SIGTERM, SIGINT, SIGHUP) ends
// the program with exit code 0 at any moment: during the splash, with the main
// window shown, and while a real pop-up menu or message box runs its own
// event loop. The main window unloads only after that loop has returned.

#include <QtTest>

#include <QMenu>
#include <QMessageBox>

#include <optional>

#include "app/application.h"
#include "app/frmload.h"
#include "doubles/fakeplatform.h"
#include "doubles/fakesoundengine.h"
#include "mainwindow/frmmain.h"
#include "music/soundlibrary.h"
#include "platform/hotspotlabel.h"

namespace {

// The real menu and box, each in its own event loop, as on the desktop; each
// notes whether the main window was still loaded when its loop returned.
struct NestedPopupMenus final : PopupMenus {
    std::function<void()> whileOpen;
    std::optional<bool> mainLoadedOnReturn;
    std::function<bool()> mainLoaded;

    QAction* popup(QMenu& menu, QPoint screenPos) override
    {
        QTimer::singleShot(50, &menu, whileOpen);
        QAction* chosen = menu.exec(screenPos);
        mainLoadedOnReturn = mainLoaded();
        return chosen;
    }
};

struct NestedMessageBox final : MessageBox {
    std::function<void()> whileOpen;
    std::optional<bool> mainLoadedOnReturn;
    std::function<bool()> mainLoaded;

    void warning(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        QTimer::singleShot(50, &box, whileOpen);
        box.exec();
        mainLoadedOnReturn = mainLoaded();
    }
};

// The program's own loop, as main() runs it, with a first step; gives the
// exit code, or 99 when nothing ended it in time.
int runProgramLoop(const std::function<void()>& firstStep)
{
    QObject context;
    QTimer::singleShot(0, &context, firstStep);
    QTimer::singleShot(20000, &context, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

class Viewer {
public:
    Viewer()
    {
        auto loaded = [this] { return app.frmMain() && app.frmMain()->menus(); };
        menus.mainLoaded = loaded;
        box.mainLoaded = loaded;
    }

    void writeArt(const QString& relative)
    {
        QDir(pack.path()).mkpath(QFileInfo(relative).path());
        QFile file(pack.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("art");
    }

    FakePlatform fakes;
    NestedPopupMenus menus;
    NestedMessageBox box;
    SoundLibrary sound{std::make_unique<FakeSoundEngine>()};
    QTemporaryDir pack;
    Platform platform{fakes.display, fakes.cursor,    fakes.shell,  box,
                      fakes.beeper,  menus,           fakes.windows, fakes.clipboard,
                      fakes.memory,  fakes.saveDialog};
    Application app{platform, sound, QFile::encodeName(pack.path()).toStdString()};
};

} // namespace

class TestCloseRequest : public QObject {
    Q_OBJECT
private slots:
    void duringTheSplashTheProgramEndsWithoutItsMainWindow()
    {
        Viewer viewer;
        QPointer<FrmLoad> splash;
        const int code = runProgramLoop([&] {
            viewer.app.start();
            splash = viewer.app.frmLoad();
            viewer.app.requestClose();
        });
        QCOMPARE(code, 0);
        QVERIFY(!splash || !splash->isVisible());
        QTest::qWait(50);
        QCOMPARE(viewer.app.frmMain(), nullptr);
    }

    void theShownMainWindowUnloads()
    {
        Viewer viewer;
        viewer.app.start();
        QTRY_VERIFY_WITH_TIMEOUT(viewer.app.frmMain() && viewer.app.frmMain()->isVisible(), 10000);
        QCOMPARE(runProgramLoop([&] { viewer.app.requestClose(); }), 0);
        FrmMain* main = viewer.app.frmMain();
        QVERIFY(!main->isVisible());
        QCOMPARE(main->menus(), nullptr);
    }

    // An artist with art opens the menu; one without opens "No art found".
    void anOpenMenuOrBoxClosesFirst_data()
    {
        QTest::addColumn<bool>("withArt");
        QTest::newRow("pop-up menu") << true;
        QTest::newRow("message box") << false;
    }

    void anOpenMenuOrBoxClosesFirst()
    {
        QFETCH(bool, withArt);
        Viewer viewer;
        if (withArt)
            viewer.writeArt(QStringLiteral("kettro/a.asc"));
        viewer.menus.whileOpen = viewer.box.whileOpen = [&] { viewer.app.requestClose(); };
        viewer.app.start();
        QTRY_VERIFY_WITH_TIMEOUT(viewer.app.frmMain() && viewer.app.frmMain()->isVisible(), 10000);
        FrmMain* main = viewer.app.frmMain();

        QCOMPARE(runProgramLoop([main] { emit main->Label(6).clicked(); }), 0);
        const std::optional<bool>& loadedOnReturn =
            withArt ? viewer.menus.mainLoadedOnReturn : viewer.box.mainLoadedOnReturn;
        QVERIFY2(loadedOnReturn.has_value(), "the menu or box was not opened");
        QVERIFY2(*loadedOnReturn, "the main window unloaded beneath the open menu or box");
        QCOMPARE(main->menus(), nullptr);
        QVERIFY(!main->isVisible());
    }
};

QTEST_MAIN(TestCloseRequest)
#include "tst_closerequest.moc"
