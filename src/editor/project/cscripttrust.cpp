#include "cscripttrust.h"
#include "cprojectfiles.h"
#include "csaveworker.h"

#include "model/cbase.h"
#include "model/cmagazine.h"
#include "io/cproject.h"
#include "cruntimeurls.h"
#include "seams/cmodalseam.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSet>

CScriptTrust::CScriptTrust(CProject *project, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_project(project)
    , m_window(window)
{
}

void CScriptTrust::setApply(const Apply &apply)
{
    m_apply = apply;
    if (m_apply)
        m_apply(m_trusted);
}

void CScriptTrust::follow(const CProjectFiles *files, const CSaveWorker *saveWorker)
{
    connect(files, &CProjectFiles::resetting, this, &CScriptTrust::whenResetting);
    connect(files, &CProjectFiles::newProjectMade, this, &CScriptTrust::whenProjectMade);
    connect(files, &CProjectFiles::projectOpened, this, &CScriptTrust::whenProjectOpened);
    connect(files, &CProjectFiles::projectSaved, this, &CScriptTrust::whenProjectSaved);
    connect(saveWorker, &CSaveWorker::autosaveFinished, this, [this](bool ok) {
        if (ok)
            whenProjectSaved();
    });
}

QString CScriptTrust::digest(const CMagazine *magazine)
{
    if (!magazine)
        return QString();
    QSet<QString> names;
    // Most objects have no script: their default is told without making
    // the text.
    for (const CBase *base : CBase::Container<const CBase *>(magazine)) {
        if (base->isPropertyDefault(CBase::UserQmlProperty))
            continue;
        const QString name = base->userQml();
        if (!name.isEmpty())
            names.insert(name);
    }
    if (names.isEmpty())
        return QString();
    // One line per script, by its content; a file the runtime would not
    // find counts by its name.
    QStringList lines;
    for (const QString &name : qAsConst(names)) {
        const QUrl url = CRuntimeUrls::cacheFileUrl(name);
        QFile file(url.toLocalFile());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!url.isEmpty() && file.open(QIODevice::ReadOnly) && hash.addData(&file))
            lines << QString::fromLatin1(hash.result().toHex());
        else
            lines << QStringLiteral("missing ") + name;
    }
    lines.sort();
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString CScriptTrust::settingsKey(const QString &digest)
{
    return QStringLiteral("scriptTrust/") + digest;
}

void CScriptTrust::setTrusted(bool trusted)
{
    const bool changed = trusted != m_trusted;
    m_trusted = trusted;
    if (m_apply)
        m_apply(trusted);
    if (changed)
        emit trustChanged(trusted);
}

void CScriptTrust::remember(bool trusted)
{
    remember(trusted, digest(m_project->magazine()));
}

void CScriptTrust::remember(bool trusted, const QString &scripts)
{
    if (!scripts.isEmpty())
        QSettings().setValue(settingsKey(scripts), trusted);
}

void CScriptTrust::whenResetting()
{
    setTrusted(false);
}

void CScriptTrust::whenProjectMade()
{
    m_template.clear();
    setTrusted(true);
}

void CScriptTrust::expectTemplate(const QString &fileName)
{
    m_template = fileName;
}

void CScriptTrust::whenProjectOpened(const QString &fileName)
{
    const bool fromTemplate = !m_template.isEmpty() && !fileName.isEmpty()
                              && QFileInfo(fileName).absoluteFilePath() == QFileInfo(m_template).absoluteFilePath();
    m_template.clear();
    const QString scripts = digest(m_project->magazine());
    // Without scripts there is nothing to ask; scripts added later are the
    // author's own.
    if (scripts.isEmpty() || fromTemplate) {
        remember(true, scripts);
        setTrusted(true);
        return;
    }
    const QVariant known = QSettings().value(settingsKey(scripts));
    if (known.isValid()) {
        setTrusted(known.toBool());
        return;
    }
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = tr("This project contains scripts. Scripts can read your files and use the network. Run them?");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.defaultButton = QMessageBox::No;
    box.buttonTexts.insert(QMessageBox::Yes, tr("Run"));
    box.buttonTexts.insert(QMessageBox::No, tr("Don't run"));
    const bool run = CModalSeam::exec(box, m_window) == QMessageBox::Yes;
    qInfo() << Q_FUNC_INFO << fileName << (run ? "scripts run" : "scripts not run");
    remember(run, scripts);
    setTrusted(run);
}

void CScriptTrust::whenProjectSaved()
{
    // A project whose scripts do not run stays so: saving it is not
    // reading them.
    if (m_trusted)
        remember(true);
}

void CScriptTrust::trust()
{
    remember(true);
    setTrusted(true);
}
