/*
 * Keeps a list of paths in the settings and mirrors it in menu actions that are made once and then
 * only filled, shown or hidden. A change reads the stored list, edits that copy, queues it for
 * writing on a one-thread pool and shows it without waiting for the disk. Reading waits for the
 * pool first, so a read made after a change sees it.
 */
#include "crecentfiles.h"

#include "ceditortexts.h"
#include "seams/cmodalseam.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

const QString listKey = QStringLiteral("recentFileList");

// Writes the list one after the other, off the GUI thread: storing the
// settings waits for the disk, and the list changes as a project starts
// to open or to save.
QThreadPool &writer()
{
    // Shared by all instances and by the static files(). With a single thread, queued lists are
    // written in the order they were stored, so the newest ends up in the settings.
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}

} // namespace

CRecentFiles::CRecentFiles(QMenu *menu, QAction *before, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    // Inserting each action before the same one keeps them in creation order. The lambda reads the
    // path when triggered, as an entry stands for different files over time.
    for (int i = 0; i < maxFiles; ++i) {
        auto *entry = new QAction(menu);
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, entry] { open(entry->data().toString()); });
        menu->insertAction(before, entry);
        m_entries.append(entry);
    }
    m_separator = new QAction(menu);
    m_separator->setSeparator(true);
    menu->insertAction(before, m_separator);
    updateRecentFileActions();
}

CRecentFiles::~CRecentFiles()
{
    writer().waitForDone();
}

QStringList CRecentFiles::files()
{
    // Without this wait, two additions in quick succession could both start from the old list, and
    // the second write would lose the first path.
    writer().waitForDone();
    const QVariant value = QSettings().value(listKey);
    QStringList list;
    // A list of one file reads back as a plain text.
    if (value.userType() == QMetaType::QString) {
        list.append(value.toString());
    } else if (value.userType() == QMetaType::QStringList || value.userType() == QMetaType::QVariantList) {
        for (const QVariant &item : value.toList()) {
            // One item that is not text rejects the whole list instead of being skipped.
            if (item.userType() != QMetaType::QString)
                return QStringList();
            list.append(item.toString());
        }
    }
    QStringList files;
    for (const QString &file : qAsConst(list)) {
        if (!file.isEmpty() && !files.contains(file) && files.size() < maxFiles)
            files.append(file);
    }
    return files;
}

void CRecentFiles::addRecentFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // With A B C D E stored, adding C gives C A B D E, and adding F gives F A B C D.
    QStringList list = files();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > maxFiles)
        list.removeLast();
    store(list);
}

void CRecentFiles::removeRecentFile(const QString &path)
{
    QStringList list = files();
    if (list.removeAll(path) > 0)
        store(list);
}

void CRecentFiles::store(const QStringList &list)
{
    // The task holds its own copy of the list and makes its own QSettings, so it shares no object
    // with the GUI thread.
    QtConcurrent::run(&writer(), [list] { QSettings().setValue(listKey, list); });
    showFiles(list);
}

void CRecentFiles::open(const QString &path)
{
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isFile()) {
        emit openRequested(path);
        return;
    }
    qWarning() << Q_FUNC_INFO << "missing:" << path;
    CModalSeam::Box box;
    box.icon = QMessageBox::Warning;
    box.text = CEditorTexts::tr("<h3>The project file is missing</h3>");
    // The box shows rich text, so a path holding "<" or "&" would be read as markup unless
    // escaped.
    box.informativeText =
        CEditorTexts::tr("%1 is not there any more: it may have been moved, renamed or deleted.<br><br>Remove it "
                         "from the recent files?")
            .arg(QDir::toNativeSeparators(path).toHtmlEscaped());
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.defaultButton = QMessageBox::Yes;
    box.buttonTexts.insert(QMessageBox::Yes, CEditorTexts::tr("Remove"));
    box.buttonTexts.insert(QMessageBox::No, CEditorTexts::tr("Keep"));
    if (CModalSeam::exec(box, m_window) == QMessageBox::Yes)
        removeRecentFile(path);
}

void CRecentFiles::updateRecentFileActions()
{
    showFiles(files());
}

void CRecentFiles::showFiles(const QStringList &list)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        QAction *entry = m_entries.at(i);
        if (i < list.size()) {
            // A single "&" marks the shortcut key in a menu, so those in the name are doubled:
            // "a&b" in first place becomes "&1 a&&b". The name is filled in last, so a "%2" within
            // it stays as it is.
            entry->setText(CEditorTexts::tr("&%1 %2").arg(i + 1).arg(QFileInfo(list.at(i)).fileName().replace(QLatin1Char('&'), QLatin1String("&&"))));
            entry->setData(list.at(i));
            entry->setVisible(true);
        } else {
            entry->setVisible(false);
        }
    }
    m_separator->setVisible(!list.isEmpty());
}
