#include "testmain.h"

#include "importhelpers.h"

#include "import/cdatacollection.h"
#include "import/cdataprocessor.h"
#include "import/ceditordataprocessor.h"
#include "model/cundocommand.h"

#include <QMimeData>
#include <QProgressDialog>

// The import front as far as it stands: requests run one after another in
// the engine, and the front stays busy until the last has ended.
class TestEditorDataProcessor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppPaths::setCachePathOverride(m_dir.filePath(QStringLiteral("cache")));
        CDataCollection::instance()->clear();
    }

    void busyFollowsTheRequests()
    {
        CEditorDataProcessor front(nullptr, nullptr);
        QProgressDialog dialog;
        dialog.cancel();
        front.setProgressDialog(&dialog);
        QSignalSpy busy(&front, &CEditorDataProcessor::busyChanged);
        QSignalSpy finished(front.engine(), &CDataProcessor::finished);

        QMimeData drop;
        drop.setUrls({QUrl::fromLocalFile(importtest::fixture("photo.png"))});
        front.processDragNDropData(&drop);
        front.processAddFiles({importtest::fixture("note.txt")});
        QVERIFY(front.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!front.isBusy(), 20000);
        // Both ran, one after the other, with one busy span.
        QCOMPARE(finished.size(), 2);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(busy.at(0).first().toBool(), true);
        QCOMPARE(busy.at(1).first().toBool(), false);

        // A drop of nothing ends at once.
        busy.clear();
        QMimeData empty;
        front.processDragNDropData(&empty);
        QVERIFY(!front.isBusy());
        QCOMPARE(busy.size(), 2);
    }

    void aTableDatabaseIsCachedAndSet()
    {
        const QString database = m_dir.filePath(QStringLiteral("calendar.sqlite"));
        QVERIFY(importtest::writeFile(database, "SQLite format 3"));
        CEditorDataProcessor front(nullptr, nullptr);
        QSignalSpy hashed(&front, &CEditorDataProcessor::fileHashed);
        QList<CUndoCommand *> commands;
        connect(&front, &CEditorDataProcessor::execCommand, this,
                [&](CUndoCommand *command) { commands.append(command); });
        front.cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile, {QStringLiteral("0 0")}, {database});
        QTRY_VERIFY_WITH_TIMEOUT(!front.isBusy(), 20000);
        const QString name = QString::fromLatin1(importtest::md5Of("SQLite format 3")) + QStringLiteral(".sqlite");
        QCOMPARE(hashed.size(), 1);
        QCOMPARE(hashed.first().at(0).toString(), database);
        QCOMPARE(hashed.first().at(1).toString(), name);
        QVERIFY(QFileInfo::exists(CAppPaths::cachePath() + name));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.first()->childCount(), 2);
        qDeleteAll(commands);
    }
};

QUILLON_TEST_MAIN(TestEditorDataProcessor)
#include "tst_editordataprocessor.moc"
