#pragma once

#include <QDialog>

namespace Ui {
class CFormAbout;
}

// The About box: the program's icon, name and version, a rights notice and
// a link to the makers' web site.
class CFormAbout : public QDialog
{
    Q_OBJECT

public:
    explicit CFormAbout(QWidget *parent = nullptr);
    ~CFormAbout() override;

private slots:
    void on_label_2_linkActivated(const QString &link);

private:
    Ui::CFormAbout *m_ui;
};
