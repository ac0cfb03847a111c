#include "cscriptseditor.h"

#include "cbase.h"
#include "catalogue/cintrospection.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

CScriptsEditor::CScriptsEditor(QWidget *parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
{
    setWindowTitle(tr("Actions"));
    setWindowFlags(Qt::Tool);
    resize(600, 400);
    auto *layout = new QVBoxLayout(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    setBase(nullptr);
}

void CScriptsEditor::setBase(CBase *base)
{
    m_base = base;
    const QString name = base ? CIntrospection::baseToText(base, CIntrospection::BaseNameFormat(0)) : QString();
    m_label->setText(tr("Editing the actions of %1 is not available yet.")
                         .arg(name.isEmpty() ? tr("the presentation") : name));
}

void CScriptsEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    emit showed();
}

void CScriptsEditor::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    emit closed();
}
