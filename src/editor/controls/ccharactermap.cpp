/*
 * Fills three icon grids from folders under the application's current path and turns a click in
 * one of them into a file path. The constructor settles the folders first, because both the grids
 * and the later clicks work from them. Each click handler pairs its own table with its own folder
 * and hands both to one helper, so the last click in whichever grid decides the stored path. The
 * two button handlers differ only in whether that path survives the close.
 */
#include "ccharactermap.h"
#include "ui_ccharactermap.h"

#include "capppaths.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>

namespace {

const int gridColumns = 15;
const QSize cellSize(48, 48);

} // namespace

CCharacterMap::CCharacterMap(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CCharacterMap)
{
    ui->setupUi(this);
    const QString base = CAppPaths::currentPath();
    m_androidFolder = base + QStringLiteral("/resources/interface/android");
    m_iosFolder = base + QStringLiteral("/resources/interface/ios");
    m_userFolder = base + QStringLiteral("/resources/interface/user");
    fillTable(ui->tableWidget, m_iosFolder);
    fillTable(ui->tableWidgetAndroid, m_androidFolder);
    fillTable(ui->tableWidgetUser, m_userFolder);
}

CCharacterMap::~CCharacterMap()
{
    delete ui;
}

void CCharacterMap::fillTable(QTableWidget *table, const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.svg")});
    table->setStyleSheet(QStringLiteral("QTableView { background: #ddd;font-family: Icons; font-size:36px;"
                                        "text-align: center;} \n"
                                        "QTableView:item { font-size:36px;}\n"
                                        "QTableView::item:selected { background-color: #0381ef;}"));
    table->setIconSize(cellSize);
    table->setColumnCount(gridColumns);
    // The extra row takes the remainder: 16 files give 16 / 15 + 1 = 2 rows, with file 15 at row
    // 1, column 0.
    table->setRowCount(files.size() / gridColumns + 1);
    for (int k = 0; k < files.size(); ++k) {
        auto *item = new QTableWidgetItem(QIcon(folder + QLatin1Char('/') + files.at(k)), files.at(k));
        item->setSizeHint(cellSize);
        table->setItem(k / gridColumns, k % gridColumns, item);
    }
}

// The item's text is the bare file name given by fillTable, so changing what the cells show would
// break the path built here. Without a current item the earlier choice stays.
void CCharacterMap::pick(const QTableWidget *table, const QString &folder)
{
    if (const QTableWidgetItem *item = table->currentItem())
        m_selectedPath = folder + QLatin1Char('/') + item->text();
}

void CCharacterMap::on_tableWidget_clicked(const QModelIndex &)
{
    pick(ui->tableWidget, m_iosFolder);
}

void CCharacterMap::on_tableWidgetAndroid_clicked(const QModelIndex &)
{
    pick(ui->tableWidgetAndroid, m_androidFolder);
}

void CCharacterMap::on_tableWidgetUser_clicked(const QModelIndex &)
{
    pick(ui->tableWidgetUser, m_userFolder);
}

void CCharacterMap::on_buttonBox_accepted()
{
    close();
}

void CCharacterMap::on_buttonBox_rejected()
{
    // Cleared before close(), so that a receiver of closed() already reads the empty path.
    m_selectedPath.clear();
    close();
}

void CCharacterMap::closeEvent(QCloseEvent *event)
{
    emit closed();
    QDialog::closeEvent(event);
}
