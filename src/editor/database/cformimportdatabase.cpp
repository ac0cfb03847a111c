/*
 * Runs the import of a table file, a download or a blank grid into a table widget. Loading fills
 * the raw preview and opens the way to an XML or CSV page; settings changed there are written to
 * the table delegate, whose change signals update the converter and the preview. Each path ends in
 * finish(), which scans the source, has the pictures cached, fills a temporary database and hands
 * it over. finish() and cacheImages() run nested event loops, so the dialog can be closed or the
 * block can go while they wait; m_closed, m_wait and the guarded pointers tell them.
 */
#include "cformimportdatabase.h"

#include "ui_cformimportdatabase.h"

#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "tables/cdatabaseconverter.h"
#include "cdocumentationsite.h"
#include "seams/cfiledialogseam.h"
#include "controls/cbindingprocessor.h"
#include "controls/ceditorutils.h"
#include "ieditor.h"
#include "import/ceditordataprocessor.h"
#include "seams/curlseam.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent>

namespace {

const char *const helpPage = "/reference/inspector/widget/table/database_import_form.html";

} // namespace

CFormImportDatabase::CFormImportDatabase(IEditor *editor, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CFormImportDatabase)
    , m_editor(editor)
    , m_converter(new CDatabaseConverter(this))
    , m_bindings(new CBindingProcessor(this))
{
    ui->setupUi(this);
    ui->buttonGoToSettings->setEnabled(false);
    ui->csvDelimiterOther->setEnabled(false);
    setupCsvDelimiters(ui->csvDelimitersComboBox);
    setupCsvTextQualifer(ui->csvTextQualifer);
    // An edit of a bound field is an undo step on the selected table
    // widgets. Made before the handlers below, so that these find the
    // block already changed.
    for (const auto &bound : boundFields())
        m_bindings->bindUiToSelectedDelegates(bound.first, CBlock::Table, bound.second);
    connect(ui->csvDelimitersComboBox, &QComboBox::currentTextChanged, this,
            &CFormImportDatabase::whenCsvDelimiterChanged);
    // The "Other" field shows the block's delimiter whatever the list says;
    // its text is the choice only while "Other" is chosen.
    connect(ui->csvDelimiterOther, &QLineEdit::textChanged, this, [this] {
        if (ui->csvDelimitersComboBox->currentData().toString() == m_otherDelimiter)
            whenCsvDelimiterChanged();
    });
    connect(m_converter, &CDatabaseConverter::fileDownloaded, this, &CFormImportDatabase::whenFileDownloaded);
    connect(m_converter, &CDatabaseConverter::fileNetworkError, this, &CFormImportDatabase::whenFileDownloadError);
    connect(m_converter, &CDatabaseConverter::fileItIsNotExcel, this, &CFormImportDatabase::whenFileTypeNotExcel);
    // The qualifier chosen is the block's, whether or not the binding of
    // the list has already written it.
    connect(ui->csvTextQualifer, QOverload<int>::of(&QComboBox::activated), this, [this] {
        const QString qualifier = ui->csvTextQualifer->currentData().toString();
        if (m_delegate && m_delegate->csvQualifer() != qualifier)
            changeDelegate([this, qualifier] { m_delegate->setCsvQualifer(qualifier); });
    });
}

CFormImportDatabase::~CFormImportDatabase()
{
    delete ui;
}

void CFormImportDatabase::setupCsvDelimiters(QComboBox *box)
{
    box->clear();
    box->addItem(QCoreApplication::translate("CFormImportDatabase", "Tab", "Delimiter name"), QStringLiteral("\t"));
    box->addItem(QCoreApplication::translate("CFormImportDatabase", "Semicolon", "Delimiter name"), QStringLiteral(";"));
    box->addItem(QCoreApplication::translate("CFormImportDatabase", "Comma", "Delimiter name"), QStringLiteral(","));
    box->addItem(QCoreApplication::translate("CFormImportDatabase", "Space", "Delimiter name"), QStringLiteral(" "));
    // The entry's data is a marker rather than a delimiter: handlers compare the chosen data with
    // it to know that the text of the "Other" field counts.
    box->addItem(QCoreApplication::translate("CFormImportDatabase", "Other", "Delimiter name"), m_otherDelimiter);
}

