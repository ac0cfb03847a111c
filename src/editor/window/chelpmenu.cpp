/*
 * Reports each Help menu entry to the usage statistics first and then opens its target, so a use
 * counts even when nothing opens. Web pages go through CUrlSeam::open; the About box is built,
 * styled and shown here. The only state kept between calls is the parent window.
 */
#include "chelpmenu.h"

#include "canalytics.h"
#include "cdocumentationsite.h"
#include "cweblinks.h"
#include "dialogs/cformabout.h"
#include "seams/curlseam.h"

#include <QStyle>
#include <QStyleFactory>
#include <QUrl>

CHelpMenu::CHelpMenu(QWidget *window)
    : m_window(window)
{
}

void CHelpMenu::openUrl(const QString &url)
{
    CUrlSeam::open(QUrl(url, QUrl::TolerantMode));
}

void CHelpMenu::showHelp() const
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Help"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("help"));
    const QUrl url = CDocumentationSite::page(QStringLiteral("/"));
    // With an empty address no browser opens, though the use is already reported.
    if (!url.isEmpty())
        openUrl(url.toString());
}

void CHelpMenu::serviceSupport() const
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Support"), QString(), 0);
    CUrlSeam::open(CWebLinks::supportPage());
}

void CHelpMenu::showTutorials() const
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Tutorials"), QString(), 0);
    CUrlSeam::open(CWebLinks::tutorialsPage());
}

void CHelpMenu::showAbout() const
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("About"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("about"));
    auto *about = new CFormAbout(m_window);
    // Each box goes when it is closed.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    // The light box of the platform's own look; Fusion where there is none.
    QStyle *style = QStyleFactory::create(QStringLiteral("macintosh"));
    // create() returns null for a style the platform lacks; with both missing, the box keeps the
    // application's style.
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style) {
        // setStyle() takes no ownership; as a child of the box, the style is deleted with it.
        style->setParent(about);
        about->setStyle(style);
    }
    about->setPalette(QPalette(QColor(QStringLiteral("#eee"))));
    about->setStyleSheet(QStringLiteral("QWidget { font: 14px;color:black;}"));
    about->show();
}
