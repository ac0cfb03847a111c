#pragma once

#include "model/cblock.h"

#include <QDialog>

namespace Ui {
class CFormWidgets;
}

// The widget chooser: a floating strip of sixteen buttons, one for each
// widget kind. A click closes the strip, then asks for a widget of that kind
// (wantCreateBlock).
class CFormWidgets : public QDialog
{
    Q_OBJECT

public:
    explicit CFormWidgets(QWidget *parent = nullptr);
    ~CFormWidgets() override;

signals:
    void wantCreateBlock(CBlock::DelegateType type);

private slots:
    void on_pushButtonBlockGallery_clicked();
    void on_pushButtonBlockVideo_clicked();
    void on_pushButtonBlockText_clicked();
    void on_pushButtonBlockPDF_clicked();
    void on_pushButtonBlockWeb_clicked();
    void on_pushButtonBlockImgmap_clicked();
    void on_pushButtonBlockSound_clicked();
    void on_pushButtonBlockDragVideo_clicked();
    void on_pushButtonBlockCamera_clicked();
    void on_pushButtonBlockYoutube_clicked();
    void on_pushButtonBlockMap_clicked();
    void on_pushButtonBlockChart_clicked();
    void on_pushButtonBlock3dModel_clicked();
    void on_pushButtonBlockTable_clicked();
    void on_pushButtonBlockCalendar_clicked();
    void on_pushButtonBlockControls_clicked();

private:
    Ui::CFormWidgets *m_ui;
};
