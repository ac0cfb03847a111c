/*
 * Describes the objects of the project tree for the editor and supplies the lists behind its
 * choices. An object is handled by its objectType, with blocks cast to CBlock for their delegate
 * type, title and master; each function gives an empty or default result when no object is passed.
 * The value lists come from constant tables, each read once for texts and once for values, so that
 * position n of one list belongs to position n of the other. Texts are translated at each call,
 * not when the tables are set up.
 */
#include "cintrospection.h"

#include "model/cbase.h"
#include "model/cblock.h"

#include <QDebug>
#include <QEasingCurve>
#include <QImage>
#include <QPainter>

// The icons live in this library's own resource file; a static library
// must register it explicitly, or the linker leaves it out.
static void registerCatalogueResources()
{
    // The macro declares a function of its own and therefore must not be used inside a namespace,
    // which is why this function stands outside the unnamed one below.
    Q_INIT_RESOURCE(catalogue);
}

namespace {

void ensureResources()
{
    // The initializer of a local static runs once, on the first call, and the comma operator turns
    // the void call into a value to store. Later calls cost only a check.
    static const bool registered = (registerCatalogueResources(), true);
    Q_UNUSED(registered)
}

const QSize defaultIconSize(16, 16);
constexpr int defaultIconMargin = 2;

// The placeholder takes the block's typeStr(), so a new block type needs an image of that name in
// the resources.
const char blockIconPath[] = ":/resources/blocks/%1.png";
const char shadowBlockIconPath[] = ":/resources/blocks/%1_a.png";
const char pageIconPath[] = ":/resources/editor/tree_page.svg";
const char groupIconPath[] = ":/resources/editor/tree_group.svg";

// Indexed by CScriptArgument::Type.
const char *const argumentTypeTexts[] = {
    QT_TRANSLATE_NOOP("CIntrospection", "Invalid"),  QT_TRANSLATE_NOOP("CIntrospection", "Event"),
    QT_TRANSLATE_NOOP("CIntrospection", "Const"),    QT_TRANSLATE_NOOP("CIntrospection", "Property"),
    QT_TRANSLATE_NOOP("CIntrospection", "Animation"),
};

// A source text with its disambiguation comment, as QT_TRANSLATE_NOOP3 gives it.
struct TranslatableText
{
    const char *source;
    const char *comment;
};

// Keeps a text and its value in one row, so that the two lists made from a table cannot get out of
// step.
struct ValueText
{
    TranslatableText text;
    int value;
};

const ValueText alignments[] = {
    {QT_TRANSLATE_NOOP3("CIntrospection", "Top", "Alignment"), Qt::AlignTop},
    {QT_TRANSLATE_NOOP3("CIntrospection", "Bottom", "Alignment"), Qt::AlignBottom},
    {QT_TRANSLATE_NOOP3("CIntrospection", "Left", "Alignment"), Qt::AlignLeft},
    {QT_TRANSLATE_NOOP3("CIntrospection", "Right", "Alignment"), Qt::AlignRight},
};

// Linear, then the Bounce, Elastic, Back and Circ families.
const ValueText easingTypes[] = {
    {QT_TRANSLATE_NOOP3("CIntrospection", "Linear", "Easing types"), QEasingCurve::Linear},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InBounce", "Easing types"), QEasingCurve::InBounce},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutBounce", "Easing types"), QEasingCurve::OutBounce},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InOutBounce", "Easing types"), QEasingCurve::InOutBounce},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutInBounce", "Easing types"), QEasingCurve::OutInBounce},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InElastic", "Easing types"), QEasingCurve::InElastic},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutElastic", "Easing types"), QEasingCurve::OutElastic},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InOutElastic", "Easing types"), QEasingCurve::InOutElastic},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutInElastic", "Easing types"), QEasingCurve::OutInElastic},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InBack", "Easing types"), QEasingCurve::InBack},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutBack", "Easing types"), QEasingCurve::OutBack},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InOutBack", "Easing types"), QEasingCurve::InOutBack},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutInBack", "Easing types"), QEasingCurve::OutInBack},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InCirc", "Easing types"), QEasingCurve::InCirc},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutCirc", "Easing types"), QEasingCurve::OutCirc},
    {QT_TRANSLATE_NOOP3("CIntrospection", "InOutCirc", "Easing types"), QEasingCurve::InOutCirc},
    {QT_TRANSLATE_NOOP3("CIntrospection", "OutInCirc", "Easing types"), QEasingCurve::OutInCirc},
};

// The array is passed by reference, so its length N is known to the compiler and no separate count
// has to be kept when a row is added.
template <std::size_t N>
QStringList textsOf(const ValueText (&list)[N])
{
    QStringList texts;
    texts.reserve(int(N));
    for (const ValueText &entry : list)
        texts.append(CIntrospection::tr(entry.text.source, entry.text.comment));
    return texts;
}

// The counterpart of textsOf; both walk the table in the same order, and that order is the only
// link between the two lists.
template <std::size_t N>
QList<QVariant> valuesOf(const ValueText (&list)[N])
{
    QList<QVariant> values;
    values.reserve(int(N));
    for (const ValueText &entry : list)
        values.append(QVariant(entry.value));
    return values;
}

QString capitalized(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.at(0).toUpper() + text.mid(1);
}

} // namespace

CIntrospection::CIntrospection(QObject *parent)
    : QObject(parent)
{
}

// ---- Objects of the project tree ----------------------------------------

