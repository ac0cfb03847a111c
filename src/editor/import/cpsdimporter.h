#pragma once

#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace Ui {
class CPsdImporter;
}

// Splits a Photoshop document into one picture a layer with the outside
// converter ("convert" in the program folder), shows them and lets the user
// choose the layers to import. The chosen pictures' paths are read after
// the dialog closed; a cancel or a failed conversion leaves none.
//
// Each document gets a fresh numbered folder in the temporary folder; the
// import front empties these when no query needs them any more.
class CPsdImporter : public QDialog
{
    Q_OBJECT

public:
    CPsdImporter(QString psdFile, QWidget *parent);
    ~CPsdImporter() override;

    QStringList chosenFiles() const { return m_chosenFiles; }
    // The folder that receives this document's layer pictures.
    QString workingFolder() const { return m_workingFolder.absolutePath(); }

private slots:
    void onConvertingStart();
    void onConvertingFinished(int exitcode);
    void onConvertationError(QProcess::ProcessError error);
    void on_openButton_clicked();
    void convert();
    void on_pushButton_clicked();

private:
    void fail(const QString &why);

    Ui::CPsdImporter *ui;
    QProcess *m_process;
    QDir m_workingFolder;
    QStringList m_chosenFiles;
    QString m_document;
    bool m_failed = false;
};
