/*
 * Lets the user edit a project file as XML: one override turns file content into XML for the
 * editor, the other turns the text back for saving. setFileName stores the path that reload and
 * saveFile use, so it has to be called before them.
 */
#include "cxmleditor.h"
#include "ui_ccodeeditor.h"

#include "io/cxmldata.h"

#include <QDebug>
#include <QPlainTextEdit>
#include <QPushButton>

CXmlEditor::CXmlEditor(QWidget *parent)
    : CCodeEditor(parent)
{
    setWindowTitle(tr("Project XML Editor"));
    auto *apply = new QPushButton(tr("Apply"), this);
    ui->gridLayout->addWidget(apply, 1, 0, 1, 1);
    connect(apply, &QPushButton::clicked, this, &CXmlEditor::saveFile);
}

void CXmlEditor::setFileName(const QString &name)
{
    m_fileName = name;
    openFileImpl(name);
}

bool CXmlEditor::reload()
{
    return openFileImpl(m_fileName);
}

void CXmlEditor::saveFile()
{
    if (!isModified())
        return;
    QString reason;
    // The check sees the XML as typed, before any encoding, so a refused text cannot replace the
    // file's content.
    if (CXmlData::checkModel(getTextEdit()->toPlainText().toUtf8(), &reason) != CXmlData::NoError) {
        qWarning() << Q_FUNC_INFO << "Not a project model, nothing written:" << reason;
        tellUser(tr("The text is not a project model (%1). The file %2 was left as it was.").arg(reason, m_fileName));
        return;
    }
    saveFileImpl(m_fileName);
}

QByteArray CXmlEditor::decodeFileContent(const QByteArray &content)
{
    return CXmlData::generateXmlContentFromFileContent(content);
}

QByteArray CXmlEditor::encodeFileContent(const QByteArray &content)
{
    return CXmlData::generateFileContentFromXmlContent(content, true);
}
