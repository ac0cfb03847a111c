#pragma once

#include <QStringList>
#include <QWidget>

class QMimeData;

namespace Ui {
class CDnDWidget;
}

// The drop area of the main window's toolbar: files, folders, links or text
// dropped on it, or files picked through its button, are handed on to the
// import front through the two signals. It keeps nothing of what it passes on.
class CDnDWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDnDWidget(QWidget *parent = nullptr);
    ~CDnDWidget() override;

    // The text of the add button.
    void setText(const QString &text);

public slots:
    // A modal dialog for one or more existing files; emits addFiles when the
    // user accepts it with at least one file, nothing otherwise.
    void showOpenFilesDialog();

signals:
    void addFiles(const QStringList &files);
    // The data lives only while the drop runs: receivers must read it at once
    // (connect directly).
    void addDragNDropData(const QMimeData *data);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Ui::CDnDWidget *ui;
};
