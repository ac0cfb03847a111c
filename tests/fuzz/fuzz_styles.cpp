// Style sets from the settings: any bytes as the editor's settings file,
// whose default set and user styles are each applied to a small project.
// Applying is one undo step that undo takes back whole; the project then
// saves as it reads back (a second save after opening writes the same
// bytes); and a set saved again from what it gave gives, applied to a fresh
// project, the same bytes as the set itself.

#include "fuzzsupport.h"

#include "model/cmagazine.h"
#include "io/cproject.h"
#include "io/cxmldata.h"
#include "project/cstylesets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir *dir = new QTemporaryDir;
    return *dir;
}

const QString organisation = QStringLiteral("QuillonFuzz");
// The name the round trip saves under; no input names it.
const QString resaved = QStringLiteral("resaved style set");

// Each input gets a settings file of its own: QSettings keeps the files it
// has read, and a file rewritten within the same instant would be taken for
// the one it knows.
QString useFreshSettings()
{
    static int count = 0;
    QCoreApplication::setApplicationName(QStringLiteral("styles-%1").arg(++count));
    const QString file = QSettings().fileName();
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

[[noreturn]] void fault(const char *what, const QString &name, const QByteArray &now, const QByteArray &wanted)
{
    fprintf(stderr, "set \"%s\": %s:\n%s\n---- instead of ----\n%s\n", qPrintable(name), what, now.constData(),
            wanted.constData());
    std::abort();
}

QByteArray model()
{
    return CProject::instance()->generateXmlContent();
}

// The project the sets are applied to: nested pages, blocks, a master and
// its shadow, a group; read from one model file, so that its ids are the
// same each time.
QByteArray freshProject()
{
    static const QByteArray rich = [] {
        fuzz::buildDragTree();
        return model();
    }();
    CProject::instance()->reset();
    if (!CXmlData::readProject(rich, CProject::instance()->magazine()))
        qFatal("the project the sets are applied to does not read");
    return model();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    if (!folder().isValid())
        qFatal("no temporary folder");
    QCoreApplication::setOrganizationName(organisation);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder().path());
    fuzz::writeSeedsWhenAsked([](const QString &seeds) {
        // Settings as the editor writes them: the default set and a user
        // style saved from the project, one of them from a block.
        fuzz::StandInEditor editor;
        CStyleSets sets(&editor, nullptr, nullptr);
        const QString file = useFreshSettings();
        fuzz::buildRichProject();
        sets.saveSet(CStyleSets::defaultSetName());
        editor.current = fuzz::allBases().value(3);
        sets.saveSet(QStringLiteral("From a block"));
        QSettings().setValue(QStringLiteral("recentFileList"), QStringList{QStringLiteral("/tmp/a.qlp")});
        QSettings().sync();
        QFile written(file);
        if (!written.open(QIODevice::ReadOnly))
            qFatal("no settings written");
        fuzz::writeSeed(seeds, QStringLiteral("sets.ini"), written.readAll());
        fuzz::writeSeed(seeds, QStringLiteral("few.ini"),
                        "[defaultStyle]\nstyle\\controlColor=#E0E0E0\nstyle\\blockOpacity=0.5\n"
                        "style\\pageFont\\family=Serif\nbarStyle\\size=77\nmagazineStyle\\menuType=1\n"
                        "[Mine]\nstyle\\blockBorderRadius=inherited\n");
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString file = useFreshSettings();
    {
        QFile input(file);
        if (!input.open(QIODevice::WriteOnly) || input.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            qFatal("cannot write the settings");
    }
    fuzz::StandInEditor editor;
    CStyleSets sets(&editor, nullptr, nullptr);
    QStringList names = CStyleSets::userStyleNames();
    names.prepend(CStyleSets::defaultSetName());
    names.removeDuplicates();
    for (const QString &name : qAsConst(names)) {
        const QByteArray before = freshProject();
        editor.stack.clear();
        if (!sets.loadSet(name))
            continue;
        if (editor.stack.count() != 1)
            fault("applying is not one undo step", name, QByteArray::number(editor.stack.count()), "1");
        const QByteArray applied = model();

        // Saved, opened and saved again: the same bytes.
        CProject::instance()->reset();
        if (!CXmlData::readProject(applied, CProject::instance()->magazine()))
            fault("the saved project does not read", name, applied, QByteArray());
        if (model() != applied)
            fault("the project saved again after opening differs", name, model(), applied);

        // Undone on the project it was applied to: as before.
        if (freshProject() != before)
            fault("the project the sets are applied to reads otherwise", name, model(), before);
        editor.stack.clear();
        sets.loadSet(name);
        editor.stack.undo();
        if (model() != before)
            fault("undo does not give the project back", name, model(), before);
        editor.stack.redo();
        if (model() != applied)
            fault("redo does not apply the set again", name, model(), applied);

        // Saved as a set again and applied to a fresh project: the same.
        QSettings().remove(resaved);
        sets.saveSet(resaved);
        freshProject();
        editor.stack.clear();
        if (!sets.loadSet(resaved))
            fault("the set saved again does not load", name, QByteArray(), QByteArray());
        if (model() != applied)
            fault("the set saved again applies otherwise", name, model(), applied);
        QSettings().remove(resaved);
    }
    editor.stack.clear();
    CProject::instance()->reset();
    QFile::remove(file);
    // The commands leave their styles to deleteLater; no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