void CFormImportDatabase::setupCsvTextQualifer(QComboBox *box)
{
    box->clear();
    const QStringList values{QStringLiteral("\""), QStringLiteral("'")};
    for (const QString &value : values)
        box->addItem(value, value);
    box->setProperty(CEditorUtils::uiValuesListProperty(), values);
}

void CFormImportDatabase::warn(const QString &text, const QString &informative) const
{
    if (m_editor)
        m_editor->viewWarning(text, informative);
}

// Does nothing without a delegate, so the callbacks may use m_delegate unchecked. The project is
// marked as modified even when the written value is the old one; the delimiter and qualifier
// handlers therefore compare before they call it.
template <typename Write>
void CFormImportDatabase::changeDelegate(Write write)
{
    if (!m_delegate)
        return;
    write();
    if (m_editor)
        m_editor->markModifiedOutsideHistory();
}

QVector<QPair<QWidget *, int>> CFormImportDatabase::boundFields() const
{
    // The download address, the CSV delimiter and the text qualifier.
    return {{ui->downloadUrl, 0}, {ui->csvDelimiterOther, 7}, {ui->csvTextQualifer, 8}};
}

void CFormImportDatabase::setBlock(CBlock *block)
{
    // The previous block must be let go first, or its changes would go on moving the controls of
    // the new one.
    dropBlockConnections();
    m_block = block;
    // A missing block or one with another kind of delegate leaves m_delegate null, and the setting
    // handlers then do nothing.
    m_delegate = block ? qobject_cast<CTableDelegate *>(block->delegate()) : nullptr;
    if (!m_delegate)
        return;
    // The list first, so that the fields shown next agree with it.
    showBlockDelimiter();
    for (const auto &bound : boundFields())
        m_bindings->bindGeneratedClassToUiComponent(m_delegate, bound.second, bound.first,
                                                    CBindingProcessor::BindingCurrentBase);
    m_blockConnections << connect(m_delegate, &CTableDelegate::xmlTagNameChanged, this,
                                  &CFormImportDatabase::whenXmlTagChanged)
                       << connect(m_delegate, &CTableDelegate::xmlTagNameChanged, this,
                                  &CFormImportDatabase::on_blockXmlTagChanged)
                       << connect(m_delegate, &CTableDelegate::csvDelimiterChanged, this,
                                  &CFormImportDatabase::whenBlockDelimiterChanged)
                       << connect(m_delegate, &CTableDelegate::csvQualiferChanged, this,
                                  &CFormImportDatabase::whenCsvQualiferChanged);
}

void CFormImportDatabase::dropBlockConnections()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_blockConnections))
        disconnect(connection);
    m_blockConnections.clear();
    m_bindings->whenCurrentBaseChanged();
}

void CFormImportDatabase::dropTagForwarding()
{
    disconnect(m_tagForwarding);
    m_tagForwarding = QMetaObject::Connection();
}

void CFormImportDatabase::showEvent(QShowEvent *)
{
    // Each showing starts on the first page with no file chosen. Clearing m_closed here matters
    // for a dialog that is used again, because finish() would otherwise give up right after its
    // scan.
    m_closed = false;
    m_openedLocalFile = false;
    ui->buttonGoToSettings->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(0);
}

void CFormImportDatabase::closeEvent(QCloseEvent *event)
{
    // Set before the loop is woken: cacheImages() returns false from m_closed once its wait ends.
    // A scan or fill in progress is not interrupted; finish() looks at the flag after it.
    m_closed = true;
    if (m_wait)
        m_wait->quit();
    ui->rawPreview->clear();
    ui->xmlParsePreview->clear();
    ui->xmlParsePreview->setRowCount(0);
    ui->xmlParsePreview->setColumnCount(0);
    m_imageNames.clear();
    // Only a local file makes the address stale; a later download in the same showing has reset
    // m_openedLocalFile, so the address it used stays.
    if (m_openedLocalFile && m_converter->clearsDownloadUrl() && m_delegate && !m_delegate->downloadUrl().isEmpty())
        changeDelegate([this] { m_delegate->setDownloadUrl(QString()); });
    dropBlockConnections();
    dropTagForwarding();
    event->accept();
}

