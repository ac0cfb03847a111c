/*
 * Turns a click on a button of the strip into one wantCreateBlock() signal that carries the widget
 * kind. setupUi() connects the buttons to the slots by name, and each slot does nothing but emit.
 * The dialog's own close() is the first receiver of that signal, so whoever connects later acts
 * when the strip is already closed.
 */
#include "cformwidgets.h"

#include "ui_cformwidgets.h"

CFormWidgets::CFormWidgets(QWidget *parent) : QDialog(parent), m_ui(new Ui::CFormWidgets)
{
    // Qt's generated setup code matches slots named on_<object>_<signal> to the form's objects, so
    // renaming a button in the form or a slot here silently breaks the pair.
    m_ui->setupUi(this);
    // Made first, so the strip is closed before the widget is added.
    connect(this, &CFormWidgets::wantCreateBlock, this, &QWidget::close);
}

CFormWidgets::~CFormWidgets()
{
    delete m_ui;
}

void CFormWidgets::on_pushButtonBlockGallery_clicked() { emit wantCreateBlock(CBlock::Gallery); }
void CFormWidgets::on_pushButtonBlockVideo_clicked() { emit wantCreateBlock(CBlock::Video); }
void CFormWidgets::on_pushButtonBlockText_clicked() { emit wantCreateBlock(CBlock::Text); }
void CFormWidgets::on_pushButtonBlockPDF_clicked() { emit wantCreateBlock(CBlock::Pdf); }
void CFormWidgets::on_pushButtonBlockWeb_clicked() { emit wantCreateBlock(CBlock::Web); }
void CFormWidgets::on_pushButtonBlockImgmap_clicked() { emit wantCreateBlock(CBlock::InteractiveImage); }
void CFormWidgets::on_pushButtonBlockSound_clicked() { emit wantCreateBlock(CBlock::Audio); }
void CFormWidgets::on_pushButtonBlockDragVideo_clicked() { emit wantCreateBlock(CBlock::Animation); }
void CFormWidgets::on_pushButtonBlockCamera_clicked() { emit wantCreateBlock(CBlock::Camera); }
void CFormWidgets::on_pushButtonBlockYoutube_clicked() { emit wantCreateBlock(CBlock::OnlineVideo); }
void CFormWidgets::on_pushButtonBlockMap_clicked() { emit wantCreateBlock(CBlock::OnlineMap); }
void CFormWidgets::on_pushButtonBlockChart_clicked() { emit wantCreateBlock(CBlock::Chart); }
void CFormWidgets::on_pushButtonBlock3dModel_clicked() { emit wantCreateBlock(CBlock::Model3D); }
void CFormWidgets::on_pushButtonBlockTable_clicked() { emit wantCreateBlock(CBlock::Table); }
void CFormWidgets::on_pushButtonBlockCalendar_clicked() { emit wantCreateBlock(CBlock::Calendar); }
void CFormWidgets::on_pushButtonBlockControls_clicked() { emit wantCreateBlock(CBlock::Controls); }
