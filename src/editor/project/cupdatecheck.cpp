/*
 * Ties a menu entry, a stored setting and a delayed version request together. Switching on starts
 * a single-shot timer whose timeout asks the updater; its answer comes back by signal and is
 * compared with the skipped and the running version before a box is shown. The updater is made at
 * the switch to on and dropped at the switch to off, and the box's tick box feeds back into that
 * switch through the entry.
 */
#include "cupdatecheck.h"

#include "ceditortexts.h"
#include "seams/cmodalseam.h"
#include "cprojectfiles.h"
#include "cupdater.h"
#include "seams/curlseam.h"
#include "cweblinks.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString checkUpdateKey = QStringLiteral("checkUpdate");
const QString skipVersionKey = QStringLiteral("skipVersion");

} // namespace

CUpdateCheck::CUpdateCheck(QAction *entry, QWidget *window, QObject *parent)
    : QObject(parent), m_entry(entry), m_window(window)
{
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, [this] {
        if (m_updater)
            m_updater->checkVersion();
    });
}

bool CUpdateCheck::isEnabled()
{
    return QSettings().value(checkUpdateKey, true).toBool();
}

void CUpdateCheck::enable(bool on)
{
    if (m_entry) {
        // The entry's own signal leads here: one switch, one request.
        const QSignalBlocker blocker(m_entry);
        m_entry->setChecked(on);
    }
    QSettings().setValue(checkUpdateKey, on);
    if (on) {
        if (!m_updater) {
            m_updater = new CUpdater(this);
            connect(m_updater, &CUpdater::updateInfoReceived, this, &CUpdateCheck::whenUpdateInfoReceived);
        }
        // Starting a running timer restarts it, so several switches to on in quick succession end
        // in one request, 1000 ms after the last.
        m_delay.start(delayMs);
        return;
    }
    // A waiting request goes with the updater.
    m_delay.stop();
    if (m_updater) {
        // deleteLater leaves the updater alive until the event loop runs again; without the
        // disconnect an answer arriving before then could still open the box.
        disconnect(m_updater, nullptr, this, nullptr);
        m_updater->deleteLater();
        m_updater = nullptr;
    }
}

void CUpdateCheck::whenUpdateInfoReceived(const QString &version)
{
    // This is an exact text match with the last skipped version: after skipping 2.1, version 2.2
    // still prompts.
    if (version == QSettings().value(skipVersionKey).toString())
        return;
    if (CProjectFiles::compareVersions(QCoreApplication::applicationVersion(), version) >= 0)
        return;
    CModalSeam::Box box;
    box.text = CEditorTexts::tr("<h3>A newer version is available. Do you want to download update?</h3>");
    box.checkBoxText = CEditorTexts::tr("Check for updates automatically");
    box.checkBoxChecked = true;
    box.buttons = QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Help;
    box.buttonTexts = {{QMessageBox::Yes, CEditorTexts::tr("Download")},
                       {QMessageBox::Discard, CEditorTexts::tr("Skip version")},
                       {QMessageBox::Help, CEditorTexts::tr("What's new?")}};
    // Starts as true so that a handler that leaves it alone does not switch the check off.
    bool checked = true;
    switch (CModalSeam::exec(box, m_window, &checked)) {
    case QMessageBox::Yes:
        CUrlSeam::open(CWebLinks::downloadPage());
        break;
    case QMessageBox::Discard:
        QSettings().setValue(skipVersionKey, version);
        break;
    case QMessageBox::Help:
        CUrlSeam::open(CWebLinks::whatsNewPage());
        break;
    // Closing the box any other way opens and stores nothing, but the tick box state below still
    // counts.
    default:
        break;
    }
    // Unticking the box switches the check off through the entry's signal.
    if (m_entry)
        m_entry->setChecked(checked);
}