void CFormImportDatabase::on_openFile_clicked()
{
    const QString path = CFileDialogSeam::getOpenFileName(this, QString(), QString(),
                                                          QStringLiteral("*.xml *.csv *.htm *.html"));
    if (!m_converter->openFile(path)) {
        if (!m_converter->errorString().isEmpty())
            warn(tr("The table cannot be opened"), m_converter->errorString());
        return;
    }
    ui->filePath->setText(path);
    m_openedLocalFile = true;
    ui->buttonGoToSettings->setEnabled(false);
    // The table now comes from a local file, so startup downloads go off and the file's bare name
    // becomes the description, "prices.csv" for "/data/prices.csv".
    changeDelegate([this, path] {
        m_delegate->setDownloadOnStartup(false);
        m_delegate->setDatabaseDescription(QFileInfo(path).fileName());
    });
    whenFileSelected();
}

void CFormImportDatabase::on_downloadFile_clicked()
{
    const QString address = ui->downloadUrl->text();
    // True means that a transfer has begun. The dialog stays disabled until whenFileDownloaded()
    // or whenFileDownloadError() enables it, so its controls cannot start anything else meanwhile.
    // On false no signal is awaited, and the message depends on whether the address was blank.
    if (m_converter->downloadFile(address)) {
        setEnabled(false);
        return;
    }
    warn(tr("Download error"), address.trimmed().isEmpty() ? tr("Please enter the url.") : tr("This url is wrong."));
}

void CFormImportDatabase::whenFileDownloaded()
{
    setEnabled(true);
    m_openedLocalFile = false;
    changeDelegate([this] {
        m_delegate->setDownloadOnStartup(true);
        m_delegate->setDatabaseDescription(m_delegate->downloadUrl());
    });
    whenFileSelected();
}

void CFormImportDatabase::whenFileDownloadError(const QString &error)
{
    setEnabled(true);
    warn(tr("Download error"), error);
}

void CFormImportDatabase::whenFileTypeNotExcel(const QString &name, const QString &error)
{
    warn(name, error);
}

void CFormImportDatabase::whenFileSelected()
{
    ui->rawPreview->setPlainText(m_converter->fileText());
    const int type = m_converter->fileType();
    // The range test relies on the enum keeping the XML, CSV and table types side by side, with
    // XmlFile first and TableFile last.
    ui->buttonGoToSettings->setEnabled(type >= CDatabaseConverter::XmlFile && type <= CDatabaseConverter::TableFile);
}

void CFormImportDatabase::on_createEmptyDatabase_clicked()
{
    const int columns = ui->emptyDatabaseColumns->value();
    const int rows = ui->emptyDatabaseRows->value();
    if (columns == 0 || rows == 0)
        return;
    m_converter->emptyDatabase(rows, columns);
    finish();
}

void CFormImportDatabase::on_buttonGoToSettings_clicked()
{
    // Clearing and refilling the tag list changes its current text. With the forwarding of an
    // earlier visit still connected, those passing texts would be written to the delegate, and
    // each visit would add one more connection.
    dropTagForwarding();
    switch (m_converter->fileType()) {
    case CDatabaseConverter::XmlFile:
        selectXml();
        break;
    case CDatabaseConverter::CsvFile:
        selectCsv();
        break;
    case CDatabaseConverter::TableFile:
        finish();
        break;
    default:
        break;
    }
}

