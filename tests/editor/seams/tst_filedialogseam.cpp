#include "testmain.h"

#include "seams/cfiledialogseam.h"

#include <QSettings>
#include <QTemporaryDir>

// Where the file choosers open: the documents folder first (the home
// folder without one), then where the author last chose a file.
class TestFileDialogSeam : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_realHome;
    QStringList m_starts;
    QStringList m_answer;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_realHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        CFileDialogSeam::setHandler([this](CFileDialogSeam::Mode, QWidget *, const QString &, const QString &start,
                                           const QString &) {
            m_starts << start;
            return m_answer;
        });
    }

    void cleanupTestCase()
    {
        CFileDialogSeam::setHandler({});
        qputenv("HOME", m_realHome);
    }

    void init()
    {
        QSettings().clear();
        m_starts.clear();
        m_answer.clear();
    }

    void firstInTheDocumentsFolderThenWhereTheAuthorWas()
    {
        const QString home = m_home.path();
        const QString documents = home + QStringLiteral("/Documents");
        // A fresh account without a documents folder: the home folder.
        CFileDialogSeam::getOpenFileName(nullptr, QString(), QString(), QString());
        QVERIFY(QDir().mkpath(documents));
        // A cancelled chooser changes nothing.
        CFileDialogSeam::getOpenFileNames(nullptr, QString(), QString(), QString());
        CFileDialogSeam::getSaveFileName(nullptr, QString(), QStringLiteral("Show.qlp"), QString());
        QCOMPARE(m_starts, (QStringList{home, documents, documents + QStringLiteral("/Show.qlp")}));

        // A choice anywhere: the next chooser, of any kind, opens there.
        const QString shows = home + QStringLiteral("/shows");
        QVERIFY(QDir().mkpath(shows));
        m_answer = QStringList{shows + QStringLiteral("/fair.png"), shows + QStringLiteral("/sea.png")};
        CFileDialogSeam::getOpenFileNames(nullptr, QString(), QString(), QString());
        m_answer.clear();
        m_starts.clear();
        CFileDialogSeam::getOpenFileName(nullptr, QString(), QString(), QString());
        CFileDialogSeam::getSaveFileName(nullptr, QString(), QStringLiteral("Show.qlp"), QString());
        // A start of the caller's own stays as it is.
        CFileDialogSeam::getSaveFileName(nullptr, QString(), documents + QStringLiteral("/a.qlp"), QString());
        QCOMPARE(m_starts, (QStringList{shows, shows + QStringLiteral("/Show.qlp"), documents + QStringLiteral("/a.qlp")}));

        // A folder that has gone since: the documents folder again.
        QVERIFY(QDir(shows).removeRecursively());
        m_starts.clear();
        CFileDialogSeam::getOpenFileName(nullptr, QString(), QString(), QString());
        QCOMPARE(m_starts, QStringList{documents});
    }
};

QUILLON_TEST_MAIN(TestFileDialogSeam)
#include "tst_filedialogseam.moc"
