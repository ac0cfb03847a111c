#pragma once

#include <QDialog>
#include <QMap>
#include <QMetaObject>
#include <QPair>
#include <QPointer>
#include <QVector>

class CBindingProcessor;
class CBlock;
class CDatabaseConverter;
class CTableDelegate;
class IEditor;
class QComboBox;
class QEventLoop;
class QTableWidget;
namespace Ui {
class CFormImportDatabase;
}

// "Import database": gives a table widget a new table database from a
// CSV, XML or HTML table file, a download or a blank grid. The previews
// follow the choice of XML tag, CSV delimiter and qualifier; finishing
// caches the pictures the records name, fills the database off the GUI
// thread and hands the file to the import front, which points the widget
// at it in one undo step. The import settings go straight to the widget's
// table delegate, outside the undo history.
class CFormImportDatabase : public QDialog
{
    Q_OBJECT

public:
    // The editor shows the warnings, takes the table's changes and caches
    // its pictures.
    explicit CFormImportDatabase(IEditor *editor, QWidget *parent = nullptr);
    ~CFormImportDatabase() override;

    void setBlock(CBlock *block);
    CDatabaseConverter *converter() const { return m_converter; }

public slots:
    void whenFileDownloaded();
    void whenFileDownloadError(const QString &error);
    void whenDatabaseImageHashed(const QString &fileName, const QString &relativePath);
    void whenFileTypeNotExcel(const QString &name, const QString &error);

protected slots:
    void whenXmlTagChanged(const QString &tagName);
    void whenCsvSettingsChanged();
    void whenCsvDelimiterChanged();
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void finish();
    void on_downloadFile_clicked();
    void on_buttonGoToSettings_clicked();
    void on_openFile_clicked();
    void on_blockXmlTagChanged(const QString &fieldName);
    void on_buttonBackFromXmlSettings_clicked();
    void on_buttonClose1_clicked();
    void on_buttonClose2_clicked();
    void on_buttonClose3_clicked();
    void on_buttonXmlNext_clicked();
    void on_buttonCsvNext_clicked();
    void on_buttonBackFromCsvSettings_clicked();
    void on_createEmptyDatabase_clicked();

private slots:
    void on_pushButtonInfo_clicked();

private:
    void warn(const QString &text, const QString &informative) const;
    void setupCsvDelimiters(QComboBox *box);
    void setupCsvTextQualifer(QComboBox *box);
    void whenFileSelected();
    void selectXml();
    void selectCsv();
    void whenCsvQualiferChanged();
    // The block's delimiter changed: the list and the preview follow it.
    void whenBlockDelimiterChanged();
    // Puts the list on the block's delimiter, "Other" for one it does not
    // hold; a block without one leaves the list as it is.
    void showBlockDelimiter();
    // The delimiter a CSV text's first line shows: tab, semicolon or
    // comma, whichever it holds most of; the comma when it holds none.
    static QString proposedDelimiter(const QString &text);
    // Writes an import setting on the delegate: no undo step, but the
    // project is modified.
    template <typename Write>
    void changeDelegate(Write write);
    // Caches the pictures; false when the dialog was closed meanwhile.
    bool cacheImages(const QStringList &images);
    void dropBlockConnections();
    void dropTagForwarding();
    // The fields bound to the block's table delegate, with its properties.
    QVector<QPair<QWidget *, int>> boundFields() const;
    static void fillPreview(QTableWidget *table, const QStringList &headers, const QVector<QStringList> &rows);

    Ui::CFormImportDatabase *ui;
    IEditor *m_editor;
    QPointer<CBlock> m_block;
    QPointer<CTableDelegate> m_delegate;
    const int m_previewRowCount = 20;
    const QString m_otherDelimiter;
    CDatabaseConverter *m_converter;
    QMap<QString, QString> m_imageNames;
    QVector<QMetaObject::Connection> m_blockConnections;
    QMetaObject::Connection m_tagForwarding;
    QPointer<QEventLoop> m_wait;
    // The dialog's own bindings: the fields write to the selected table
    // widgets for as long as the dialog lives, and show the block's values
    // while it is shown.
    CBindingProcessor *m_bindings;
    bool m_closed = false;
    // A local file was opened since the dialog was shown: the table no
    // longer comes from its download address.
    bool m_openedLocalFile = false;
};