void CFormImportDatabase::selectXml()
{
    ui->stackedWidget->setCurrentIndex(1);
    QComboBox *box = ui->xmlTagComboBox;
    box->clear();
    const QStringList tags = m_converter->getXmlTags();
    for (const QString &tag : tags)
        box->addItem(tag, tag);
    box->setProperty(CEditorUtils::uiValuesListProperty(), tags);
    if (!m_delegate)
        return;
    // A block without a tag takes the list's current one. A block with a tag keeps it when the
    // file has it; otherwise, say "item" in a file that offers "book" and "author", the list's tag
    // replaces it.
    if (m_delegate->xmlTagName().isEmpty() && !box->currentText().isEmpty()) {
        changeDelegate([this, box] { m_delegate->setXmlTagName(box->currentText()); });
    } else if (!m_delegate->xmlTagName().isEmpty() && box->count() > 0) {
        box->setCurrentText(m_delegate->xmlTagName());
        if (box->findText(m_delegate->xmlTagName()) < 0)
            changeDelegate([this, box] { m_delegate->setXmlTagName(box->currentText()); });
    }
    // Called directly because a tag that was kept causes no change signal, and the preview still
    // has to be filled from the new file.
    whenXmlTagChanged(m_delegate->xmlTagName());
    m_tagForwarding = connect(box, &QComboBox::currentTextChanged, this, [this](const QString &tag) {
        changeDelegate([this, tag] { m_delegate->setXmlTagName(tag); });
    });
}

void CFormImportDatabase::fillPreview(QTableWidget *table, const QStringList &headers, const QVector<QStringList> &rows)
{
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(headers.size());
    // clear() drops the headings too, and labels go only to columns that exist, so the column
    // count is set first.
    table->setHorizontalHeaderLabels(headers);
    for (const QStringList &values : rows) {
        const int row = table->rowCount();
        table->insertRow(row);
        // A short row leaves its last cells empty and surplus values are dropped: five values
        // under three headings show the first three.
        for (int column = 0; column < values.size() && column < headers.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(values.at(column)));
    }
}

void CFormImportDatabase::whenXmlTagChanged(const QString &tagName)
{
    m_converter->setXmlTag(tagName);
    const QStringList headers = m_converter->xmlHeaders();
    QVector<QStringList> rows;
    for (int n = 0; n < m_previewRowCount; ++n) {
        const QMap<QString, QString> values = m_converter->getDataFromXmlRow(n);
        if (values.isEmpty())
            continue;
        QStringList row;
        // Values go in by heading, not by their order in the record. With headings id, name and
        // price, a record without a name becomes "1", "", "5" and the price stays in its column.
        for (const QString &header : headers)
            row.append(values.value(header));
        rows.append(row);
    }
    fillPreview(ui->xmlParsePreview, headers, rows);
}

void CFormImportDatabase::on_blockXmlTagChanged(const QString &fieldName)
{
    QComboBox *box = ui->xmlTagComboBox;
    // Also ends the round trip of a choice made in the list, which comes back here as the
    // delegate's change.
    if (box->currentText() == fieldName)
        return;
    box->setCurrentText(fieldName);
    if (box->findText(fieldName) < 0 && m_delegate && box->count() > 0)
        changeDelegate([this, box] { m_delegate->setXmlTagName(box->currentText()); });
}

void CFormImportDatabase::selectCsv()
{
    ui->stackedWidget->setCurrentIndex(2);
    if (!m_delegate)
        return;
    if (m_delegate->csvDelimiter().isEmpty())
        changeDelegate([this] { m_delegate->setCsvDelimiter(proposedDelimiter(m_converter->fileText())); });
    if (m_delegate->csvQualifer().isEmpty())
        changeDelegate([this] { m_delegate->setCsvQualifer(ui->csvTextQualifer->currentData().toString()); });
    // Set here as well because a block that had both values already was not written above, so no
    // change signal has reached the converter.
    m_converter->setCsvDelimiter(m_delegate->csvDelimiter());
    m_converter->setCsvTextQualifer(m_delegate->csvQualifer());
    whenCsvSettingsChanged();
}

