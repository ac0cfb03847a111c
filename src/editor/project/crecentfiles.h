#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

// The five project files opened or saved last, newest first, kept in the
// settings ("recentFileList") and shown as numbered entries of the File
// menu with a separator after them.
//
// One of the main window's collaborators; it is handed the menu, the
// entry its own entries stand in front of, and the window its questions
// stand over.
class CRecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxFiles = 5;

    CRecentFiles(QMenu *menu, QAction *before, QWidget *window, QObject *parent = nullptr);
    // Waits until the list is stored.
    ~CRecentFiles() override;

    // The stored list, once every change made is stored; a missing or
    // malformed one is empty.
    static QStringList files();

    QList<QAction *> entries() const { return m_entries; }
    QAction *separator() const { return m_separator; }

public slots:
    // Moves path to the front of the list; each file is there once (letter
    // case counts).
    void addRecentFile(const QString &path);
    // Takes path out of the list; the others keep their order.
    void removeRecentFile(const QString &path);
    void updateRecentFileActions();
    // An entry was chosen: a file that is there is to be opened; one that
    // is gone is said to be missing, and the author may take it off the
    // list.
    void open(const QString &path);

signals:
    void openRequested(const QString &path);

private:
    void showFiles(const QStringList &list);
    void store(const QStringList &list);

    QPointer<QWidget> m_window;
    QList<QAction *> m_entries;
    QAction *m_separator = nullptr;
};
