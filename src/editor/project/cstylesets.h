#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CGeneratedClass;
class CStyle;
class IEditor;
class QAction;
class QMenu;
class QWidget;

// The style commands of the Format menu and of the content tree's menu: the
// copied style, paste, spreading a style over a page or the presentation,
// the page font for all pages, and the style sets kept in the settings: the
// default set that every new project receives and the named user styles.
//
// A set named N holds the groups N/style, N/barStyle and N/magazineStyle,
// one key per property with its value as text, and one subgroup per plugged
// object. Every change to the project is one undo step through the editor.
//
// One of the main window's collaborators; it is handed the editor it works
// on, the user-style submenu it keeps and the window its questions are asked
// over.
class CStyleSets : public QObject
{
    Q_OBJECT

public:
    CStyleSets(IEditor *editor, QMenu *userStyleMenu, QWidget *window, QObject *parent = nullptr);

    static QString defaultSetName();
    // The user styles the settings hold, in the order the settings list
    // them: the top-level groups that hold a saved style set.
    static QStringList userStyleNames();
    // Empty when name may name a user style, otherwise why not. A user
    // style is a top-level settings group: it must not collide with the
    // editor's own keys and groups.
    static QString refusalOf(const QString &name);

    CStyle *copiedStyle() const { return m_copiedStyle; }
    // The object kind whose style was copied last; -1 before any copy.
    int copiedKind() const { return m_copiedKind; }

    // The settings' part of the sets. False when nothing was stored or
    // loaded.
    bool saveSet(const QString &name);
    bool loadSet(const QString &name);
    void saveGeneratedClassAsStyle(const CGeneratedClass *object, const QString &path, const QString &name) const;
    // Writes the stored values into object and what is plugged into it;
    // missing keys and refused values leave the property as it is.
    void loadGeneratedClassAsStyle(CGeneratedClass *object, const QString &path, const QString &name) const;

public slots:
    void copyStyle();
    void pasteStyle();
    void applyCurrentBlockStyleToPage();
    void setCurrentStyleAsDefault();
    void setCurrentPageFontAsDefault();
    void saveStyleAsDefault();
    void clearSavedDefaultStyle();
    void loadSavedDefaultStyle();
    // Asks for a name and saves the current styles under it.
    void setNewStyle();
    // Apply, delete or save again the user style of entry.
    void chooseUserStyle(QAction *entry);

signals:
    void copiedStyleChanged();

private:
    // The entry of name in the submenu, made when missing.
    QAction *entryOf(const QString &name);
    void fillUserStyleMenu();

    IEditor *m_editor;
    QPointer<QMenu> m_menu;
    QWidget *m_window;
    CStyle *m_copiedStyle;
    int m_copiedKind = -1;
};
