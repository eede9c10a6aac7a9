// The real save dialog on POSIX systems (the toolkit's own dialog here):
// it opens on the suggested file, the name's extension follows the type
// chosen, Enter gives the name and the type, Escape gives nothing, and the
// toolkit's settings file is not written.

#include <QtTest>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/savedialog.h"

namespace {

const SaveRequest request{QStringLiteral("Save the art"), QString(), QStringLiteral("art"),
                          {{QStringLiteral("PNG picture"), QStringLiteral("png")},
                           {QStringLiteral("Text, UTF-8"), QStringLiteral("txt")},
                           {QStringLiteral("Original file"), QStringLiteral("asc")}}};

// Runs keys in the dialog once it is up, with the name field's text seen
// before them.
void whenShown(std::function<void(QFileDialog&)> keys, QString* nameShown)
{
    QTimer::singleShot(50, [keys = std::move(keys), nameShown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *nameShown = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        keys(*dialog);
    });
}

} // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path())); }

    void theNameFollowsTheTypeAndEnterGivesBoth()
    {
        SaveRequest asked = request;
        asked.folder = folder_.path();
        QString nameShown;
        QString nameAfterType;
        whenShown(
            [&nameAfterType](QFileDialog& dialog) {
                auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                QTest::keyClick(types, Qt::Key_Down);
                auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                nameAfterType = name->text();
                QTest::keyClick(name, Qt::Key_Return);
            },
            &nameShown);
        QWidget owner;
        const std::optional<SaveChoice> choice = DesktopSaveDialog().ask(owner, asked);
        QCOMPARE(nameShown, "art.png");
        QCOMPARE(nameAfterType, "art.txt");
        QVERIFY(choice);
        QCOMPARE(choice->path, folder_.filePath("art.txt"));
        QCOMPARE(choice->type, std::size_t{1});
        QVERIFY(QDir(config_.path()).isEmpty());
    }

    void aNameWithoutExtensionGetsTheTypesAndEscapeGivesNothing()
    {
        SaveRequest asked = request;
        asked.folder = folder_.path();
        QString nameShown;
        whenShown(
            [](QFileDialog& dialog) {
                auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(QStringLiteral("mine"));
                QTest::keyClick(name, Qt::Key_Return);
            },
            &nameShown);
        QWidget owner;
        std::optional<SaveChoice> choice = DesktopSaveDialog().ask(owner, asked);
        QVERIFY(choice);
        QCOMPARE(choice->path, folder_.filePath("mine.png"));

        whenShown([](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, &nameShown);
        choice = DesktopSaveDialog().ask(owner, asked);
        QVERIFY(!choice);
        QVERIFY(QDir(config_.path()).isEmpty());
    }

private:
    QTemporaryDir config_;
    QTemporaryDir folder_;
};

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