void CFormImportDatabase::whenCsvDelimiterChanged()
{
    if (!m_delegate)
        return;
    const QString value = ui->csvDelimitersComboBox->currentData().toString();
    const bool other = value == m_otherDelimiter;
    ui->csvDelimiterOther->setEnabled(other);
    const QString delimiter = other ? ui->csvDelimiterOther->text() : value;
    if (m_delegate->csvDelimiter() != delimiter)
        changeDelegate([this, delimiter] { m_delegate->setCsvDelimiter(delimiter); });
    m_converter->setCsvDelimiter(m_delegate->csvDelimiter());
    whenCsvSettingsChanged();
}

void CFormImportDatabase::whenBlockDelimiterChanged()
{
    if (!m_delegate)
        return;
    showBlockDelimiter();
    m_converter->setCsvDelimiter(m_delegate->csvDelimiter());
    whenCsvSettingsChanged();
}

void CFormImportDatabase::showBlockDelimiter()
{
    const QString delimiter = m_delegate ? m_delegate->csvDelimiter() : QString();
    if (delimiter.isEmpty())
        return;
    QComboBox *box = ui->csvDelimitersComboBox;
    int index = box->findData(delimiter);
    if (index < 0)
        index = box->findData(m_otherDelimiter);
    // Blocked because a move of the list would otherwise call whenCsvDelimiterChanged() and write
    // back. The state of the "Other" field, which that handler also sets, is therefore set by hand
    // below. A "," selects the third entry, a "|" the last.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
    ui->csvDelimiterOther->setEnabled(box->currentData().toString() == m_otherDelimiter);
}

QString CFormImportDatabase::proposedDelimiter(const QString &text)
{
    // Without a line break indexOf gives -1, and leftRef(-1) is the whole text.
    const QStringRef firstLine = text.leftRef(text.indexOf(QLatin1Char('\n')));
    QChar best = QLatin1Char(',');
    int most = firstLine.count(best);
    for (const QChar candidate : {QLatin1Char(';'), QLatin1Char('\t')}) {
        const int count = firstLine.count(candidate);
        // Strictly more is needed, so a tie stays with the comma, then the semicolon. "name;price,
        // EUR;stock" has one comma and two semicolons and gives ";". Delimiters inside quotes are
        // counted as well.
        if (count > most) {
            best = candidate;
            most = count;
        }
    }
    return QString(best);
}

void CFormImportDatabase::whenCsvQualiferChanged()
{
    if (!m_delegate)
        return;
    m_converter->setCsvTextQualifer(m_delegate->csvQualifer());
    whenCsvSettingsChanged();
}

void CFormImportDatabase::whenCsvSettingsChanged()
{
    const QStringList headers = m_converter->csvHeaders();
    QVector<QStringList> rows;
    for (int n = 0; n < m_previewRowCount; ++n) {
        const QStringList values = m_converter->getCsvRow(n);
        // A row whose number of values differs from the headings, such as four under three, is
        // left out of the preview.
        if (values.size() == headers.size())
            rows.append(values);
    }
    fillPreview(ui->csvParsePreview, headers, rows);
}

void CFormImportDatabase::whenDatabaseImageHashed(const QString &fileName, const QString &relativePath)
{
    m_imageNames.insert(fileName, relativePath);
}

