#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

class QTableWidget;

namespace Ui {
class CCharacterMap;
}

// The "Icons" dialog: the SVG icons of the interface folders, one tab each,
// as a grid. It keeps the full path of the icon last picked; OK keeps it,
// Cancel empties it.
class CCharacterMap : public QDialog
{
    Q_OBJECT

public:
    explicit CCharacterMap(QWidget *parent = nullptr);
    ~CCharacterMap() override;

    // The full path of the picked icon; empty when none was picked or after
    // Cancel.
    QString selectedPath() const { return m_selectedPath; }

signals:
    void closed();

private slots:
    void on_tableWidget_clicked(const QModelIndex &index);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_tableWidgetAndroid_clicked(const QModelIndex &index);
    void on_tableWidgetUser_clicked(const QModelIndex &index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillTable(QTableWidget *table, const QString &folder);
    void pick(const QTableWidget *table, const QString &folder);

    Ui::CCharacterMap *ui;
    QString m_androidFolder;
    QString m_iosFolder;
    QString m_userFolder;
    QString m_selectedPath;
};
