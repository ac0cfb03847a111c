#pragma once

#include "ccodeeditor.h"

// The "Project XML Editor": edits a project model file as XML text and
// writes it back on Apply. Text that is not a project model is refused.
class CXmlEditor : public CCodeEditor
{
    Q_OBJECT

public:
    explicit CXmlEditor(QWidget *parent = nullptr);

public slots:
    void setFileName(const QString &name);
    bool reload();
    // Writes a modified text; the text stays modified, so Apply writes
    // again.
    void saveFile();

protected:
    QByteArray decodeFileContent(const QByteArray &content) override;
    QByteArray encodeFileContent(const QByteArray &content) override;

private:
    QString m_fileName;
};