bool CFormImportDatabase::cacheImages(const QStringList &images)
{
    CEditorDataProcessor *front = m_editor ? m_editor->dataProcessor() : nullptr;
    if (images.isEmpty() || !front || !m_block)
        return !m_closed;
    const QSet<QString> wanted(images.cbegin(), images.cend());
    QEventLoop loop;
    m_wait = &loop;
    auto ready = [this, &wanted] {
        for (const QString &image : wanted) {
            if (!m_imageNames.contains(image))
                return false;
        }
        return true;
    };
    // Connected before cacheFiles(), so a picture reported during that call is not missed. Both
    // connections are cut after the wait because the lambdas refer to the local loop.
    const QMetaObject::Connection hashed =
        connect(front, &CEditorDataProcessor::fileHashed, this, [this, &loop, ready](const QString &file, const QString &relative) {
            whenDatabaseImageHashed(file, relative);
            if (ready())
                loop.quit();
        });
    // The front going idle means nothing more will be reported.
    const QMetaObject::Connection idle = connect(front, &CEditorDataProcessor::busyChanged, &loop, [&loop](bool busy) {
        if (!busy)
            loop.quit();
    });
    front->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteImages, QStringList{pathByBase(m_block)}, images);
    // Waits only while a report can still come. The loop ends when every picture has its path,
    // when the front goes idle, or when closeEvent() quits it through m_wait.
    if (!ready() && !m_closed && front->isBusy())
        loop.exec();
    disconnect(hashed);
    disconnect(idle);
    m_wait = nullptr;
    QStringList missing;
    for (const QString &image : images) {
        if (!m_imageNames.contains(image))
            missing.append(QFileInfo(image).fileName());
    }
    if (!missing.isEmpty() && !m_closed)
        warn(tr("Some pictures were not imported"), missing.join(QStringLiteral(", ")));
    return !m_closed;
}

void CFormImportDatabase::finish()
{
    if (!m_block || !m_delegate)
        return;
    // The nested loops keep delivering events, so without this a second press of Next could enter
    // finish() again.
    setEnabled(false);
    // The heavy part, reading the whole file, runs off the GUI thread.
    auto runAside = [this](const std::function<bool()> &work) {
        QFutureWatcher<bool> watcher;
        QEventLoop loop;
        // Connected before the future is set, so that a very short job cannot finish unnoticed.
        connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run(work));
        if (!watcher.isFinished())
            loop.exec();
        return watcher.result();
    };
    CDatabaseConverter *converter = m_converter;
    // The order is fixed: the picture names are asked for after scan(), and their cached paths
    // must be in the converter before fillDatabase() starts.
    bool ok = runAside([converter] { return converter->scan(); });
    if (ok) {
        if (!cacheImages(converter->getImages())) {
            setEnabled(true);
            return;
        }
        converter->setImages(m_imageNames);
        ok = runAside([converter] { return converter->fillDatabase(); });
    }
    setEnabled(true);
    if (!ok) {
        warn(tr("The table cannot be imported"), converter->errorString());
        return;
    }
    const QString file = CAppPaths::tempPath() + converter->databaseFileName();
    // The dialog may have been closed or the block removed during the fill; nobody will take the
    // temporary file then, so it is deleted here.
    if (m_closed || !m_block) {
        QFile::remove(file);
        return;
    }
    if (CEditorDataProcessor *front = m_editor ? m_editor->dataProcessor() : nullptr)
        front->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile, QStringList{pathByBase(m_block)},
                          QStringList{file});
    changeDelegate([this, converter] { m_delegate->setImages(converter->getSavedImages().join(QLatin1Char('\n'))); });
    if (!converter->notes().isEmpty())
        warn(tr("The table was imported with changes"), converter->notes().join(QLatin1Char('\n')));
    // Runs closeEvent(), which may also clear a download address made stale by a local file.
    close();
}

void CFormImportDatabase::on_buttonBackFromXmlSettings_clicked()
{
    // The loaded file and the settings stay, so the settings page can be opened again without
    // another load.
    ui->stackedWidget->setCurrentIndex(0);
}

void CFormImportDatabase::on_buttonBackFromCsvSettings_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
}

void CFormImportDatabase::on_buttonClose1_clicked()
{
    close();
}

void CFormImportDatabase::on_buttonClose2_clicked()
{
    close();
}

void CFormImportDatabase::on_buttonClose3_clicked()
{
    close();
}

void CFormImportDatabase::on_buttonXmlNext_clicked()
{
    finish();
}

void CFormImportDatabase::on_buttonCsvNext_clicked()
{
    finish();
}

void CFormImportDatabase::on_pushButtonInfo_clicked()
{
    CUrlSeam::open(CDocumentationSite::page(QLatin1String(helpPage)));
}
