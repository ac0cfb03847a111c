// Writes the project packages of the new-project wizard's templates into the
// folder given as the only argument. Run by the build.
#include "capppaths.h"
#include "model/cblock.h"
#include "model/cblockdelegates.h"
#include "model/cmagazine.h"
#include "io/cpackage.h"
#include "model/cpage.h"
#include "io/cproject.h"
#include "model/cstyle.h"
#include "model/cstylefont.h"
#include "cvariables.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// The property is looked up by name at run time, so the compiler does not notice a misspelt one.
void setStyle(CBase *base, const char *name, const QString &value)
{
    base->style()->setProperty(base->style()->propertyIndex(QString::fromLatin1(name)), value);
}

// A font of base's style (0 page font, 1 header font, 2 body font). A font
// with settings of its own takes none from the style above: colour and size
// go together.
void setFont(CBase *base, int font, const QString &colour, int size, bool bold = false)
{
    // The font is changed in place. Without bold the bold property is left as it was, not set to
    // false.
    CStyleFont *own = base->style()->font(font);
    own->setColorStr(colour);
    own->setSizeStr(QString::number(size));
    if (bold)
        own->setProperty(CStyleFont::BoldProperty, QStringLiteral("true"));
}

// The title names the block, while the text shown goes to its delegate. Position and size are
// parts of the page from 0 to 1: x 0.1 with width 0.8 leaves a tenth free on either side.
CBlock *addText(CPage *page, const QString &name, const QString &text, double x, double y, double width,
                double height)
{
    auto *block = new CBlock(page, CBlock::Text);
    block->setTitle(name);
    block->setGeometry(x, y, width, height);
    block->delegate()->setProperty(block->delegate()->propertyIndex(QStringLiteral("plainText")), text);
    return block;
}

// A page of the template's colour.
CPage *addPage(CMagazine *magazine, const QString &title, const QString &colour)
{
    CPage *page = magazine->createPage();
    page->setTitle(title);
    setStyle(page, "pageBackgroundColor", colour);
    return page;
}

// Light text on dark green: the page titles and the text of every widget.
void makeWelcome(CMagazine *magazine)
{
    const QString green = QStringLiteral("#206040");
    const QString light = QStringLiteral("#ffffff");
    // Set on the magazine, these fonts serve every page and text below that has none of its own.
    setFont(magazine, 0, light, 40, true);
    setFont(magazine, 2, light, 40);
    CPage *cover = addPage(magazine, QStringLiteral("Welcome"), green);
    CBlock *headline = addText(cover, QStringLiteral("Headline"), QStringLiteral("Welcome"), 0.1, 0.3, 0.8, 0.2);
    // Only the size and weight differ from the magazine's body font, but the colour has to be
    // given again with them.
    setFont(headline, 2, light, 120, true);
    CBlock *invitation =
        addText(cover, QStringLiteral("Invitation"), QStringLiteral("Touch the screen to begin"), 0.1, 0.6, 0.8, 0.1);
    setFont(invitation, 2, light, 48);
    for (CBlock *centred : {headline, invitation})
        centred->style()->font(2)->setProperty(CStyleFont::HorizontalAlignmentProperty, QString::number(Qt::AlignHCenter));
    CPage *about = addPage(magazine, QStringLiteral("About us"), green);
    // No font is set here, so the text takes the magazine's body font, white at 40.
    addText(about, QStringLiteral("About text"), QStringLiteral("Who we are and what we do"), 0.1, 0.1, 0.8, 0.7);
    CPage *contact = addPage(magazine, QStringLiteral("Contact"), green);
    addText(contact, QStringLiteral("Contact text"), QStringLiteral("Where to find us"), 0.1, 0.1, 0.8, 0.7);
}

// Dark text on a light page.
void makeShowcase(CMagazine *magazine)
{
    const QString dark = QStringLiteral("#202020");
    setFont(magazine, 0, dark, 40, true);
    setFont(magazine, 2, dark, 32);
    // Each title serves twice, as the page's title and as the large text at its top.
    for (const char *title : {"Our products", "Product one", "Product two"}) {
        CPage *page = addPage(magazine, QLatin1String(title), QStringLiteral("#f0f0f0"));
        setFont(addText(page, QStringLiteral("Title"), QLatin1String(title), 0.05, 0.05, 0.9, 0.15), 2, dark, 72, true);
        auto *gallery = new CBlock(page, CBlock::Gallery);
        gallery->setTitle(QStringLiteral("Pictures"));
        // The gallery ends at 0.6 and the description starts at 0.65; both run from 0.25 down to
        // 0.95, below the title, which ends at 0.2.
        gallery->setGeometry(0.05, 0.25, 0.55, 0.7);
        addText(page, QStringLiteral("Description"), QStringLiteral("Describe it here"), 0.65, 0.25, 0.3, 0.7);
    }
}

} // namespace

// Stops at the first template that fails and returns 1, so that the build notices; packages
// already written stay in the output folder. A wrong number of arguments returns 64.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        qCritical() << Q_FUNC_INFO << "usage: maketemplates <folder>";
        return 64;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    // Deleted with its contents when main returns, so the finished packages are written to the
    // output folder instead.
    QTemporaryDir work;
    // The name becomes both the working folder and the package's file name, so it must be unique
    // and valid as a file name.
    const QList<QPair<QString, void (*)(CMagazine *)>> templates = {{QStringLiteral("welcome"), makeWelcome},
                                                                    {QStringLiteral("showcase"), makeShowcase}};
    for (const auto &entry : templates) {
        const QString folder = work.filePath(entry.first);
        // Each template gets a working folder of its own, so files of one do not end up in the
        // next one's package. It must be set before cachePath() is used for saving below.
        CAppPaths::setCachePathOverride(folder);
        QDir().mkpath(folder);
        CProject *project = CProject::instance();
        // The same project object serves every template, so it is reset before the next one fills
        // it.
        project->reset();
        entry.second(project->magazine());
        // Set before saving, as a later change would miss the file.
        project->magazine()->setSavedFormat(QStringLiteral(QUILLON_VERSION));
        QString error;
        // The package is made from the folder, so the model file is written there first. If that
        // fails, write is not called and error stays empty, which is why the message prints
        // lastError() as well.
        if (!project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename())
            || !CPackage::write(folder, output + QLatin1Char('/') + entry.first + CVariables::cacheFileExtension(),
                                QStringList(), nullptr, &error)) {
            qCritical() << Q_FUNC_INFO << entry.first << project->lastError() << error;
            return 1;
        }
    }
    return 0;
}