CScriptObjectSpec CIntrospection::getSpecForBase(const CBase *base)
{
    // Without an object the caller gets a default spec and a warning in the log, not a crash.
    if (!base) {
        qWarning() << Q_FUNC_INFO << "no object given";
        return CScriptObjectSpec();
    }
    switch (base->objectType()) {
    case CEnums::Project:
    case CEnums::Page:
    case CEnums::Group:
        return CScriptObjectSpec(base->objectType(), CEnums::AnySubObject);
    case CEnums::Block:
        // Blocks differ by delegate type, so their spec carries it as well; the other kinds are
        // described by the object type alone.
        if (const CBlock *block = qobject_cast<const CBlock *>(base))
            return CScriptObjectSpec(CEnums::Block, unsigned(block->delegateType()), CEnums::AnySubObject);
        break;
    default:
        break;
    }
    return CScriptObjectSpec();
}

// Names an object either for use inside a sentence or, in the other format, on its own. A block
// with index 2, title Intro and type text becomes "block #3 (Intro)" inline and "3. Intro (Text)"
// otherwise.
QString CIntrospection::baseToText(const CBase *base, BaseNameFormat format)
{
    if (!base)
        return QString();
    const bool inlined = format == InlineName;
    const int kind = int(base->objectType());
    switch (kind) {
    case CEnums::Project:
        return inlined ? tr("the project") : tr("Project");
    case CEnums::Page:
        return (inlined ? tr("page (%1)") : tr("Page (%1)")).arg(base->title());
    case CEnums::Group:
        return (inlined ? tr("group (%1)") : tr("Group (%1)")).arg(base->title());
    case CEnums::Block:
        if (const CBlock *block = qobject_cast<const CBlock *>(base)) {
            // The index counts from 0, the shown position from 1.
            const QString position = QString::number(block->blockIndexInPage() + 1);
            // Both values go into one arg() call, which replaces them in a single pass. With
            // chained calls a title that contains "%2" would be taken for a placeholder.
            if (inlined)
                return tr("block #%1 (%2)").arg(position, block->title());
            return tr("%1. %2 (%3)").arg(position, block->title(), capitalized(block->typeStr()));
        }
        break;
    default:
        // The kinds after Block up to None have no name and give an empty text. Values outside the
        // known range, and a block that fails the cast, fall through to the text with the id.
        if (kind > CEnums::Block && kind <= CEnums::None)
            return QString();
        break;
    }
    return QStringLiteral("Unknown%1").arg(base->id());
}

QPixmap CIntrospection::getIconForBase(const CBase *base, const QSize &size, int margin)
{
    if (!base) {
        qWarning() << Q_FUNC_INFO << "no object given";
        return QPixmap();
    }
    // Has to come before the first pixmap is loaded, because the paths below lead into the
    // registered resources.
    ensureResources();
    switch (base->objectType()) {
    case CEnums::Block: {
        const CBlock *block = qobject_cast<const CBlock *>(base);
        if (!block)
            return QPixmap();
        const CBlock *master = block->master();
        // A block with a master is drawn with the "_a" image and the master's type, not its own.
        const QString path = master ? QString::fromLatin1(shadowBlockIconPath).arg(master->typeStr())
                                    : QString::fromLatin1(blockIconPath).arg(block->typeStr());
        const QPixmap pixmap(path);
        if (pixmap.isNull())
            return QPixmap();
        // A block's icon has exactly the given size; margin is used for pages and groups only.
        return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    case CEnums::Page:
    case CEnums::Group: {
        const QPixmap pixmap(QString::fromLatin1(base->objectType() == CEnums::Page ? pageIconPath : groupIconPath));
        // The margin is added on both sides: size 16 with margin 2 gives an image of 20 by 20,
        // with the icon drawn from (2, 2).
        QImage image(size + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
        if (image.isNull())
            return QPixmap();
        // A new QImage holds undefined pixels, so the margin would show garbage without this fill.
        // If the icon cannot be loaded, the result is a transparent image of full size.
        image.fill(Qt::transparent);
        if (!pixmap.isNull() && !size.isEmpty()) {
            // The inner block ends the painter before the image is converted below.
            QPainter painter(&image);
            painter.drawPixmap(QRect(QPoint(margin, margin), size),
                               pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        return QPixmap::fromImage(image);
    }
    default:
        return QPixmap();
    }
}

QPixmap CIntrospection::getIconForBase(const CBase *base)
{
    // With the defaults a block icon is 16 by 16, while a page or group icon is 20 by 20 because
    // of its margin.
    return getIconForBase(base, defaultIconSize, defaultIconMargin);
}

// ---- Value lists --------------------------------------------------------

QStringList CIntrospection::scriptArgumentTypeTextList()
{
    QStringList texts;
    // The table has a row for each type in the order of the enum, so the type's number is the
    // position in this list.
    for (const char *text : argumentTypeTexts)
        texts.append(tr(text));
    return texts;
}

QStringList CIntrospection::alignmentTextList()
{
    return textsOf(alignments);
}

QList<QVariant> CIntrospection::alignmentDataList()
{
    // Values are Qt alignment flags as plain integers, in the order of alignmentTextList().
    return valuesOf(alignments);
}

QStringList CIntrospection::easingTypeTextList()
{
    return textsOf(easingTypes);
}

QList<QVariant> CIntrospection::easingTypeDataList()
{
    // Goes with easingTypeTextList(): "InBounce" is at position 1 there and QEasingCurve::InBounce
    // at position 1 here. The list is a selection, so a valid curve number need not occur in it.
    return valuesOf(easingTypes);
}
