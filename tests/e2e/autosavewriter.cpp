// A stand-in for an editor session that keeps editing: it changes its
// project without pause and autosaves through the editor's own worker,
// until it is killed.
#include "capppaths.h"
#include "model/cmagazine.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "project/csaveworker.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    CAppPaths::setCachePathOverride(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(CAppPaths::cachePath());
    CProject *project = CProject::instance();
    for (int i = 0; i < 200; ++i)
        project->magazine()->createPage()->setTitle(QStringLiteral("page %1").arg(i));
    CSaveWorker worker(CProject::instance());
    worker.setEnabled(true);
    int edit = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        project->magazine()->childAt(edit % 200)->setTitle(QStringLiteral("edit %1").arg(edit));
        ++edit;
        worker.doAutosave();
    });
    QObject::connect(&worker, &CSaveWorker::autosaveFinished, [](bool ok) {
        if (ok)
            fprintf(stdout, "saved\n");
        fflush(stdout);
    });
    timer.start(1);
    return app.exec();
}
