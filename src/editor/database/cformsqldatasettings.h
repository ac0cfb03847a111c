#pragma once

#include <QDialog>
#include <QPointer>
#include <QVector>

class CBlock;
class IEditor;
class CColoredButton;
class CSqlSettingsModel;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QModelIndex;
class QSpinBox;
class Ui_CFormSqlDataSettings;

// "Field editor": how a table widget draws each field of its data. The
// "Fields" tab lists the rows of the database's "settings" and edits the
// selected one, each change one undo step; the "Templates" tab maps one of
// seven ready-made layouts onto the table's fields and rewrites "settings"
// directly, outside the undo history.
class CFormSqlDataSettings : public QDialog
{
    Q_OBJECT

public:
    // One field of a layout template: its name in the walk-through, the
    // table field chosen for it (empty when skipped) and the columns it
    // sets, as "column = value" pairs.
    struct BlockLayoutTemplateItem
    {
        QString templateField;
        QString tableField;
        QString update;
    };

    // The field edits run through the editor.
    explicit CFormSqlDataSettings(IEditor *editor, QWidget *parent = nullptr);
    ~CFormSqlDataSettings() override;

    void setBlock(CBlock *block);
    CBlock *block() const { return m_block; }
    // 1 to 7 start that template's walk-through on the "Templates" tab;
    // another value only chooses the tab ("Fields" for 0 and below).
    void setTemplateIndex(int templateIndex);
    int templateIndex() const { return m_templateIndex; }
    void reloadTable();
    void selectRow(int row);
    void deactiveForm();

    // The items of template n (1 to 7), table fields empty; none for
    // another n.
    static QVector<BlockLayoutTemplateItem> templateItems(int n);

signals:
    void templateSelected(int templateIndex);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

protected slots:
    void on_closeButton_clicked();
    void on_dataSettingsView_clicked(const QModelIndex &index);
    void on_currentRowChanged(const QModelIndex &current, const QModelIndex &previous);

    void on_visible_currentIndexChanged(int);
    void on_type_currentIndexChanged(int);
    void on_x_editingFinished();
    void on_y_editingFinished();
    void on_width_editingFinished();
    void on_height_editingFinished();
    void on_position_editingFinished();
    void on_backgroundColorChanged(const QString &);
    void on_fillmode_currentTextChanged(const QString &);
    void on_font_currentTextChanged(const QString &);
    void on_fontSize_editingFinished();
    void on_fontWeight_currentTextChanged(const QString &);
    void on_fontColorChanged(const QString &);
    void on_bordercolorChanged(const QString &);
    void on_bordersize_editingFinished();
    void on_textWrap_currentIndexChanged(int);
    void on_alignv_currentTextChanged(const QString &);
    void on_alignh_currentTextChanged(const QString &);
    void on_capitalization_currentIndexChanged(int);
    void on_letterSpacing_editingFinished();
    void on_underline_stateChanged(int);
    void on_italic_stateChanged(int);
    void on_blockRotationX_editingFinished();
    void on_blockRotationY_editingFinished();
    void on_blockRotationZ_editingFinished();
    void on_blockRotationSnap_currentIndexChanged(int);
    void on_radius_editingFinished();
    void on_padding_editingFinished();

    void on_fontColor_clicked();
    void on_backgroundColor_clicked();
    void on_bordercolor_clicked();

    void on_templateNext_clicked();
    void on_templateBack_clicked();
    void on_templateSkip_clicked();

private slots:
    void on_pushButtonTemplate_1_clicked();
    void on_pushButtonTemplate_2_clicked();
    void on_pushButtonTemplate_3_clicked();
    void on_pushButtonTemplate_4_clicked();
    void on_pushButtonTemplate_5_clicked();
    void on_pushButtonTemplate_6_clicked();
    void on_pushButtonTemplate_7_clicked();
    void on_pushButtonInfo_clicked();
    void on_visibleRowsComboBox_currentIndexChanged(int);

private:
    void setData(int column, const QVariant &value);
    void setData(int column, QDoubleSpinBox *control);
    void setData(int column, QSpinBox *control);
    void setData(int column, QComboBox *control);
    void setData(int column, QCheckBox *control);
    void setData(int column, CColoredButton *control);

    // Whether value is the current row's stored number of column as a box
    // of that range and precision shows it.
    bool showsStoredNumber(int column, double value, double minimum, double maximum, int decimals) const;
    // The model's column of a settings column, found by name: -1 when the
    // table lacks it.
    int modelColumn(int column) const;

    void setupTypeComboBox(QComboBox *box);
    void setupFillModeComboBox(QComboBox *box);
    void setupFontWeightComboBox(QComboBox *box);
    void setupTextWrapComboBox(QComboBox *box);
    void setupAlignVComboBox(QComboBox *box);
    void setupAlignHComboBox(QComboBox *box);
    void setupRotationPointComboBox(QComboBox *box);
    void setupCapitalizationComboBox(QComboBox *box);
    void setupVisibleComboBox(QComboBox *box);
    void setupUserFields(QComboBox *box);
    void setupVisibleRowsComboBox(QComboBox *box);

    void setTemplate(const QVector<BlockLayoutTemplateItem> &items, int templateIndex);
    void nextTemplateField();
    void setTemplateValue(bool skip);
    // Past the last item the template is applied; otherwise the current
    // item shows.
    void showOrFinishTemplate();
    void templateFinish();

    Ui_CFormSqlDataSettings *form;
    IEditor *m_editor;
    QPointer<CBlock> m_block;
    QPointer<CSqlSettingsModel> m_settingsModel;
    bool m_loading = false;
    QVector<BlockLayoutTemplateItem> m_templateItems;
    int m_currentTemplateField = 0;
    int m_templateIndex = 0;
};
