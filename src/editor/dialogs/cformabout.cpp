/*
 * Fills the About box from the application's name, version and organisation and opens the home
 * page when its link is clicked.
 */
#include "cformabout.h"

#include "ui_cformabout.h"

#include "seams/curlseam.h"
#include "cweblinks.h"

#include <QCoreApplication>
#include <QDate>

CFormAbout::CFormAbout(QWidget *parent) : QDialog(parent), m_ui(new Ui::CFormAbout)
{
    m_ui->setupUi(this);
    // The label shows markup, so the name is escaped before it goes between the tags.
    m_ui->labelAppName->setText(QStringLiteral("<h3>") + QCoreApplication::applicationName().toHtmlEscaped()
                                + QStringLiteral("</h3>"));
    m_ui->labelAppVer->setText(tr("Version") + QLatin1Char(' ') + QCoreApplication::applicationVersion());
    m_ui->labelCopyRight->setText(tr("Copyright &copy; %1 %2. All rights reserved.")
                                      .arg(QDate::currentDate().year())
                                      .arg(QCoreApplication::organizationName().toHtmlEscaped()));
    const QUrl home = CWebLinks::homePage();
    // The link shows just the host, while its address is the full, encoded URL.
    m_ui->label_2->setText(
        QStringLiteral("<p><a href=\"%1\"><span style=\"text-decoration: underline; color:#0381ef;\">%2</span></a></p>")
            .arg(home.toString(QUrl::FullyEncoded), home.host().toHtmlEscaped()));
}

CFormAbout::~CFormAbout()
{
    delete m_ui;
}

// Connected by its name in setupUi(), so renaming the slot or label_2 breaks the link.
void CFormAbout::on_label_2_linkActivated(const QString &link)
{
    Q_UNUSED(link)
    CUrlSeam::open(CWebLinks::homePage());
}
