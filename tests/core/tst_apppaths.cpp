#include "capppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// The per-run temporary folder goes with the process that made it, however
// it was made: the test runs itself as a child that only fills the folder,
// then looks for what is left.
class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void temporaryFolderGoesWithTheProcess();
};

namespace {

const char childArgument[] = "--fill-temporary-folder";

int fillTemporaryFolder()
{
    const QString folder = CAppPaths::tempPath();
    QDir().mkpath(folder + QLatin1String("nested"));
    QFile file(folder + QLatin1String("nested/table.sqlite"));
    if (!file.open(QIODevice::WriteOnly) || file.write("data") != 4)
        return 2;
    file.close();
    QTextStream(stdout) << folder << Qt::endl;
    return 0;
}

} // namespace

void TestAppPaths::temporaryFolderGoesWithTheProcess()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childArgument)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString folder = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    QVERIFY(folder.contains(QLatin1String("quillon-")));
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], childArgument) == 0)
        return fillTemporaryFolder();
    TestAppPaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_apppaths.moc"
