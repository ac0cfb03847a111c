#pragma once

#include "cquickview.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class CApplicationEventFilter;
class CExitGuard;
class CTableDownloads;
class CViewerEventsFilter;
class QMessageBox;

// The player program: builds its window on the core's QML engine, opens the
// presentation exported beside its bundle, wires the system's open requests
// to it, runs the mail sender beside it and ends it again.
//
// run() is the whole program. start() and stop() are the parts before and
// after the event loop; tests drive them with the seams below.
class CPlayer
{
public:
    struct Seams
    {
        // The core's init step; unset, CContentController::init.
        std::function<int()> init;
        // Shows the box of a failed start; unset, the box runs modally.
        std::function<void(QMessageBox &box)> showBox;
        // The mail sender; unset, "QuillonMailer" beside the player.
        QString mailerProgram;
        // The QML surface of the window.
        QUrl viewSource = QUrl(QStringLiteral("qrc:/qml/viewer.qml"));
        // The presentation the player is installed with; unset, the one
        // beside the bundle.
        QString presentation;
    };
    static Seams &seams();

    CPlayer();
    ~CPlayer();
    CPlayer(const CPlayer &) = delete;
    CPlayer &operator=(const CPlayer &) = delete;

    // Initialises the core, shows the window, requests the exported
    // presentation and starts the mail sender: 0. After a failure the box
    // has been shown and -1 is returned.
    int start();
    // After the event loop: shuts the core down and ends the mail sender.
    void stop();

    CQuickView *view() const { return m_view; }
    CViewerEventsFilter *pointerFilter() const { return m_pointerFilter; }
    // Asks for the exit password before the window closes or the program
    // quits.
    CExitGuard *exitGuard() const { return m_exitGuard; }
    // The tables marked to be fetched each time the presentation opens.
    CTableDownloads *tableDownloads() const { return m_tableDownloads; }
    CApplicationEventFilter *applicationFilter() const { return m_applicationFilter.get(); }
    // The process id of the mail sender started, 0 when none runs.
    qint64 mailerPid() const { return m_mailerPid; }

    // The presentation an export puts beside the bundle (the seams' one
    // when set): the folder of the executable is "<name>.app/Contents/MacOS",
    // the package lies in "Resources/data" of the folder that holds the
    // bundle.
    static QString exportedPresentation();
    // What the player adds when the exported presentation is missing: how an
    // exported folder is laid out.
    static QString bundleHelp();
    // The mail sender's settings file, in the player's settings folder.
    static QString mailerSettingsFile();
    static QString initFailureTitle();
    static QString initFailureText(int code);

    static int run(int argc, char **argv);

private:
    int fail(int code);
    void openPackage(const QString &path);
    void startMailer();
    void endMailer();

    QPointer<CQuickView> m_view;
    CViewerEventsFilter *m_pointerFilter = nullptr;
    CExitGuard *m_exitGuard = nullptr;
    CTableDownloads *m_tableDownloads = nullptr;
    std::unique_ptr<CApplicationEventFilter> m_applicationFilter;
    qint64 m_mailerPid = 0;
    QString m_mailerProgram;
    bool m_started = false;
};
